// The scenes the drawing benchmarks compose: a busy frame of 400 images
// (256 × 256 sprites shown at 300 × 300, half tinted, every fifth mirrored)
// and 60 labels under the root "Canvas", and 16 props of 300 × 300 on a
// 4 × 4 grid, each turned by its own angle, under the root "Props".
#pragma once

#include <string>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"

namespace quilmera::platform::bench {

// Builds repeatable scenes: sprites, tints, places and angles all come from an index, so the
// engine and its SDL peer draw the same picture. Each builder hangs its objects under one root in
// index order, and the peers count on that order when they take item 7 for "img7" or item i for
// "prop" i.
inline constexpr int kBusyImages = 400;
inline constexpr int kBusyLabels = 60;
inline constexpr int kProps = 16;

inline SpritePtr makeSprite(int seed, int size) {
  Bitmap b(size, size);
  // Integer radii of a disc and its solid core: size 256 gives 120 and 100, size 300 gives 140 and
  // 117.
  const int c = size / 2, r1 = size * 15 / 32, r0 = size * 25 / 64;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      const int dx = x - c, dy = y - c;
      // The cast wraps modulo 256: seed 3 at x = 255 gives 375, stored as 119.
      p[0] = static_cast<std::uint8_t>(x + seed * 40);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = static_cast<std::uint8_t>(seed * 70);
      // 255 in the core, 128 in the ring around it and 0 outside, so drawing meets solid,
      // half-covered and empty pixels.
      p[3] = dx * dx + dy * dy < r1 * r1 ? (dx * dx + dy * dy < r0 * r0 ? 255 : 128) : 0;
    }
  return Sprite::fromBitmap("s" + std::to_string(seed), b);
}

// Even indices stay white, which leaves the sprite's colours alone; odd ones cycle through seven
// tints, the third channel running from 0.3 to 0.9.
inline Colour busyTint(int i) { return i % 2 ? Colour{0.9f, 0.6f, 0.3f + (i % 7) * 0.1f, 1} : Colour{1, 1, 1, 1}; }

inline void buildBusyScene(Engine& engine) {
  SpritePtr sprites[4] = {makeSprite(0, 256), makeSprite(1, 256), makeSprite(2, 256), makeSprite(3, 256)};
  SceneObject& root = engine.scenes().createRoot("Canvas");
  for (int i = 0; i < kBusyImages; ++i) {
    SceneObject& o = root.createChild("img" + std::to_string(i));
    // Twenty columns 50 apart and twenty rows 90 apart, far closer than the 300 shown, so
    // neighbours overlap heavily.
    o.setLocalPosition({static_cast<float>((i % 20) * 50 - 480), static_cast<float>((i / 20) * 90 - 860), 0});
    o.setSize({300, 300});
    Image& img = o.add<Image>();
    img.setSprite(sprites[i % 4]);
    img.setColour(busyTint(i));
    if (i % 5 == 0) o.setLocalRotation(Quat::mirror());
  }
  for (int i = 0; i < kBusyLabels; ++i) {
    SceneObject& o = root.createChild("lbl" + std::to_string(i));
    o.setLocalPosition({0, static_cast<float>(i * 30 - 900), 0});
    o.setSize({900, 60});
    Label& l = o.add<Label>();
    TextStyle st;
    st.size = 36;
    l.setStyle(st);
    l.setText("Label number " + std::to_string(i));
  }
}

// Frame 0 is the angle buildProps sets, from 7 to 352 degrees; prop 2 at frame 4 gets 7 + 46 + 6 =
// 59.
inline float propAngle(int i, int frame) { return 7.0f + 23.0f * i + 1.5f * frame; }

// 16 props of 300 × 300 on a 4 × 4 grid, each turned by its own angle.
inline void buildProps(Engine& engine) {
  // Made at the size the props are given, unlike the busy scene's 256-pixel sprites.
  SpritePtr sprites[4] = {makeSprite(0, 300), makeSprite(1, 300), makeSprite(2, 300), makeSprite(3, 300)};
  SceneObject& root = engine.scenes().createRoot("Props");
  for (int i = 0; i < kProps; ++i) {
    SceneObject& o = root.createChild("prop" + std::to_string(i));
    o.setLocalPosition({static_cast<float>((i % 4) * 260 - 390), static_cast<float>((i / 4) * 420 - 630), 0});
    o.setSize({300, 300});
    o.setLocalRotation(Quat::aboutZ(propAngle(i, 0)));
    Image& img = o.add<Image>();
    img.setSprite(sprites[i % 4]);
    img.setColour(busyTint(i));
  }
}

}  // namespace quilmera::platform::bench

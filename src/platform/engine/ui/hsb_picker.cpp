/*
 * Keeps a colour as hue, saturation and brightness and lets one touch change it by dragging on a
 * strip or a square. At the start the strip is painted once and both handles are placed. On each
 * update the touch is turned into a scene point; where it began decides which area it drags until
 * it ends, even if it wanders off. Drags and outside callers both go through pick, which clamps
 * the values, repaints the square if needed, moves the handles and then tells the handlers.
 */
#include "platform/engine/ui/hsb_picker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/colour_space.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/sprite.h"

namespace quilmera::platform {

namespace {

constexpr int kStripPixels = 256;
constexpr int kSquarePixels = 64;  // drawn scaled; a gradient needs few pixels

std::uint8_t byte(float x) { return static_cast<std::uint8_t>(std::nearbyint(std::clamp(x, 0.0f, 1.0f) * 255.0f)); }

void put(Bitmap& b, int x, int y, Colour c) {
  std::uint8_t* p = b.pixel(x, y);
  p[0] = byte(c.r);
  p[1] = byte(c.g);
  p[2] = byte(c.b);
  p[3] = 255;
}

// Where a scene point falls in the object's rect, 0..1 on each axis; nullopt outside.
std::optional<Vec2> fractionIn(const SceneObject& o, Vec2 scenePoint, bool clampInside) {
  const Vec2 local = o.worldTransform().inverse().apply(scenePoint);
  const RectF r = o.localRect();
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  Vec2 f{(local.x - r.x) / r.w, (local.y - r.y) / r.h};
  const bool inside = f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1;
  // Without clampInside a point outside is a miss, which a new touch needs; with it the point
  // snaps to the nearest edge, so a drag that leaves the area still sets a value.
  if (!inside && !clampInside) return std::nullopt;
  return Vec2{std::clamp(f.x, 0.0f, 1.0f), std::clamp(f.y, 0.0f, 1.0f)};
}

void placeAt(const ObjectHandle& handle, const ObjectHandle& parent, Vec2 fraction) {
  SceneObject* h = handle.get();
  const SceneObject* p = parent.get();
  if (h == nullptr || p == nullptr) return;
  const RectF r = p->localRect();
  Vec3 pos = h->localPosition();
  pos.x = r.x + r.w * fraction.x;
  pos.y = r.y + r.h * fraction.y;
  h->setLocalPosition(pos);
}

Image* imageOn(const ObjectHandle& h) {
  SceneObject* o = h.get();
  return o != nullptr ? o->get<Image>() : nullptr;
}

}  // namespace

void HsbPicker::start() {
  if (Image* strip = imageOn(hueStrip)) {
    Bitmap b(1, kStripPixels);
    // Row 0 is the top, so hue falls with y, from about 0.998 to 0.002, to match placeHandles,
    // which puts hue 1 at the top; the added half samples pixel centres.
    for (int y = 0; y < kStripPixels; ++y) put(b, 0, y, hsvToRgb({1.0f - (y + 0.5f) / kStripPixels, 1.0f, 1.0f}));
    strip->setSprite(Sprite::fromBitmap("hsb-hue", b));
  }
  paintSquare();
  placeHandles();
}

void HsbPicker::pick(float hue, float saturation, float brightness) {
  hue_ = std::clamp(hue, 0.0f, 1.0f);
  saturation_ = std::clamp(saturation, 0.0f, 1.0f);
  brightness_ = std::clamp(brightness, 0.0f, 1.0f);
  paintSquare();
  placeHandles();
  // Value and handlers are copied first, as a handler may call pick or addHandler. Handlers run
  // even when nothing changed, so one that calls pick must keep itself from looping.
  const Colour reported = hsba();
  const auto run = handlers_;
  for (const auto& fn : run) fn(reported);
}

void HsbPicker::update() {
  Engine* e = engine();
  if (e == nullptr) return;
  for (const Touch& t : e->input().touches()) {
    if (t.id != 0) continue;
    const Vec2 p = e->screenToScene(t.position);
    if (t.phase == TouchPhase::Began) {
      if (const SceneObject* s = square.get(); s != nullptr && s->activeInHierarchy() && fractionIn(*s, p, false))
        drag_ = Drag::Square;
      else if (const SceneObject* h = hueStrip.get();
               h != nullptr && h->activeInHierarchy() && fractionIn(*h, p, false))
        drag_ = Drag::Hue;
      else drag_ = Drag::None;
    }
    // Dragging comes before drag_ is cleared, so the position of the ending touch still counts.
    if (drag_ != Drag::None && t.phase != TouchPhase::Stationary) dragTo(p);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) drag_ = Drag::None;
  }
}

void HsbPicker::dragTo(Vec2 scenePoint) {
  if (drag_ == Drag::Square) {
    if (const SceneObject* s = square.get())
      if (auto f = fractionIn(*s, scenePoint, true)) pick(hue_, f->x, f->y);
  } else if (drag_ == Drag::Hue) {
    if (const SceneObject* h = hueStrip.get())
      if (auto f = fractionIn(*h, scenePoint, true)) pick(f->y, saturation_, brightness_);
  }
}

void HsbPicker::placeHandles() {
  placeAt(hueHandle, hueStrip, {0.5f, hue_});
  placeAt(squareHandle, square, {saturation_, brightness_});
}

void HsbPicker::paintSquare() {
  // The picture depends on hue alone, so changes of saturation and brightness skip the repaint;
  // paintedHue_ starts at -1, outside the range of hue_, so the first call does not stop here.
  if (paintedHue_ == hue_) return;
  Image* image = imageOn(square);
  // paintedHue_ stays unchanged here, so a later call tries again.
  if (image == nullptr) return;
  Bitmap b(kSquarePixels, kSquarePixels);
  for (int y = 0; y < kSquarePixels; ++y) {
    const float v = 1.0f - (y + 0.5f) / kSquarePixels;  // rows run top to bottom
    for (int x = 0; x < kSquarePixels; ++x) put(b, x, y, hsvToRgb({hue_, (x + 0.5f) / kSquarePixels, v}));
  }
  image->setSprite(Sprite::fromBitmap("hsb-square", b));
  paintedHue_ = hue_;
}

}  // namespace quilmera::platform

/*
 * Lets a touch on the figure pick the colour of the pixel beneath it. Each update does nothing
 * unless the toggle is on and the figure exists; then it looks for a new touch inside the figure's
 * screen rect, reads one pixel and passes it to the picker as an opaque colour.
 */
#include "colour/eyedropper.h"

#include <algorithm>
#include <cmath>

#include "colour/color_picker_v.h"
#include "colour/colour_math.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/ui/toggle.h"

namespace quilmera::colour {

namespace {

// The figure's rect on the screen, in pixels from the lower-left corner.
platform::RectF screenRect(platform::Engine& engine, const platform::SceneObject& o) {
  // All four corners are transformed, since a rotated or mirrored figure may have any of them
  // outermost; the result is the upright box around them.
  const platform::RectF r = o.localRect();
  const platform::Affine2 world = o.worldTransform();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (platform::Vec2 corner : {platform::Vec2{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}) {
    const platform::Vec2 p = engine.sceneToScreen(world.apply(corner));
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Eyedropper::onDisable() {
  if (auto* toggle = object().get<platform::Toggle>()) toggle->setOn(false, false);
}

void Eyedropper::update() {
  auto* toggle = object().get<platform::Toggle>();
  const platform::SceneObject* shape = figure.get();
  if (toggle == nullptr || !toggle->isOn() || shape == nullptr) return;
  platform::Engine& eng = *engine();
  const platform::RectF area = screenRect(eng, *shape);
  for (const platform::Touch& t : eng.input().touches()) {
    // Only a touch that starts on the figure counts, so a finger dragged onto it from elsewhere
    // picks nothing.
    if (t.phase != platform::TouchPhase::Began || !area.contains(t.position)) continue;
    // Rounded down to the pixel that holds the point: 12.7 lies in pixel 12.
    const int x = static_cast<int>(std::floor(t.position.x));
    const int y = static_cast<int>(std::floor(t.position.y));
    const platform::Bitmap pixel = eng.readScreen(x, y, 1, 1);
    // The toggle is still on here, so after an empty read the next touch can try again.
    if (pixel.empty()) return;
    const std::uint8_t* p = pixel.pixel(0, 0);
    toggle->setOn(false);
    if (auto* picker = ColorPickerV::instance.get()) picker->takeColour(fromColour8({p[0], p[1], p[2], 255}));
    return;
  }
}

}  // namespace quilmera::colour

// Scene ↔ screen mapping: the reference screen fitted with letterbox bars.
#include "platform/engine/core/camera.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"

namespace quilmera::platform {

// The smaller ratio wins, so neither side overflows: 1080 × 2340 pixels give min(1, 1.21875) = 1.
float ScreenFit::scale() const {
  return std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
}

Vec2 ScreenFit::offset() const {
  const float s = scale();
  // Half the leftover on each axis, so the bars are equal: 1080 × 2340 gives (0, 210).
  return {(width - kReferenceWidth * s) / 2, (height - kReferenceHeight * s) / 2};
}

Vec2 ScreenFit::visibleSize() const {
  const float s = scale();
  // The max keeps rounding in the division from returning slightly less than the reference size.
  return {std::max(kReferenceWidth, width / s), std::max(kReferenceHeight, height / s)};
}

Affine2 Camera::sceneToScreenTransform(const ScreenFit& fit) const {
  const Vec3 p = object().worldPosition();
  // A zoom of zero or less counts as 1, which avoids dividing by zero or mirroring the view.
  const float s = fit.scale() / (zoom > 0 ? zoom : 1);
  const Vec2 o = fit.offset();
  const Vec2 centre{o.x + kReferenceWidth * fit.scale() / 2, o.y + kReferenceHeight * fit.scale() / 2};
  // The translation puts the camera's own position p at the centre pixel.
  return {s, 0, 0, s, centre.x - p.x * s, centre.y - p.y * s};
}

Vec2 Camera::sceneToScreen(Vec2 scene, const ScreenFit& fit) const { return sceneToScreenTransform(fit).apply(scene); }

Vec2 Camera::screenToScene(Vec2 screen, const ScreenFit& fit) const {
  return sceneToScreenTransform(fit).inverse().apply(screen);
}

}  // namespace quilmera::platform

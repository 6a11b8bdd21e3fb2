// Camera: maps scene points to screen pixels and back. The main camera shows
// the reference screen (1080 × 1920 units around its position) fitted into the
// window with letterbox bars: scale = min(W / 1080, H / 1920), centred.
// Screen pixels have their origin at the lower-left corner, y up.
#pragma once

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// Screen size and the reference-to-pixel fit.
struct ScreenFit {
  int width = 1080, height = 1920;
  float scale() const;
  Vec2 offset() const;  // pixel of the reference screen's lower-left corner
  // The reference units the whole screen shows: the reference screen grown
  // along the screen's longer side (1080 × 2340 on a 9:19.5 phone). Root
  // objects lay out in this rect, so anchored bars reach the screen's edges.
  Vec2 visibleSize() const;
};

class Camera : public ComponentOf<Camera> {
 public:
  // Scene units shown per reference unit (2: everything looks half as big).
  float zoom = 1;
  // Scene point → screen pixel (origin lower-left) for a screen of that fit.
  Vec2 sceneToScreen(Vec2 scene, const ScreenFit& fit) const;
  Vec2 screenToScene(Vec2 screen, const ScreenFit& fit) const;
  // Scene → pixel map, as used to draw.
  Affine2 sceneToScreenTransform(const ScreenFit& fit) const;
};

}  // namespace quilmera::platform

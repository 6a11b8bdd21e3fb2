// DrawPose: a transform the renderer adds to an object, and so to everything
// under it, when it draws the frame: a figure can breathe or blink while its
// layout (position, rotation, scale, rect) stays exactly as every reader of
// it sees it (hit tests, stored places, the driver).
#pragma once

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

class DrawPose : public ComponentOf<DrawPose> {
 public:
  // Scaled by `scale` about `pivot` (in the object's own units), then moved
  // by `offset` (the same units), the red, green and blue of its images
  // (and its children's) multiplied by `shade`. Setting the pose it has
  // changes nothing.
  void set(Vec2 pivot, Vec2 scale, Vec2 offset = {}, float shade = 1);
  // Back to drawing as laid out.
  void reset() { set({}, {1, 1}); }
  bool still() const { return scale_.x == 1 && scale_.y == 1 && offset_.x == 0 && offset_.y == 0 && shade_ == 1; }
  float shade() const { return shade_; }
  // From the posed object's space to its laid-out space.
  Affine2 map() const;

 private:
  Vec2 pivot_{};
  Vec2 scale_{1, 1};
  Vec2 offset_{};
  float shade_ = 1;
};

}  // namespace quilmera::platform

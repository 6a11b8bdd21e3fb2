// Draw pose settings; a change of what is drawn marks the frame for redrawing.
#include "platform/engine/render/draw_pose.h"

namespace quilmera::platform {

void DrawPose::set(Vec2 pivot, Vec2 scale, Vec2 offset, float shade) {
  const bool wasStill = still();
  const bool same = scale == scale_ && offset == offset_ && shade == shade_ && (wasStill || pivot == pivot_);
  pivot_ = pivot;
  scale_ = scale;
  offset_ = offset;
  shade_ = shade;
  if (!same) touchVisuals();
}

Affine2 DrawPose::map() const {
  return Affine2::translate(pivot_ + offset_) * Affine2::scale(scale_) * Affine2::translate({-pivot_.x, -pivot_.y});
}

}  // namespace quilmera::platform

// Image mask settings; every change marks the frame for redrawing.
#include "platform/engine/render/image_mask.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"

namespace quilmera::platform {

// Keeps a mask's picture, side and frame object, and places the mask by the same
// canvas-to-stored-pixels mapping that images use. The frame is looked up from its handle on each
// call, so drawRect() follows that object's current rect.
void ImageMask::setSprite(SpritePtr s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  touchVisuals();
}

SceneObject* ImageMask::frame() const {
  SceneObject* f = frame_.get();
  // A handle that yields no object falls back to the mask's own, so callers get no null.
  return f ? f : &object();
}

void ImageMask::setFrame(const ObjectHandle& frame) {
  if (frame == frame_) return;
  frame_ = frame;
  touchVisuals();
}

void ImageMask::setInverted(bool on) {
  if (on == inverted_) return;
  inverted_ = on;
  touchVisuals();
}

RectF ImageMask::drawRect() const {
  const RectF rect = frame()->localRect();
  return sprite_ ? storedPixelsRect(*sprite_, rect) : rect;
}

void ImageMask::remapHandles(const HandleRemap& remap) { frame_ = remap.map(frame_); }

}  // namespace quilmera::platform

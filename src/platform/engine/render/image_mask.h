// ImageMask: limits where the image on its object draws to the opaque part of
// a mask picture (or, inverted, to everything outside it). The mask fills the
// rect of its frame object the way an image fills its own rect: by default the
// mask's own object, or another object (a sibling part whose rect moves, turns
// and mirrors with it). Only the mask's alpha counts. No mask sprite: the image
// draws whole. The renderer keeps masked copies, so an unchanged mask costs
// nothing per frame.
#pragma once

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/render/sprite.h"

namespace quilmera::platform {

class ImageMask : public ComponentOf<ImageMask> {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr s);
  // The object whose rect the mask fills; empty: the mask's own object.
  SceneObject* frame() const;
  void setFrame(const ObjectHandle& frame);
  // Off: the image shows where the mask is opaque. On: where it is clear.
  bool inverted() const { return inverted_; }
  void setInverted(bool on);
  // Where the mask's stored pixels land in the frame object's own space.
  RectF drawRect() const;
  void remapHandles(const HandleRemap& remap) override;

 private:
  SpritePtr sprite_;
  ObjectHandle frame_;
  bool inverted_ = false;
};

}  // namespace quilmera::platform

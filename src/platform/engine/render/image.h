// Image: draws a sprite into its object's rect, tinted by its colour
// (multiplied, alpha included). Mirror, rotation and scale come from the
// object's transform. No sprite (or a missing one) draws nothing.
#pragma once

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/render/sprite.h"

namespace quilmera::platform {

class Image : public ComponentOf<Image> {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr s);
  Colour colour() const { return colour_; }
  void setColour(Colour c);
  // Keep the sprite's aspect ratio inside the rect (centred).
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on);
  // Fill the rect keeping the sprite's aspect ratio: scaled until it covers
  // the rect, centred, and cut at the rect's edges (a background picture).
  bool cover() const { return cover_; }
  void setCover(bool on);
  // Fit the sprite's trimmed content (not its whole canvas) into the rect.
  bool fitContent() const { return fitContent_; }
  void setFitContent(bool on);
  // Whether presses hit this image (blocks what lies below). On by default.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // How much of the picture is drawn, from its left edge (0..1): a progress bar.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  // Sets the rect size to the sprite's logical size.
  void setNativeSize();
  // Where the sprite's stored pixels land, in the object's own space (past
  // the rect when it covers it).
  RectF drawRect() const;

 private:
  SpritePtr sprite_;
  Colour colour_;
  bool preserveAspect_ = false;
  bool cover_ = false;
  bool fitContent_ = false;
  bool raycastTarget_ = true;
  float fillAmount_ = 1;
};

// Where a sprite's stored (trimmed) pixels land when its whole canvas fills `canvasRect`.
RectF storedPixelsRect(const Sprite& sprite, const RectF& canvasRect);

}  // namespace quilmera::platform

// Masks: where an image's mask lies on the frame, and pictures cut by it.
#include "platform/engine/render/renderer_impl.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/drawn_turn.h"
#include "platform/engine/render/image_mask.h"

namespace quilmera::platform {

std::optional<MaskPlacement> Renderer::Impl::placeMask(const SceneObject& o, const Affine2& m, const Affine2& parent) {
  const ImageMask* mask = o.get<ImageMask>();
  if (!mask || !mask->sprite() || !mask->sprite()->surface()) return std::nullopt;
  const SceneObject* f = mask->frame();
  const Affine2 fm = f == &o                     ? m
                     : f->parent() == o.parent() ? parent * drawnLocalToParent(*f)
                                                 : view * drawnWorldTransform(*f);
  if (!fm.axisAligned()) return std::nullopt;
  MaskPlacement place{nullptr, 0, 0, mask->inverted()};
  const PixelBox box = toBox(fm.bounds(mask->drawRect()));
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return place;
  std::uint8_t white[4] = {255, 255, 255, 255};
  SurfacePtr scratch;
  place.coverage = prepared(mask, *mask->sprite(), w, h, white, fm.a < 0, fm.d < 0, scratch);
  place.x = box.x0, place.y = box.y0;
  if (scratch) keep.push_back(std::move(scratch));
  return place;
}

SDL_Surface* Renderer::Impl::maskedPicture(SDL_Surface* s, int x, int y, const MaskPlacement& mask,
                                           SurfacePtr& scratch) {
  const MaskedKey key{s, mask.coverage, mask.x - x, mask.y - y, mask.inverted};
  if (owner->useCaches) {
    if (SDL_Surface* hit = masked.find(key)) {
      ++owner->stats_.cacheHits;
      return hit;
    }
  }
  ++owner->stats_.cacheMisses;
  SurfacePtr out(maskedCopy(s, x, y, mask));
  if (!out) return nullptr;
  // A copy made for the frame only (or one made from it) may share its
  // address with a later copy: only what is made from kept copies is kept.
  if (!owner->useCaches || !images.holds(s) || !images.holds(mask.coverage)) {
    scratch = std::move(out);
    return scratch.get();
  }
  return masked.put(key, std::move(out), keep);
}

}  // namespace quilmera::platform

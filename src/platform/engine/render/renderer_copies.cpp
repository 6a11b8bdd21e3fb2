// Copies of sprites for the frame: scaled and tinted, bordered for the affine
// blit, turned while a turn holds still; and images drawn from them.
#include "platform/engine/render/renderer_impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/affine_blit.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/pixel_kernels.h"
#include "platform/engine/render/pressed_look.h"

namespace quilmera::platform {

namespace {
// Turned copies bigger than this are not kept: blitting them costs no more
// than copying them, and they would crowd the cache.
constexpr long long kMaxTurnedPixels = 2048 * 2048;
}  // namespace

bool Renderer::Impl::resizing(const void* drawer, unsigned long long sprite, int w, int h) {
  auto [it, fresh] = sizes.try_emplace(drawer, SizeTrack{sprite, w, h, composing, composing, false});
  SizeTrack& t = it->second;
  t.seen = composing;
  if (fresh) return false;
  if (t.sprite != sprite) {
    t = {sprite, w, h, composing, composing, false};
    return false;
  }
  if (t.w != w || t.h != h)
    t = {sprite, w, h, composing, composing, true, t.changed + 1 == composing ? t.changesRunning + 1 : 1};
  return t.moved && composing - t.changed < kStillFrames;
}

bool Renderer::Impl::resizedEveryFrame(const void* drawer, unsigned long long sprite, int w, int h) {
  resizing(drawer, sprite, w, h);
  const SizeTrack& t = sizes.at(drawer);
  return t.changed == composing && t.changesRunning >= 3;
}

void Renderer::Impl::forgetOldSizes() {
  constexpr unsigned long long kForgetAfter = 256;
  if (composing % kForgetAfter != 0) return;
  std::erase_if(sizes, [&](const auto& entry) { return composing - entry.second.seen > kForgetAfter; });
}

SDL_Surface* Renderer::Impl::cached(const ImageKey& key) {
  if (!owner->useCaches) return nullptr;
  SDL_Surface* hit = images.find(key);
  if (hit) ++owner->stats_.cacheHits;
  return hit;
}

SDL_Surface* Renderer::Impl::keepCopy(const ImageKey& key, SurfacePtr copy, SurfacePtr& scratch, bool forFrameOnly) {
  if (!owner->useCaches || forFrameOnly || surfaceBytes(*copy) > images.budget()) {
    scratch = std::move(copy);
    return scratch.get();
  }
  // Copies dropped from the cache stay alive while this frame's list is drawn.
  const std::size_t kept = keep.size();
  SDL_Surface* raw = images.put(key, std::move(copy), keep);
  if (keep.size() != kept) masked.dropAll(keep);
  return raw;
}

SDL_Surface* Renderer::Impl::prepared(const void* drawer, const Sprite& sprite, int w, int h, std::uint8_t tint[4],
                                      bool flipX, bool flipY, SurfacePtr& scratch) {
  ImageKey key{ImageKey::Scaled, sprite.id(), w, h, packTint(tint), flipX, flipY};
  const bool changing = resizing(drawer, sprite.id(), w, h);
  if (SDL_Surface* hit = cached(key)) return hit;
  ++owner->stats_.cacheMisses;
  SurfacePtr scaled(newArgb(w, h));
  SDL_Surface* src = sprite.surface();
  if (!scaled || !src) return nullptr;
  if (src->w == w && src->h == h) {
    for (int y = 0; y < h; ++y) std::memcpy(row(scaled.get(), y), row(src, y), static_cast<std::size_t>(w) * 4);
  } else {
    // Strong reductions first halve with averaging, so thin lines don't break up.
    SurfacePtr reduced;
    SDL_Surface* from = src;
    while (from->w >= 2 * w && from->h >= 2 * h && from->w > 1 && from->h > 1) {
      reduced.reset(halve(from));
      if (!reduced) break;
      from = reduced.get();
    }
    if (SDL_SoftStretchLinear(from, nullptr, scaled.get(), nullptr) != 0)
      SDL_SoftStretch(from, nullptr, scaled.get(), nullptr);
  }
  SurfacePtr out(newArgb(w, h));
  if (!out) return nullptr;
  tintPremultiply(scaled.get(), out.get(), tint, flipX, flipY);
  return keepCopy(key, std::move(out), scratch, changing);
}

SDL_Surface* Renderer::Impl::bordered(const Sprite& sprite, int level, std::uint8_t tint[4], SurfacePtr& scratch) {
  const ImageKey key{ImageKey::Bordered, sprite.id(), level, 0, packTint(tint)};
  if (SDL_Surface* hit = cached(key)) return hit;
  ++owner->stats_.cacheMisses;
  SurfacePtr reduced;
  SDL_Surface* from = sprite.surface();
  if (!from) return nullptr;
  for (int i = 0; i < level; ++i) {
    reduced.reset(halve(from));
    if (!reduced) return nullptr;
    from = reduced.get();
  }
  BorderedPicture picture = BorderedPicture::make(from->w, from->h);
  if (!picture.bordered) return nullptr;
  tintPremultiply(from, picture.interior.get(), tint, false, false);
  return keepCopy(key, std::move(picture.bordered), scratch);
}

void Renderer::Impl::drawTurned(const Sprite& sprite, const RectF& dr, const Affine2& m, std::uint8_t tint[4],
                                const PixelBox& clip, const MaskPlacement* mask) {
  const int sw = sprite.content().w, sh = sprite.content().h;
  // Frame pixels per sprite pixel along the sprite's two axes.
  const float alongX = std::hypot(m.a, m.b) * dr.w / sw, alongY = std::hypot(m.c, m.d) * dr.h / sh;
  int level = 0, lw = sw, lh = sh;
  while (lw > 1 && lh > 1 && alongX * (sw / float(lw)) <= 0.5f && alongY * (sh / float(lh)) <= 0.5f) {
    lw = std::max(1, lw / 2), lh = std::max(1, lh / 2);
    ++level;
  }
  if (lw > 32000 || lh > 32000) return;
  // Picture pixels → local (y up, the picture's rows down) → frame (rows down).
  const float H = static_cast<float>(frame->h);
  const Affine2 local{dr.w / lw, 0, 0, -dr.h / lh, dr.x, dr.y + dr.h};
  const Affine2 flip{1, 0, 0, -1, 0, H};
  const Affine2 toFrame = flip * m * local;
  // Everything a sample can reach: the picture and half a pixel round it.
  const RectF reachable{-0.5f, -0.5f, lw + 1.0f, lh + 1.0f};
  const PixelBox reach = outerBox(toFrame.bounds(reachable));
  const PixelBox box = cut(reach, clip);
  if (box.empty()) return;
  SurfacePtr scratch;
  SDL_Surface* picture = bordered(sprite, level, tint, scratch);
  if (!picture) return;
  if (scratch) keep.push_back(std::move(scratch));
  const float fx = toFrame.tx - std::floor(toFrame.tx), fy = toFrame.ty - std::floor(toFrame.ty);
  const ImageKey turn{ImageKey::Turned, sprite.id(), level, 0,
                      packTint(tint),   false,       false, {toFrame.a, toFrame.b, toFrame.c, toFrame.d, fx, fy}};
  turnsNow.insert(turn);
  const long long area = static_cast<long long>(reach.x1 - reach.x0) * (reach.y1 - reach.y0);
  // The picture turned into a transparent surface covering `on`, through `map`.
  const auto turned = [&](const Affine2& map, const PixelBox& on) {
    SurfacePtr made(newArgb(on.x1 - on.x0, on.y1 - on.y0));
    if (!made) return made;
    SDL_FillRect(made.get(), nullptr, 0);
    affineBlit(*picture, *made, Affine2::translate({float(-on.x0), float(-on.y0)}) * map, {0, 0, made->w, made->h});
    return made;
  };
  SDL_Surface* copy = nullptr;
  int x = box.x0, y = box.y0;
  if (owner->useCaches && area <= kMaxTurnedPixels && turnsBefore.count(turn)) {
    // Made through the map without its whole-pixel translation and laid at
    // that translation, so a move by whole pixels reuses it.
    const Affine2 fraction{toFrame.a, toFrame.b, toFrame.c, toFrame.d, fx, fy};
    const PixelBox own = outerBox(fraction.bounds(reachable));
    copy = cached(turn);
    if (!copy) {
      ++owner->stats_.cacheMisses;
      SurfacePtr made = turned(fraction, own);
      if (!made) return;
      copy = keepCopy(turn, std::move(made), scratch);
    }
    x = floorPixel(toFrame.tx) + own.x0, y = floorPixel(toFrame.ty) + own.y0;
    if (mask) copy = maskedPicture(copy, x, y, *mask, scratch);
  } else if (mask) {
    SurfacePtr made = turned(toFrame, box);
    if (!made) return;
    scratch.reset(maskedCopy(made.get(), x, y, *mask));
    copy = scratch.get();
  } else {
    DrawCmd cmd{DrawCmd::Rotated};
    cmd.surface = picture;
    cmd.m = toFrame;
    cmd.clip = clip;
    cmd.box = box;
    list.push_back(std::move(cmd));
    return;
  }
  if (copy) emitBlit(copy, x, y, clip, std::move(scratch));
}

void Renderer::Impl::drawImage(const Image& img, const Affine2& m, const PixelBox& outerClip, bool pressed,
                               const std::optional<MaskPlacement>& mask) {
  const SpritePtr& sprite = img.sprite();
  Colour c = pressed ? pressedColour(img.colour()) : img.colour();
  c.r *= poseShade, c.g *= poseShade, c.b *= poseShade;
  // The sprite's pixels are asked for only where it shows and has no kept
  // copy, so a picture scrolled out of view is never decoded.
  if (!sprite || c.a <= 0 || img.fillAmount() <= 0) return;
  const RectF dr = img.drawRect();
  if (dr.w <= 0 || dr.h <= 0 || sprite->content().w <= 0 || sprite->content().h <= 0) return;
  PixelBox clip = outerClip;
  // A covering picture is cut at its rect.
  if (img.cover()) clip = cut(clip, toBox(m.bounds(img.object().localRect())));
  if (img.fillAmount() < 1) {
    // A partly filled image shows the left part of its rect on screen.
    const PixelBox whole = toBox(m.bounds(img.object().localRect()));
    clip.x1 = std::min(clip.x1, whole.x0 + static_cast<int>(std::lround((whole.x1 - whole.x0) * img.fillAmount())));
  }
  std::uint8_t tint[4] = {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
  if (m.axisAligned()) {
    const PixelBox box = toBox(m.bounds(dr));
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return;
    if (cut(box, clip).empty()) return;
    // A mask that misses the picture leaves it whole, or hides it all.
    std::optional<MaskPlacement> through = mask;
    if (through && (!through->coverage || cut(box, {through->x, through->y, through->x + through->coverage->w,
                                                    through->y + through->coverage->h})
                                              .empty())) {
      if (!through->inverted) return;
      through.reset();
    }
    if (sprite->solid() && !through) {
      emitFill(cut(box, clip), tintedWhite(tint));
      return;
    }
    // A size that changes every frame is drawn straight from the one kept
    // tinted picture through the affine blit, instead of a scaled copy
    // made for each frame. A frame in which the size holds shows the scaled
    // pixels again, so only frames mid-resize differ.
    if (!through && resizedEveryFrame(&img, sprite->id(), w, h)) {
      drewMidResize = true;
      drawTurned(*sprite, dr, m, tint, clip, nullptr);
      return;
    }
    SurfacePtr scratch;
    // Screen y runs up while rows run down: a positive d keeps the sprite upright.
    SDL_Surface* s = prepared(&img, *sprite, w, h, tint, m.a < 0, m.d < 0, scratch);
    if (s && through) {
      SurfacePtr maskedScratch;
      s = maskedPicture(s, box.x0, box.y0, *through, maskedScratch);
      if (maskedScratch) {
        if (scratch) keep.push_back(std::move(scratch));
        scratch = std::move(maskedScratch);
      }
    }
    if (s) emitBlit(s, box.x0, box.y0, clip, std::move(scratch));
    return;
  }
  if (mask && !mask->coverage && !mask->inverted) return;
  drawTurned(*sprite, dr, m, tint, clip, mask && mask->coverage ? &*mask : nullptr);
}

}  // namespace quilmera::platform

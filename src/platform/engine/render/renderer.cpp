// Software compositor: scene tree → ARGB frame, with cached scaled/tinted
// sprites and texts (kept within a budget), and frame reuse while the scene is unchanged.
#include "platform/engine/render/renderer.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/affine_blit.h"
#include "platform/engine/render/control_look.h"
#include "platform/engine/render/copy_cache.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/image_mask.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/masked_pixels.h"
#include "platform/engine/render/pressed_look.h"
#include "platform/engine/render/shown_text.h"
#include "platform/engine/render/text_fit.h"
#include "platform/engine/render/text_raster.h"

namespace quilmera::platform {

namespace {
// Beyond this many separate damaged boxes a frame recomposes the box round them.
constexpr std::size_t kMaxDamageBoxes = 4;
}  // namespace

namespace {

std::uint8_t to8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Surface* newArgb(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// One row of tintPremultiply, read backwards when flipped. Without branches
// (a transparent pixel comes out 0 all the same), so it vectorises.
template <bool kFlipX>
void tintRow(const std::uint32_t* __restrict s, std::uint32_t* __restrict d, int w, std::uint32_t tr,
             std::uint32_t tg, std::uint32_t tb, std::uint32_t ta) {
  for (int x = 0; x < w; ++x) {
    const std::uint32_t p = s[kFlipX ? w - 1 - x : x];
    const std::uint32_t a = ((p >> 24) * ta) >> 8;
    const std::uint32_t r = ((((p >> 16) & 255) * tr) >> 8) * (a + 1) >> 8;
    const std::uint32_t g = ((((p >> 8) & 255) * tg) >> 8) * (a + 1) >> 8;
    const std::uint32_t b = (((p & 255) * tb) >> 8) * (a + 1) >> 8;
    d[x] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

// Multiplies by the tint and premultiplies alpha, optionally flipping.
void tintPremultiply(SDL_Surface* src, SDL_Surface* dst, std::uint8_t tint[4], bool flipX, bool flipY) {
  const int w = dst->w, h = dst->h;
  const std::uint32_t tr = tint[0] + 1, tg = tint[1] + 1, tb = tint[2] + 1, ta = tint[3] + 1;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* s = row(src, flipY ? h - 1 - y : y);
    if (flipX) tintRow<true>(s, row(dst, y), w, tr, tg, tb, ta);
    else tintRow<false>(s, row(dst, y), w, tr, tg, tb, ta);
  }
}

// An opaque white pixel through tintPremultiply, without a surface.
std::uint32_t tintedWhite(const std::uint8_t tint[4]) {
  const std::uint32_t a = (255u * (tint[3] + 1)) >> 8;
  if (a == 0) return 0;
  const auto channel = [a](std::uint8_t t) { return ((255u * (t + 1u)) >> 8) * (a + 1) >> 8; };
  return (a << 24) | (channel(tint[0]) << 16) | (channel(tint[1]) << 8) | channel(tint[2]);
}

// n premultiplied pixels over opaque frame pixels; the frame stays opaque.
void overRow(const std::uint32_t* s, std::uint32_t* d, int n) {
  int x = 0;
#if defined(__SSE2__)
  // Four at a time with the arithmetic below: two channels in the 16-bit
  // halves of a lane keep every product under 65536.
  const __m128i low = _mm_set1_epi32(0x00FF00FF), green = _mm_set1_epi32(0x0000FF00);
  const __m128i colour = _mm_set1_epi32(0x00FFFFFF), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i full = _mm_set1_epi32(256), zero = _mm_setzero_si128();
  for (; x + 4 <= n; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    const __m128i a = _mm_srli_epi32(p, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    const int clearMask = _mm_movemask_epi8(clear);
    if (clearMask == 0xFFFF) continue;
    auto* to = reinterpret_cast<__m128i*>(d + x);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(to, p);
      continue;
    }
    const __m128i q = _mm_loadu_si128(to);
    const __m128i inv = _mm_sub_epi32(full, a);
    const __m128i weight = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    const __m128i rb = _mm_and_si128(_mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(q, low), weight), 8), low);
    const __m128i g = _mm_and_si128(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(q, 8), low), weight), green);
    const __m128i out = _mm_or_si128(_mm_add_epi32(_mm_and_si128(p, colour), _mm_add_epi32(rb, g)), opaque);
    _mm_storeu_si128(to, _mm_or_si128(_mm_and_si128(clear, q), _mm_andnot_si128(clear, out)));
  }
#endif
  for (; x < n; ++x) {
    const std::uint32_t p = s[x];
    const std::uint32_t a = p >> 24;
    if (a == 0) continue;
    if (a == 255) {
      d[x] = p;
      continue;
    }
    const std::uint32_t inv = 256 - a;
    const std::uint32_t q = d[x];
    const std::uint32_t rb = (((q & 0x00FF00FFu) * inv) >> 8) & 0x00FF00FFu;
    const std::uint32_t g = (((q & 0x0000FF00u) * inv) >> 8) & 0x0000FF00u;
    d[x] = 0xFF000000u | ((p & 0x00FFFFFFu) + rb + g);
  }
}

// Premultiplied source over the frame at (dx, dy), inside clip.
void blend(SDL_Surface* src, SDL_Surface* frame, int dx, int dy, const PixelBox& clip) {
  const int x0 = std::max(dx, clip.x0), x1 = std::min(dx + src->w, clip.x1);
  const int y0 = std::max(dy, clip.y0), y1 = std::min(dy + src->h, clip.y1);
  if (x1 <= x0) return;
  for (int y = y0; y < y1; ++y) overRow(row(src, y - dy) + (x0 - dx), row(frame, y) + x0, x1 - x0);
}

// Half size by 2 × 2 averages weighted by alpha (no dark fringes at edges).
SDL_Surface* halve(SDL_Surface* src) {
  const int w = std::max(1, src->w / 2), h = std::max(1, src->h / 2);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* r0 = row(src, std::min(src->h - 1, 2 * y));
    const std::uint32_t* r1 = row(src, std::min(src->h - 1, 2 * y + 1));
    std::uint32_t* d = row(out, y);
    for (int x = 0; x < w; ++x) {
      const int x0 = std::min(src->w - 1, 2 * x), x1 = std::min(src->w - 1, 2 * x + 1);
      const std::uint32_t p[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
      std::uint32_t a = 0, r = 0, g = 0, b = 0;
      for (std::uint32_t q : p) {
        const std::uint32_t qa = q >> 24;
        a += qa;
        r += ((q >> 16) & 255) * qa;
        g += ((q >> 8) & 255) * qa;
        b += (q & 255) * qa;
      }
      d[x] = a == 0 ? 0 : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
    }
  }
  return out;
}

// A cached copy of a sprite: scaled to w × h (upright, maybe flipped), or
// for drawing through an affine map its picture halved `w` times in a
// transparent border (Bordered), or that picture already turned through the
// map `turn` (Turned: its linear part and the fractions of its translation).
struct ImageKey {
  enum Kind : std::uint8_t { Scaled, Bordered, Turned } kind = Scaled;
  unsigned long long sprite;
  int w, h;
  std::uint32_t tint;
  bool flipX = false, flipY = false;
  float turn[6] = {};
  bool operator==(const ImageKey&) const = default;
};
struct ImageKeyHash {
  std::size_t operator()(const ImageKey& k) const {
    std::size_t h = std::hash<unsigned long long>()(k.sprite);
    h ^= std::hash<long long>()((static_cast<long long>(k.w) << 32) ^ k.h) + 0x9e3779b97f4a7c15ULL + (h << 6);
    h ^= std::hash<std::uint32_t>()(k.tint) + (h << 6) + (k.flipX ? 1 : 0) + (k.flipY ? 2 : 0) + (k.kind << 2);
    for (float f : k.turn) h ^= std::hash<float>()(f) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
};

// A masked copy is made once per picture, mask and their offset on the frame.
struct MaskedKey {
  const SDL_Surface* picture;
  const SDL_Surface* mask;
  int dx, dy;
  bool inverted;
  bool operator==(const MaskedKey&) const = default;
};
struct MaskedKeyHash {
  std::size_t operator()(const MaskedKey& k) const {
    std::size_t h = std::hash<const void*>()(k.picture) * 31 + std::hash<const void*>()(k.mask);
    return h ^ (std::hash<long long>()((static_cast<long long>(k.dx) << 32) ^ static_cast<unsigned>(k.dy)) << 1) ^
           (k.inverted ? 0x9e3779b9u : 0);
  }
};
// Turned copies bigger than this are not kept: blitting them costs no more
// than copying them, and they would crowd the cache.
constexpr long long kMaxTurnedPixels = 2048 * 2048;

// One step of a composed frame. Frames are kept as lists of these so the next
// frame redraws only where its list differs from the last one.
struct DrawCmd {
  enum Kind { Blit, Rotated, Fill } kind;
  // Blit: premultiplied pixels placed at (x, y); Rotated: a bordered picture
  // (affine_blit.h) drawn through m, from its pixels to the frame's.
  SDL_Surface* surface = nullptr;
  int x = 0, y = 0;
  PixelBox clip{};
  PixelBox box{};  // pixels the step may touch (inside clip)
  Affine2 m{};
  std::uint32_t colour = 0;  // Fill colour (ARGB)
  bool operator==(const DrawCmd& o) const {
    return kind == o.kind && surface == o.surface && x == o.x && y == o.y && clip == o.clip && m.a == o.m.a &&
           m.b == o.m.b && m.c == o.m.c && m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty && colour == o.colour &&
           box == o.box;
  }
};

}  // namespace

struct Renderer::Impl {
  std::vector<DrawCmd> list, previous;
  std::vector<SurfacePtr> keep, keepPrevious;  // uncached surfaces the lists point at
  SurfacePtr frame;
  unsigned long long drawnRevision = 0;
  Affine2 drawnView{};
  bool valid = false;
  CopyCache<ImageKey, ImageKeyHash> images{Renderer::kCopyBudget};
  // Turned draws of the frame being built and of the last one: a turn drawn
  // in two frames running holds still, and only then is its copy kept.
  std::unordered_set<ImageKey, ImageKeyHash> turnsNow, turnsBefore;
  CopyCache<std::string> texts{Renderer::kTextBudget};
  // Masked copies are keyed by the image copies they were made from, so they
  // are made only from kept copies and all go when any image copy goes.
  CopyCache<MaskedKey, MaskedKeyHash> masked{Renderer::kCopyBudget};
  Affine2 view{};  // scene to screen of the frame being composed
  // The size each image was last drawn at, and when it last changed (in
  // composed frames): an image whose size changed in the last few frames is
  // being resized, and its copies are made for the frame only instead of
  // filling the cache with sizes that are not shown again.
  struct SizeTrack {
    unsigned long long sprite;
    int w, h;
    unsigned long long changed, seen;
    bool moved;
    int changesRunning = 0;  // frames in a row up to `changed` whose size changed
  };
  static constexpr unsigned long long kStillFrames = 3;
  std::unordered_map<const void*, SizeTrack> sizes;
  unsigned long long composing = 0;
  // The frame drew an image mid-resize: the next one is composed even when
  // nothing changed, so a size that stops shows its scaled pixels.
  bool drewMidResize = false;
  std::unique_ptr<TextRaster> raster;
  TextFitter fitter;
  Renderer* owner = nullptr;

  TextRaster& text() {
    if (!raster) raster = std::make_unique<TextRaster>();
    return *raster;
  }

  // Whether what `drawer` (an image or a mask) draws now at w × h has changed
  // its size in the last few frames. Another sprite in it starts anew: a
  // part swapped is not a part resized.
  bool resizing(const void* drawer, unsigned long long sprite, int w, int h) {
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

  // Whether the size of what `drawer` draws now at w × h changed in this
  // frame and the two before: a size that moves continuously (a button
  // pressed and let go in two frames is not).
  bool resizedEveryFrame(const void* drawer, unsigned long long sprite, int w, int h) {
    resizing(drawer, sprite, w, h);
    const SizeTrack& t = sizes.at(drawer);
    return t.changed == composing && t.changesRunning >= 3;
  }

  // Forgets the sizes of images not drawn for a while (gone or hidden).
  void forgetOldSizes() {
    constexpr unsigned long long kForgetAfter = 256;
    if (composing % kForgetAfter != 0) return;
    std::erase_if(sizes, [&](const auto& entry) { return composing - entry.second.seen > kForgetAfter; });
  }

  PixelBox toBox(const RectF& r) const {
    const int H = frame->h;
    return {static_cast<int>(std::lround(r.x)), H - static_cast<int>(std::lround(r.y + r.h)),
            static_cast<int>(std::lround(r.x + r.w)), H - static_cast<int>(std::lround(r.y))};
  }

  SDL_Surface* cached(const ImageKey& key) {
    if (!owner->useCaches) return nullptr;
    SDL_Surface* hit = images.find(key);
    if (hit) ++owner->stats_.cacheHits;
    return hit;
  }

  // Keeps a made copy in the cache, or until the frame is drawn: without
  // caches, for a size that is changing, and when it exceeds the budget.
  SDL_Surface* keepCopy(const ImageKey& key, SurfacePtr copy, SurfacePtr& scratch, bool forFrameOnly = false) {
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

  // The sprite scaled to w × h, tinted, flipped, premultiplied: cached or made now.
  // `drawer` (the image or mask) tells a size that changes from one that holds.
  SDL_Surface* prepared(const void* drawer, const Sprite& sprite, int w, int h, std::uint8_t tint[4], bool flipX,
                        bool flipY, SurfacePtr& scratch) {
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

  // The sprite halved `level` times, tinted and premultiplied inside a
  // transparent border, for the affine blit.
  SDL_Surface* bordered(const Sprite& sprite, int level, std::uint8_t tint[4], SurfacePtr& scratch) {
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

  // An image under a map that turns, shears or scales its axes unevenly:
  // bilinear through the affine blit, from a picture halved while it would
  // still be shown at half its size or less. A turn that holds still from
  // one frame to the next is kept as a turned copy and drawn as a plain blit;
  // a masked one is turned into a copy of its box, then weighed by the mask.
  void drawTurned(const Sprite& sprite, const RectF& dr, const Affine2& m, std::uint8_t tint[4], const PixelBox& clip,
                  const MaskPlacement* mask) {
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
    const ImageKey turn{ImageKey::Turned, sprite.id(), level, 0, packTint(tint), false, false,
                        {toFrame.a, toFrame.b, toFrame.c, toFrame.d, fx, fy}};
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
      x = static_cast<int>(std::floor(toFrame.tx)) + own.x0, y = static_cast<int>(std::floor(toFrame.ty)) + own.y0;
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

  // The whole pixels a rect touches, rows top-down (the rect's y already runs down).
  static PixelBox outerBox(const RectF& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.x + r.w)),
            static_cast<int>(std::ceil(r.y + r.h))};
  }

  static std::uint32_t packTint(const std::uint8_t tint[4]) {
    return (std::uint32_t(tint[0]) << 24) | (std::uint32_t(tint[1]) << 16) | (std::uint32_t(tint[2]) << 8) | tint[3];
  }

  // Where an image's mask lies on the frame; nothing when the image draws
  // whole (no mask picture, or a frame turned other than by a mirror, which
  // masks do not follow). A mask that covers no pixel has no coverage.
  std::optional<MaskPlacement> placeMask(const SceneObject& o, const Affine2& m, const Affine2& parent) {
    const ImageMask* mask = o.get<ImageMask>();
    if (!mask || !mask->sprite() || !mask->sprite()->surface()) return std::nullopt;
    const SceneObject* f = mask->frame();
    const Affine2 fm = f == &o                  ? m
                       : f->parent() == o.parent() ? parent * f->localToParent()
                                                   : view * f->worldTransform();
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

  // The picture at (x, y) through the mask: cached, or made now.
  SDL_Surface* maskedPicture(SDL_Surface* s, int x, int y, const MaskPlacement& mask, SurfacePtr& scratch) {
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

  void drawImage(const Image& img, const Affine2& m, const PixelBox& outerClip, float shade,
                 const std::optional<MaskPlacement>& mask) {
    const SpritePtr& sprite = img.sprite();
    Colour c = img.colour();
    c.r *= shade, c.g *= shade, c.b *= shade;
    // The sprite's pixels are asked for only where it shows and has no kept
    // copy, so a picture scrolled out of view is never decoded.
    if (!sprite || c.a <= 0 || img.fillAmount() <= 0) return;
    const RectF dr = img.drawRect();
    if (dr.w <= 0 || dr.h <= 0 || sprite->content().w <= 0 || sprite->content().h <= 0) return;
    PixelBox clip = outerClip;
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
      if (through && (!through->coverage ||
                      cut(box, {through->x, through->y, through->x + through->coverage->w,
                                through->y + through->coverage->h}).empty())) {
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

  void emitBlit(SDL_Surface* s, int x, int y, const PixelBox& clip, SurfacePtr scratch) {
    DrawCmd c{DrawCmd::Blit};
    c.surface = s;
    c.x = x;
    c.y = y;
    c.clip = clip;
    c.box = cut({x, y, x + s->w, y + s->h}, clip);
    if (c.box.empty()) return;
    if (scratch) keep.push_back(std::move(scratch));
    list.push_back(std::move(c));
  }

  void emitFill(const PixelBox& b, std::uint32_t argb) {
    DrawCmd c{DrawCmd::Fill};
    c.box = c.clip = b;
    c.colour = argb;
    if (!b.empty()) list.push_back(std::move(c));
  }

  void run(const DrawCmd& c, const PixelBox& damage) {
    const PixelBox clip = cut(c.clip, damage);
    if (cut(c.box, clip).empty()) return;
    switch (c.kind) {
      case DrawCmd::Blit: blend(c.surface, frame.get(), c.x, c.y, clip); break;
      case DrawCmd::Fill: fill(cut(c.box, clip), c.colour); break;
      case DrawCmd::Rotated: affineBlit(*c.surface, *frame, c.m, cut(c.box, clip)); break;
    }
  }

  // Text tinted and premultiplied, cached per shown text, style and size.
  SDL_Surface* preparedText(const std::string& str, const TextStyle& st, Colour colour, int px, int wrap,
                            const PixelBox& most, SurfacePtr& scratch) {
    const std::string key = std::to_string(px) + '|' + std::to_string(wrap) + '|' + std::to_string(most.x1) + ',' +
                            std::to_string(most.y1) + '|' + (st.bold ? 'b' : 'r') +
                            std::to_string(static_cast<int>(st.hAlign)) + '|' + std::to_string(to8(colour.r)) + ',' +
                            std::to_string(to8(colour.g)) + ',' + std::to_string(to8(colour.b)) + ',' +
                            std::to_string(to8(colour.a)) + '|' + str;
    if (owner->useCaches) {
      if (SDL_Surface* hit = texts.find(key)) {
        ++owner->stats_.cacheHits;
        return hit;
      }
    }
    ++owner->stats_.cacheMisses;
    SurfacePtr raw(text().render(str, px, st.bold, st.hAlign, wrap, most.x1, most.y1));
    if (!raw) return nullptr;
    SurfacePtr out(newArgb(raw->w, raw->h));
    if (!out) return nullptr;
    std::uint8_t tint[4] = {to8(colour.r), to8(colour.g), to8(colour.b), to8(colour.a)};
    tintPremultiply(raw.get(), out.get(), tint, false, false);
    if (!owner->useCaches || surfaceBytes(*out) > texts.budget()) {
      scratch = std::move(out);
      return scratch.get();
    }
    return texts.put(key, std::move(out), keep);
  }

  // How drawText laid a text out, so that a caret can be placed in it.
  struct TextPlacement {
    std::string shown;  // the part of the text laid out
    int pixelSize = 1;
    int wrap = 0;
    int mostWidth = 1, mostHeight = 1;
    PixelBox box{};  // where the text is aligned in
  };

  // Draws text in a rect, set smaller where it would run past it (text_fit.h);
  // returns the pixel box of the text drawn, and how it was laid out in `placed`.
  PixelBox drawText(const std::string& str, const TextStyle& st, Colour colour, const Affine2& m, const RectF& rect,
                    PixelBox clip, TextPlacement* placed = nullptr) {
    const float pad = std::min({st.padding, rect.w / 2, rect.h / 2});
    const PixelBox box = toBox(m.bounds({rect.x + pad, rect.y + pad, rect.w - 2 * pad, rect.h - 2 * pad}));
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const int asked = std::max(1, static_cast<int>(std::lround(st.size * scale)));
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    const int wrap = st.wrap ? std::max(1, bw) : 0;
    // Only what can show is laid out: text placed over the box is seen at
    // most across the box and the clip beside it, and no glyph is narrower
    // than a tenth of the size.
    auto shownAt = [&](int size) {
      const int mostWidth = std::max(1, bw) + std::max(0, clip.x1 - clip.x0);
      const int mostHeight = std::max(1, bh) + std::max(0, clip.y1 - clip.y0);
      const int lines = mostHeight / std::max(1, text().lineHeight(size, st.bold)) + 1;
      const std::size_t narrowest = static_cast<std::size_t>(std::max(1, size / 10));
      return shownText(str, {.lines = static_cast<std::size_t>(lines),
                             .perLine = static_cast<std::size_t>(st.wrap ? wrap : mostWidth) / narrowest + 1,
                             .wrapped = st.wrap});
    };
    // Text under half a pixel tall (an object scaled to nothing, as a popup
    // before it grows) shows nothing; the smallest font would draw specks.
    if (!str.empty() && st.size * scale < 0.5f) return {box.x0, box.y0, box.x0, box.y1};
    int px = asked;
    if (!str.empty()) {
      const TextFit fitted = fitter.fit(text(), shownAt, st.bold, st.wrap, asked, std::max(1, bw), std::max(1, bh));
      px = fitted.pixelSize;
      if (fitted.cut) clip = cut(clip, box);
    }
    const int mostWidth = std::max(1, bw) + std::max(0, clip.x1 - clip.x0);
    const int mostHeight = std::max(1, bh) + std::max(0, clip.y1 - clip.y0);
    if (placed) *placed = {{}, px, wrap, mostWidth, mostHeight, box};
    const int lh = std::max(1, text().lineHeight(px, st.bold));
    if (str.empty()) {
      const int y = st.vAlign == VAlign::Top      ? box.y0
                    : st.vAlign == VAlign::Bottom ? box.y1 - lh
                                                  : (box.y0 + box.y1 - lh) / 2;
      const int x = st.hAlign == HAlign::Left ? box.x0 : st.hAlign == HAlign::Right ? box.x1 : (box.x0 + box.x1) / 2;
      return {x, y, x, y + lh};
    }
    const std::string shown = shownAt(px);
    SurfacePtr scratch;
    SDL_Surface* s = preparedText(shown, st, colour, px, wrap, {0, 0, mostWidth, mostHeight}, scratch);
    if (placed) placed->shown = shown;
    if (!s) return {box.x0, box.y0, box.x0, box.y1};
    const int x = st.hAlign == HAlign::Left ? box.x0 : st.hAlign == HAlign::Right ? box.x1 - s->w : box.x0 + (bw - s->w) / 2;
    const int y = st.vAlign == VAlign::Top ? box.y0 : st.vAlign == VAlign::Bottom ? box.y1 - s->h : box.y0 + (bh - s->h) / 2;
    emitBlit(s, x, y, clip, std::move(scratch));
    return {x, y, x + s->w, y + s->h};
  }


  // A premultiplied colour over a box of the frame, as blend() lays a pixel.
  void fill(const PixelBox& b, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 0) return;
    const int x0 = std::max(0, b.x0), x1 = std::min(frame->w, b.x1);
    if (x1 <= x0) return;
    // A see-through colour is laid over like a picture: one row of it, reused.
    if (a < 255) fillRow.assign(static_cast<std::size_t>(x1 - x0), argb);
    for (int y = std::max(0, b.y0); y < std::min(frame->h, b.y1); ++y) {
      std::uint32_t* d = row(frame.get(), y);
      if (a == 255)
        std::fill(d + x0, d + x1, argb);
      else
        overRow(fillRow.data(), d + x0, x1 - x0);
    }
  }
  std::vector<std::uint32_t> fillRow;

  void drawField(const FieldLook& in, const Affine2& m, const RectF& rect, const PixelBox& clip) {
    TextStyle st = in.style;
    const bool empty = in.text.empty();
    Colour c = st.colour;
    if (empty) c.a *= 0.5f;  // the placeholder is greyed
    TextPlacement placed;
    const PixelBox drawn = drawText(empty ? in.placeholder : in.text, st, c, m, rect, clip, &placed);
    if (!in.focused) return;
    const int px = placed.pixelSize;
    int x = 0, top = drawn.y0, bottom = drawn.y0 + text().lineHeight(px, st.bold);
    if (empty) {
      // Where the first typed character goes.
      const PixelBox& b = placed.box;
      x = st.hAlign == HAlign::Left ? b.x0 : st.hAlign == HAlign::Right ? b.x1 : (b.x0 + b.x1) / 2;
    } else {
      // Where the layout puts the character after the caret: its line, with
      // the line's alignment and the size the text was fitted to.
      std::size_t index = 0;
      for (int n = 0; index < placed.shown.size(); ++index) {
        const unsigned char ch = placed.shown[index];
        if ((ch & 0xC0) != 0x80 && n++ == in.caret) break;
      }
      const TextRaster::CaretPlace at = text().caret(placed.shown, index, px, st.bold, st.hAlign, placed.wrap,
                                                     placed.mostWidth, placed.mostHeight);
      x = drawn.x0 + at.x;
      top = drawn.y0 + at.top;
      bottom = drawn.y0 + at.bottom;
    }
    const std::uint32_t argb = 0xFF000000u | (std::uint32_t(to8(st.colour.r)) << 16) |
                               (std::uint32_t(to8(st.colour.g)) << 8) | to8(st.colour.b);
    emitFill(cut({x, top, x + std::max(1, px / 16), bottom}, clip), argb);
  }

  void visit(SceneObject& o, const Affine2& parent, PixelBox clip, float shade = 1) {
    if (!o.activeSelf()) return;
    Affine2 m = parent * o.localToParent();
    bool pressed = false, clips = false;
    for (const auto& comp : o.components())
      if (auto* look = dynamic_cast<const ControlLook*>(comp.get())) {
        pressed = pressed || look->drawsPressed();
        clips = clips || look->clipsDescendants();
      }
    if (pressed) {
      m = pressedTransform(m, o.localRect());
      shade *= kPressedShade;
    }
    for (const auto& comp : o.components()) {
      if (auto* img = dynamic_cast<const Image*>(comp.get())) drawImage(*img, m, clip, shade, placeMask(o, m, parent));
      else if (auto* lab = dynamic_cast<const Label*>(comp.get()))
        drawText(lab->text(), lab->style(), lab->style().colour, m, o.localRect(), clip);
      else if (auto* look = dynamic_cast<const ControlLook*>(comp.get()))
        if (const std::optional<FieldLook> field = look->field()) drawField(*field, m, o.localRect(), clip);
    }
    if (clips) clip = cut(clip, toBox(m.bounds(o.localRect())));
    if (clip.empty()) return;
    for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), m, clip, shade);
  }
};

Renderer::Renderer(ScreenFit fit) : impl_(std::make_unique<Impl>()), fit_(fit) {
  impl_->owner = this;
  resize(fit.width, fit.height);
}

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height) {
  fit_.width = std::max(1, width);
  fit_.height = std::max(1, height);
  impl_->frame.reset(newArgb(fit_.width, fit_.height));
  invalidate();
}

void Renderer::invalidate() {
  impl_->valid = false;
  impl_->previous.clear();
}

SDL_Surface* Renderer::frame() const { return impl_->frame.get(); }

void Renderer::draw(const std::vector<SceneObject*>& roots, const Affine2& sceneToScreen,
                    unsigned long long revision) {
  Impl& d = *impl_;
  const unsigned long long rev = revision;
  const Affine2& v = sceneToScreen;
  const bool sameView = v.a == d.drawnView.a && v.b == d.drawnView.b && v.c == d.drawnView.c &&
                        v.d == d.drawnView.d && v.tx == d.drawnView.tx && v.ty == d.drawnView.ty;
  if (useCaches && d.valid && rev == d.drawnRevision && sameView && !d.drewMidResize) return;
  d.drewMidResize = false;
  SDL_Surface* f = d.frame.get();
  // Roots lay out over the whole screen (ScreenFit::visibleSize), so drawing
  // covers all of it: no bars.
  const PixelBox whole{0, 0, f->w, f->h};
  const PixelBox screen = whole;
  d.list.clear();
  d.keep.clear();
  d.view = sceneToScreen;
  d.images.nextFrame();
  d.texts.nextFrame();
  d.masked.nextFrame();
  ++d.composing;
  d.forgetOldSizes();
  d.turnsNow.clear();
  for (SceneObject* r : roots) d.visit(*r, sceneToScreen, screen);
  std::swap(d.turnsNow, d.turnsBefore);

  // Where this frame differs from the last one: the boxes of the steps that
  // changed, kept apart while they are few (a dressed part and a mark in the
  // options panel are recomposed as two small boxes, not as the box round both).
  std::vector<PixelBox> damage{whole};
  const bool comparable = useCaches && d.valid && sameView &&
                          d.list.size() == d.previous.size();
  if (comparable) {
    damage.clear();
    auto grow = [&](PixelBox b) {
      if (b.empty()) return;
      // Merge with every box it touches, then keep it.
      for (auto it = damage.begin(); it != damage.end();) {
        if (cut(*it, b).empty()) {
          ++it;
          continue;
        }
        b = {std::min(it->x0, b.x0), std::min(it->y0, b.y0), std::max(it->x1, b.x1), std::max(it->y1, b.y1)};
        it = damage.erase(it);
      }
      damage.push_back(b);
    };
    for (std::size_t i = 0; i < d.list.size(); ++i)
      if (!(d.list[i] == d.previous[i])) {
        grow(d.previous[i].box);
        grow(d.list[i].box);
      }
    if (damage.size() > kMaxDamageBoxes) {
      PixelBox all = damage.front();
      for (const PixelBox& b : damage)
        all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
      damage = {all};
    }
  }
  const std::uint32_t bg = 0xFF000000u | (std::uint32_t(to8(clearColour.r)) << 16) |
                           (std::uint32_t(to8(clearColour.g)) << 8) | to8(clearColour.b);
  for (const PixelBox& box : damage) {
    if (box.empty()) continue;
    const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_FillRect(f, &r, bg);
    for (const DrawCmd& c : d.list) d.run(c, box);
  }
  if (!damage.empty() && !damage.front().empty()) {
    ++stats_.framesComposed;
    changed_ = damage;
  }
  std::swap(d.list, d.previous);
  std::swap(d.keep, d.keepPrevious);
  d.valid = true;
  d.drawnRevision = rev;
  d.drawnView = sceneToScreen;
}

Bitmap Renderer::read(int x, int y, int w, int h) const {
  Bitmap out(std::max(0, w), std::max(0, h));
  SDL_Surface* f = impl_->frame.get();
  for (int ry = 0; ry < out.height; ++ry) {
    const int fy = f->h - (y + out.height - ry);  // top row of the rect first
    if (fy < 0 || fy >= f->h) continue;
    const std::uint32_t* src = row(f, fy);
    for (int rx = 0; rx < out.width; ++rx) {
      const int fx = x + rx;
      if (fx < 0 || fx >= f->w) continue;
      const std::uint32_t p = src[fx];
      std::uint8_t* d = out.pixel(rx, ry);
      d[0] = std::uint8_t(p >> 16), d[1] = std::uint8_t(p >> 8), d[2] = std::uint8_t(p), d[3] = 255;
    }
  }
  return out;
}

Bitmap Renderer::readAll() const { return read(0, 0, fit_.width, fit_.height); }

std::size_t Renderer::copyBytes() const { return impl_->images.bytes(); }
std::size_t Renderer::textBytes() const { return impl_->texts.bytes(); }

void Renderer::clearCaches() {
  impl_->images.clear();
  impl_->texts.clear();
  impl_->fitter.clear();
  impl_->masked.clear();
  impl_->previous.clear();
  impl_->keepPrevious.clear();
  impl_->valid = false;
}

}  // namespace quilmera::platform

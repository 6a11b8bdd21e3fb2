/*
 * Turns straight-alpha ARGB pixels into tinted premultiplied ones and lays those over an opaque
 * frame, all in integers. The order matters: halve weighs straight colours by their alpha, so it
 * belongs before tintPremultiply. That in turn leaves no colour channel above its pixel's alpha,
 * and overRow and blend count on this, as their sums would otherwise carry into the next channel.
 * Multiplying by a value plus one and shifting by 8 stands in for dividing by 255.
 */
#include "platform/engine/render/pixel_kernels.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

namespace quilmera::platform {

std::uint8_t to8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Surface* newArgb(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

// The step is in bytes because pitch is, and a row may be padded beyond its w pixels.
std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// One row of tintPremultiply, read backwards when flipped. Without branches
// (a transparent pixel comes out 0 all the same), so it vectorises.
namespace {

template <bool kFlipX>
void tintRow(const std::uint32_t* __restrict s, std::uint32_t* __restrict d, int w, std::uint32_t tr, std::uint32_t tg,
             std::uint32_t tb, std::uint32_t ta) {
  for (int x = 0; x < w; ++x) {
    const std::uint32_t p = s[kFlipX ? w - 1 - x : x];
    const std::uint32_t a = ((p >> 24) * ta) >> 8;
    // Tint first, then alpha: a channel of 200 with a full tint stays 200, and at alpha 128
    // becomes 200 * 129 >> 8 = 100. Even 255 comes out as exactly a, never more.
    const std::uint32_t r = ((((p >> 16) & 255) * tr) >> 8) * (a + 1) >> 8;
    const std::uint32_t g = ((((p >> 8) & 255) * tg) >> 8) * (a + 1) >> 8;
    const std::uint32_t b = (((p & 255) * tb) >> 8) * (a + 1) >> 8;
    d[x] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

}  // namespace

// The size is dst's, so src needs at least as many rows and columns.
void tintPremultiply(SDL_Surface* src, SDL_Surface* dst, std::uint8_t tint[4], bool flipX, bool flipY) {
  const int w = dst->w, h = dst->h;
  // A full tint of 255 becomes the factor 256, which the shift by 8 undoes exactly; 0 becomes 1,
  // which takes any byte down to 0.
  const std::uint32_t tr = tint[0] + 1, tg = tint[1] + 1, tb = tint[2] + 1, ta = tint[3] + 1;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* s = row(src, flipY ? h - 1 - y : y);
    if (flipX) tintRow<true>(s, row(dst, y), w, tr, tg, tb, ta);
    else tintRow<false>(s, row(dst, y), w, tr, tg, tb, ta);
  }
}

SDL_Surface* tintedText(SDL_Surface* white, const std::uint8_t tint[4]) {
  if (white == nullptr) return nullptr;
  SDL_Surface* out = newArgb(white->w, white->h);
  std::uint8_t t[4] = {tint[0], tint[1], tint[2], tint[3]};
  if (out) tintPremultiply(white, out, t, false, false);
  // Freed also when no surface could be made, so the caller never has to release it.
  SDL_FreeSurface(white);
  return out;
}

std::uint32_t tintedWhite(const std::uint8_t tint[4]) {
  // The same integer steps as tintRow with 255 put in, so a fill in this colour matches a tinted
  // white picture bit for bit.
  const std::uint32_t a = (255u * (tint[3] + 1)) >> 8;
  if (a == 0) return 0;
  const auto channel = [a](std::uint8_t t) { return ((255u * (t + 1u)) >> 8) * (a + 1) >> 8; };
  return (a << 24) | (channel(tint[0]) << 16) | (channel(tint[1]) << 8) | channel(tint[2]);
}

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
    // The weight is copied into both halves of the lane, so one 16-bit multiply serves two
    // channels. It is at most 256, and 255 * 256 = 65280 still fits.
    const __m128i weight = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    const __m128i rb = _mm_and_si128(_mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(q, low), weight), 8), low);
    // Green was moved down to be multiplied, so its product's high byte already lies at bits 8 to
    // 15: masking replaces the shift, and drops the alpha half too.
    const __m128i g = _mm_and_si128(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(q, 8), low), weight), green);
    const __m128i out = _mm_or_si128(_mm_add_epi32(_mm_and_si128(p, colour), _mm_add_epi32(rb, g)), opaque);
    // Clear lanes in a mixed group keep the frame's pixel, as the plain loop does by skipping
    // them.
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
    // With a = 128, a source channel of 100 over 200 gives 100 + (200 * 128 >> 8) = 200. At the
    // limit 128 over 255 gives 128 + 127 = 255, so a premultiplied source cannot overflow.
    const std::uint32_t inv = 256 - a;
    const std::uint32_t q = d[x];
    const std::uint32_t rb = (((q & 0x00FF00FFu) * inv) >> 8) & 0x00FF00FFu;
    const std::uint32_t g = (((q & 0x0000FF00u) * inv) >> 8) & 0x0000FF00u;
    d[x] = 0xFF000000u | ((p & 0x00FFFFFFu) + rb + g);
  }
}

// Only the source's extent and clip bound the loops, so clip has to lie inside the frame.
void blend(SDL_Surface* src, SDL_Surface* frame, int dx, int dy, const PixelBox& clip) {
  const int x0 = std::max(dx, clip.x0), x1 = std::min(dx + src->w, clip.x1);
  const int y0 = std::max(dy, clip.y0), y1 = std::min(dy + src->h, clip.y1);
  if (x1 <= x0) return;
  for (int y = y0; y < y1; ++y) overRow(row(src, y - dy) + (x0 - dx), row(frame, y) + x0, x1 - x0);
}

SDL_Surface* halve(SDL_Surface* src) {
  // An odd last row or column is left out (width 5 gives 2, from columns 0 to 3). A side of 1
  // stays 1, and the clamps below then read that pixel twice.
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
      // Colour is divided by the summed alpha, not by 4: one opaque red pixel beside three clear
      // ones gives alpha 63 and red still 255. The result is straight alpha again and can be
      // halved further.
      d[x] = a == 0 ? 0 : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
    }
  }
  return out;
}

}  // namespace quilmera::platform

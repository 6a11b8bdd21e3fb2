// Bilinear affine blit in 16.16 fixed point over row spans; the SSE2 and the
// portable inner loops compute the same integers.
#include "platform/engine/render/affine_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quilmera::platform {

BorderedPicture BorderedPicture::make(int w, int h) {
  BorderedPicture p;
  p.bordered.reset(SDL_CreateRGBSurfaceWithFormat(0, w + 2, h + 2, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!p.bordered) return p;
  SDL_FillRect(p.bordered.get(), nullptr, 0);
  auto* first = static_cast<std::uint8_t*>(p.bordered->pixels) + p.bordered->pitch + 4;
  p.interior.reset(SDL_CreateRGBSurfaceWithFormatFrom(first, w, h, 32, p.bordered->pitch, SDL_PIXELFORMAT_ARGB8888));
  if (!p.interior) p.bordered.reset();
  return p;
}

namespace {

constexpr int kOne = 1 << 16;

// One row's run: `count` pixels from `dst`, the first sample at (u, v) of the
// bordered picture in 16.16, stepping (du, dv) per pixel. Every sample's four
// taps lie inside the picture.
struct Span {
  const std::uint32_t* src;
  int stride;  // picture words per row
  std::uint32_t* dst;
  int count;
  std::int32_t u, v, du, dv;
};

// (a, b) per channel, weighted 256 - f and f, floored: two channels at a time.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = ((((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f)) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

void spanPortable(const Span& s) {
  std::int32_t u = s.u, v = s.v;
  for (int i = 0; i < s.count; ++i, u += s.du, v += s.dv) {
    const std::uint32_t* p = s.src + (v >> 16) * s.stride + (u >> 16);
    const std::uint32_t fx = (u >> 8) & 255, fy = (v >> 8) & 255;
    const std::uint32_t left = lerp(p[0], p[s.stride], fy), right = lerp(p[1], p[s.stride + 1], fy);
    const std::uint32_t px = lerp(left, right, fx);
    const std::uint32_t a = px >> 24;
    if (a == 0) continue;
    const std::uint32_t inv = 256 - a, q = s.dst[i];
    const std::uint32_t rb = (((q & 0x00FF00FFu) * inv) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((q >> 8) & 0x00FF00FFu) * inv) & 0xFF00FF00u;
    s.dst[i] = px + rb + ag;
  }
}

#if defined(__SSE2__)
// The portable arithmetic four pixels at a time: two channels of a pixel sit
// in the 16-bit halves of its 32-bit lane, so 16-bit multiplies keep every
// product and sum below 65536, as the 32-bit words of lerp() do.
struct Quad {
  __m128i low = _mm_set1_epi32(0x00FF00FF), high = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
  // Weights 256 - f and f, each in both halves of its lane.
  static __m128i both(__m128i f) { return _mm_or_si128(f, _mm_slli_epi32(f, 16)); }
  __m128i lerp(__m128i a, __m128i b, __m128i g, __m128i f) const {
    const __m128i rb = _mm_and_si128(
        _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(a, low), g), _mm_mullo_epi16(_mm_and_si128(b, low), f)), 8),
        low);
    const __m128i ag = _mm_and_si128(_mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(a, 8), low), g),
                                                   _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(b, 8), low), f)),
                                     high);
    return _mm_or_si128(rb, ag);
  }
};

void spanSse2(const Span& s) {
  const Quad q;
  const __m128i byte = _mm_set1_epi32(255), full = _mm_set1_epi32(256);
  const __m128i offU = _mm_set_epi32(3 * s.du, 2 * s.du, s.du, 0), offV = _mm_set_epi32(3 * s.dv, 2 * s.dv, s.dv, 0);
  std::int32_t u = s.u, v = s.v;
  int i = 0;
  // Tap offsets as u + v × stride in one multiply-add: both halves are below 32768.
  const __m128i rowAndOne = _mm_set1_epi32(s.stride << 16 | 1), upper = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
  for (; i + 4 <= s.count; i += 4, u += 4 * s.du, v += 4 * s.dv) {
    const __m128i us = _mm_add_epi32(_mm_set1_epi32(u), offU), vs = _mm_add_epi32(_mm_set1_epi32(v), offV);
    const __m128i at = _mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(us, 16), _mm_and_si128(vs, upper)), rowAndOne);
    const std::uint32_t* p[4] = {s.src + _mm_cvtsi128_si32(at), s.src + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 1)),
                                 s.src + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 2)),
                                 s.src + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 3))};
    const auto pairs = [&](int row, __m128i& left, __m128i& right) {
      const auto pair = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p[k] + row)); };
      const __m128i x01 = _mm_unpacklo_epi32(pair(0), pair(1)), x23 = _mm_unpacklo_epi32(pair(2), pair(3));
      left = _mm_unpacklo_epi64(x01, x23);
      right = _mm_unpackhi_epi64(x01, x23);
    };
    __m128i t00, t01, t10, t11;
    pairs(0, t00, t01);
    pairs(s.stride, t10, t11);
    // Four clear samples leave the frame as it is.
    const __m128i any = _mm_or_si128(_mm_or_si128(t00, t01), _mm_or_si128(t10, t11));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF) continue;
    const __m128i fx = _mm_and_si128(_mm_srli_epi32(us, 8), byte), fy = _mm_and_si128(_mm_srli_epi32(vs, 8), byte);
    const __m128i wx = Quad::both(fx), gx = Quad::both(_mm_sub_epi32(full, fx));
    const __m128i wy = Quad::both(fy), gy = Quad::both(_mm_sub_epi32(full, fy));
    const __m128i px = q.lerp(q.lerp(t00, t10, gy, wy), q.lerp(t01, t11, gy, wy), gx, wx);
    const __m128i a = _mm_srli_epi32(px, 24);
    auto* d = reinterpret_cast<__m128i*>(s.dst + i);
    const __m128i under = _mm_loadu_si128(d);
    const __m128i inv = Quad::both(_mm_sub_epi32(full, a));
    const __m128i rb = _mm_and_si128(_mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(under, q.low), inv), 8), q.low);
    const __m128i ag = _mm_and_si128(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(under, 8), q.low), inv), q.high);
    _mm_storeu_si128(d, _mm_add_epi32(px, _mm_add_epi32(rb, ag)));
  }
  spanPortable({s.src, s.stride, s.dst + i, s.count - i, u, v, s.du, s.dv});
}
#endif

void drawSpan(const Span& s, BlitPath path) {
#if defined(__SSE2__)
  if (path == BlitPath::Fastest) return spanSse2(s);
#endif
  (void)path;
  spanPortable(s);
}

// True when a 16.16 coordinate's two taps lie inside [0, size) bordered pixels.
inline bool inside(std::int64_t c, int size) { return c >= 0 && c < static_cast<std::int64_t>(size - 1) * kOne; }

}  // namespace

void affineBlit(const SDL_Surface& picture, SDL_Surface& frame, const Affine2& pictureToFrame, const PixelBox& clip,
                BlitPath path) {
  // Frame → picture in double: a, b, c, d as in Affine2 (x' = a x + c y + tx).
  const double fa = pictureToFrame.a, fb = pictureToFrame.b, fc = pictureToFrame.c, fd = pictureToFrame.d;
  const double det = fa * fd - fb * fc;
  if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return;
  const double ia = fd / det, ib = -fb / det, ic = -fc / det, id = fa / det;
  const double itx = -(ia * pictureToFrame.tx + ic * pictureToFrame.ty);
  const double ity = -(ib * pictureToFrame.tx + id * pictureToFrame.ty);
  // Sampling a frame pixel's centre (x + ½, y + ½): the top-left tap of the
  // bordered picture sits at the picture point + ½ (border 1, centres at ½).
  const double du = ia, dv = ib;
  const double fixedDu = std::round(du * kOne), fixedDv = std::round(dv * kOne);
  if (std::fabs(fixedDu) > 1e9 || std::fabs(fixedDv) > 1e9) return;
  const std::int32_t stepU = static_cast<std::int32_t>(fixedDu), stepV = static_cast<std::int32_t>(fixedDv);
  const int bw = picture.w, bh = picture.h;
  if (bw < 2 || bh < 2 || bw > 32000 || bh > 32000) return;  // 16.16 holds coordinates below 32768
  const auto* src = static_cast<const std::uint32_t*>(picture.pixels);
  const int stride = picture.pitch / 4;
  const PixelBox box = cut(clip, {0, 0, frame.w, frame.h});
  for (int y = box.y0; y < box.y1; ++y) {
    const double cy = y + 0.5;
    // Sample at column x: (u0 + x du, v0 + x dv), in bordered pixels.
    const double u0 = ia * 0.5 + ic * cy + itx + 0.5, v0 = ib * 0.5 + id * cy + ity + 0.5;
    double lo = box.x0, hi = box.x1 - 1;
    const auto limit = [&](double start, double step, int size) {
      const double top = size - 1;
      if (std::fabs(step) < 1e-12) {
        if (start < 0 || start >= top) hi = lo - 1;
        return;
      }
      double a = (0 - start) / step, b = (top - start) / step;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, std::ceil(a) - 1);
      hi = std::min(hi, std::floor(b) + 1);
    };
    limit(u0, du, bw);
    limit(v0, dv, bh);
    if (hi < lo) continue;
    int xs = static_cast<int>(std::max<double>(lo, box.x0)), xe = static_cast<int>(std::min<double>(hi, box.x1 - 1));
    if (xe < xs) continue;
    // The fixed-point run from xs; its ends are moved in until both ends hold
    // (the coordinates are linear in x, so every pixel between them holds).
    const std::int64_t baseU = std::llround((u0 + xs * du) * kOne), baseV = std::llround((v0 + xs * dv) * kOne);
    const int base = xs;
    const auto holds = [&](int x) {
      return inside(baseU + std::int64_t(x - base) * stepU, bw) && inside(baseV + std::int64_t(x - base) * stepV, bh);
    };
    while (xs <= xe && !holds(xs)) ++xs;
    while (xe >= xs && !holds(xe)) --xe;
    if (xe < xs) continue;
    drawSpan(
        {src, stride, reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame.pixels) + y * frame.pitch) + xs,
         xe - xs + 1, static_cast<std::int32_t>(baseU + std::int64_t(xs - base) * stepU),
         static_cast<std::int32_t>(baseV + std::int64_t(xs - base) * stepV), stepU, stepV},
        path);
  }
}

}  // namespace quilmera::platform

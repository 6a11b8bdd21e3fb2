// Masked copies: one pass over the picture, the mask read row by row.
#include "platform/engine/render/masked_pixels.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace quilmera::platform {

namespace {

// Weights premultiplied pixels by a mask's alpha, with picture and mask both placed in frame
// coordinates. maskCoverage() answers for a single frame pixel; maskedCopy() applies the same rule
// to a whole picture, finding the mask's row and column span first so that the inner loop needs
// few tests. Pixels are read as 32-bit words with alpha in the top byte.
const std::uint32_t* row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
}

// A premultiplied pixel weighted by k (0..255).
std::uint32_t weigh(std::uint32_t p, std::uint32_t k) {
  if (k == 255) return p;
  if (k == 0) return 0;
  // Two channels are scaled at once, the gap between them taking the carry. Using k + 1 lets a
  // shift stand in for division: 200 at k = 128 gives 200 * 129 >> 8 = 100.
  const std::uint32_t rb = ((p & 0x00FF00FFu) * (k + 1) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * (k + 1)) & 0xFF00FF00u;
  return ag | rb;
}

}  // namespace

std::uint32_t maskCoverage(const MaskPlacement& mask, int frameX, int frameY) {
  const SDL_Surface* m = mask.coverage;
  const int mx = frameX - mask.x, my = frameY - mask.y;
  const std::uint32_t inside = m && mx >= 0 && my >= 0 && mx < m->w && my < m->h ? row(m, my)[mx] >> 24 : 0;
  return mask.inverted ? 255 - inside : inside;
}

// The caller owns the returned surface; `src` is left unchanged.
SDL_Surface* maskedCopy(SDL_Surface* src, int x, int y, const MaskPlacement& mask) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const SDL_Surface* m = mask.coverage;
  const std::uint32_t outside = mask.inverted ? 255 : 0;
  // The columns of the picture the mask spans; outside them every pixel gets `outside`.
  const int c0 = m ? std::clamp(mask.x - x, 0, src->w) : src->w;
  // With x = 10, a picture 50 wide and a mask 20 wide at 30, columns 20 to 39 are masked. The
  // lower bound c0 keeps the span from turning negative when the two do not overlap.
  const int c1 = m ? std::clamp(mask.x + m->w - x, c0, src->w) : src->w;
  for (int r = 0; r < src->h; ++r) {
    const std::uint32_t* s = row(src, r);
    auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + r * out->pitch);
    const int my = y + r - mask.y;
    const std::uint32_t* mr = m && my >= 0 && my < m->h ? row(m, my) : nullptr;
    for (int c = 0; c < src->w; ++c) {
      std::uint32_t k = outside;
      if (mr && c >= c0 && c < c1) {
        const std::uint32_t inside = mr[x + c - mask.x] >> 24;
        k = mask.inverted ? 255 - inside : inside;
      }
      d[c] = weigh(s[c], k);
    }
  }
  return out;
}

}  // namespace quilmera::platform

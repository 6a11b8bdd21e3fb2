// Shrinking text to its box: a search over sizes, measured by laying it out.
#include "platform/engine/text_fit.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/text_raster.h"

namespace quilmera::platform {

namespace {

// Past this many remembered fits the memory starts again (texts typed one
// character at a time each leave an entry).
constexpr std::size_t kMaxFits = 4096;

bool fits(TextRaster& raster, const std::string& text, bool bold, bool wrap, int px, int boxW, int boxH) {
  SDL_Surface* s = raster.render(text, px, bold, HAlign::Left, wrap ? boxW : 0);
  if (!s) return true;
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  return w <= boxW + 1 && h <= std::max(boxH, raster.lineHeight(px, bold)) + 1;
}

}  // namespace

int TextFitter::floorSize(int pixelSize) {
  return std::max(1, static_cast<int>(std::lround(pixelSize * kMinFitShare)));
}

TextFit TextFitter::fit(TextRaster& raster, const std::string& text, bool bold, bool wrap, int pixelSize, int boxW,
                        int boxH) {
  if (text.empty() || boxW <= 0 || boxH <= 0) return {pixelSize, false};
  std::string key = std::to_string(pixelSize) + '|' + std::to_string(boxW) + 'x' + std::to_string(boxH) + '|' +
                    (bold ? 'b' : 'r') + (wrap ? 'w' : 'n') + '|' + text;
  if (auto it = fits_.find(key); it != fits_.end()) return it->second;
  TextFit result{pixelSize, false};
  if (!fits(raster, text, bold, wrap, pixelSize, boxW, boxH)) {
    const int floor = floorSize(pixelSize);
    if (!fits(raster, text, bold, wrap, floor, boxW, boxH)) {
      result = {floor, true};
    } else {
      // The largest size that fits: fits at lo, not at hi.
      int lo = floor, hi = pixelSize;
      while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (fits(raster, text, bold, wrap, mid, boxW, boxH) ? lo : hi) = mid;
      }
      result = {lo, false};
    }
  }
  if (fits_.size() >= kMaxFits) fits_.clear();
  fits_.emplace(std::move(key), result);
  return result;
}

}  // namespace quilmera::platform

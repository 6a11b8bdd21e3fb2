// Shrinking text to its box: a search over sizes, measured by laying out
// only what can show at each size.
#include "platform/engine/render/text_fit.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/render/text_raster.h"

namespace quilmera::platform {

namespace {

// Past this many remembered fits the memory starts again (texts typed one
// character at a time each leave an entry).
constexpr std::size_t kMaxFits = 4096;

// Whether `shown` (all of the text) fits the box at size px. The surface is
// capped just past the box, so an overflowing text costs no more to raster.
bool fits(TextRaster& raster, const std::string& shown, bool bold, bool wrap, int px, int boxW, int boxH) {
  const int lh = raster.lineHeight(px, bold);
  const int mostH = std::max(boxH, lh) + 1;
  SDL_Surface* s = raster.render(shown, px, bold, HAlign::Left, wrap ? boxW : 0, boxW + 2, mostH + lh + 2);
  if (!s) return true;
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  return w <= boxW + 1 && h <= mostH;
}

}  // namespace

int TextFitter::floorSize(int pixelSize) {
  return std::max(1, static_cast<int>(std::lround(pixelSize * kMinFitShare)));
}

TextFit TextFitter::fit(TextRaster& raster, const std::function<std::string(int)>& shownAt, bool bold, bool wrap,
                        int pixelSize, int boxW, int boxH) {
  const int floor = floorSize(pixelSize);
  std::string atFloor = shownAt(floor);
  if (atFloor.empty() || boxW <= 0 || boxH <= 0) return {pixelSize, false};
  std::string key = std::to_string(pixelSize) + '|' + std::to_string(boxW) + 'x' + std::to_string(boxH) + '|' +
                    (bold ? 'b' : 'r') + (wrap ? 'w' : 'n') + '|' + atFloor;
  if (auto it = fits_.find(key); it != fits_.end()) return it->second;
  // At a larger size less of the text can show: when that cuts it, the text
  // runs past the box there without laying anything out.
  // Above the floor a size fits only when no word is split across lines:
  // a button's one long word is set smaller rather than broken.
  auto fitsAt = [&](int px) {
    if (px == floor) return fits(raster, atFloor, bold, wrap, px, boxW, boxH);
    const std::string shown = shownAt(px);
    return shown.size() >= atFloor.size() && fits(raster, shown, bold, wrap, px, boxW, boxH) &&
           !(wrap && raster.breaksInsideWords(shown, px, bold, boxW));
  };
  TextFit result{pixelSize, false};
  if (!fitsAt(pixelSize)) {
    if (!fitsAt(floor)) {
      result = {floor, true};
    } else {
      // The largest size that fits: fits at lo, not at hi.
      int lo = floor, hi = pixelSize;
      while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (fitsAt(mid) ? lo : hi) = mid;
      }
      result = {lo, false};
    }
  }
  if (fits_.size() >= kMaxFits) fits_.clear();
  fits_.emplace(std::move(key), result);
  return result;
}

}  // namespace quilmera::platform

// Text that fits its box: a label or text field whose text would run past its
// rect is set smaller, a step at a time, until it fits: wrapped text until
// its lines fit the rect's height with no word split across lines, unwrapped
// text until it fits the width. It
// never goes below a floor share of its size; text that does not fit even
// then is cut at the rect. A single line taller than its rect is left as the
// scene sets it (its glyphs fit; only the line's spacing does not).
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/render/label.h"

namespace quilmera::platform {

class TextRaster;

// The smallest size text is shrunk to, as a share of the size it asks for.
inline constexpr float kMinFitShare = 0.4f;

struct TextFit {
  int pixelSize = 0;
  bool cut = false;  // even the floor size runs past the rect: draw clipped to it
};

class TextFitter {
 public:
  // The size to draw a text at (asked for: `pixelSize`) in a box of
  // boxW × boxH pixels, wrapped at boxW when `wrap`. `shownAt(size)` gives
  // the part of the text that can show at a size (shown_text.h), so a huge
  // text costs what shows. Remembered per text, style and box, so an
  // unchanged label costs a lookup.
  TextFit fit(TextRaster& raster, const std::function<std::string(int)>& shownAt, bool bold, bool wrap, int pixelSize,
              int boxW, int boxH);
  void clear() { fits_.clear(); }
  // The floor size for text asked at `pixelSize`.
  static int floorSize(int pixelSize);

 private:
  std::unordered_map<std::string, TextFit> fits_;
};

}  // namespace quilmera::platform

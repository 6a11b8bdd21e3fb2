// Text fitting, laid out with the fonts and wrapping the text is drawn with
// (a few short layouts per change of the text).
#include "editor/fitted_text.h"

#include <SDL.h>

#include "platform/engine/text_raster.h"

namespace quilmera::editor {

namespace {

// Made on first use and kept for the program's life: laying out needs the
// font set, which is loaded once.
platform::TextRaster& raster() {
  static auto* r = new platform::TextRaster();
  return *r;
}

// Height of the text wrapped to `width` at `size`.
int wrappedHeight(const std::string& text, float size, float width, bool bold) {
  SDL_Surface* s = raster().render(text, static_cast<int>(size), bold, platform::HAlign::Centre,
                                   static_cast<int>(width));
  if (s == nullptr) return 0;
  const int h = s->h;
  SDL_FreeSurface(s);
  return h;
}

}  // namespace

float fittedTextSize(const std::string& text, platform::Vec2 box, std::span<const float> sizes, bool bold) {
  if (sizes.empty()) return 0;
  // Most texts are one line that fits at the first size: measuring it is
  // cheaper than laying it out wrapped.
  const int first = static_cast<int>(sizes.front());
  if (text.find('\n') == std::string::npos && raster().measure(text, first, bold) <= box.x &&
      raster().lineHeight(first, bold) <= box.y)
    return sizes.front();
  for (float size : sizes)
    if (wrappedHeight(text, size, box.x, bold) <= box.y) return size;
  return sizes.back();
}

}  // namespace quilmera::editor

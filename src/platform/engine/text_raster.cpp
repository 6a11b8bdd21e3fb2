// Text rendering through SDL2_ttf with the DejaVu Sans faces.
#include "platform/engine/text_raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/system/log.h"

namespace quilmera::platform {

namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

TextRaster::TextRaster() {
  if (!TTF_WasInit()) TTF_Init();
}

TextRaster::~TextRaster() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextRaster::font(int pixelSize, bool bold) {
  // Clamping before the lookup makes out-of-range sizes share an entry: 1500 finds the font opened
  // for 1000, and 0 the one for 1.
  pixelSize = std::max(1, std::min(pixelSize, 1000));
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, pixelSize);
  if (!f && !warned_) {
    warned_ = true;
    log(std::string("Font unavailable, labels stay empty: ") + TTF_GetError());
  }
  // A failed open is stored as null, so the same size and weight is not tried again and later
  // calls return null from the map.
  fonts_[key] = f;
  return f;
}

SDL_Surface* TextRaster::render(const std::string& text, int pixelSize, bool bold, HAlign align, int wrapWidth) {
  if (text.empty()) return nullptr;
  TTF_Font* f = font(pixelSize, bold);
  if (!f) return nullptr;
  // Alignment is state of the cached font, which calls with another alignment share, so it is set
  // before each render.
  TTF_SetFontWrappedAlign(f, align == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                             : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_CENTER);
  // A negative wrapWidth would turn into a huge Uint32, so it counts as 0.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(0, wrapWidth)));
  if (!s) return nullptr;
  // The caller owns the surface returned. Conversion makes a new one, so the source is freed here,
  // and a failed conversion gives null.
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

int TextRaster::measure(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  int w = 0, h = 0;
  if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

int TextRaster::lineHeight(int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  return f ? TTF_FontLineSkip(f) : pixelSize;
}

}  // namespace quilmera::platform

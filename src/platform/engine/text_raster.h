// TextRaster: renders text with DejaVu Sans (SDL2_ttf) into ARGB surfaces,
// keeping one open font per pixel size and weight.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/engine/label.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace quilmera::platform {

class TextRaster {
 public:
  TextRaster();
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;
  // White-on-transparent text (caller tints); wrapWidth 0 breaks only at newlines.
  // Null for empty text or when the font cannot be opened.
  SDL_Surface* render(const std::string& text, int pixelSize, bool bold, HAlign align, int wrapWidth);
  // Width in pixels of text at that size.
  int measure(const std::string& text, int pixelSize, bool bold);
  int lineHeight(int pixelSize, bool bold);

 private:
  TTF_Font* font(int pixelSize, bool bold);
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool warned_ = false;
};

}  // namespace quilmera::platform

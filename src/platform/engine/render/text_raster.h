// TextRaster: renders text with Pango on cairo into ARGB surfaces. Fonts are
// found through fontconfig by family, with a fallback chain: a rounded face
// first, then faces that cover Japanese kana and kanji, Hangul and Chinese,
// then faces for the other scripts and any installed face, so a typed name
// in any script shows as far as the machine's fonts allow (Pango picks a
// font per character). Emoji keep their own colours whatever the text's tint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/label.h"

struct SDL_Surface;

namespace quilmera::platform {

// cairo's limit on an image surface's side.
inline constexpr int kMaxTextSurfaceSide = 32767;

// The family list tried in order for each character.
// Emoji are not named: Pango asks fontconfig for a colour face for them
// itself, and a colour face in the list would take digits too.
inline constexpr const char* kTextFamilies =
    "Quicksand,M PLUS 1,M PLUS 2,Noto Sans CJK JP,NanumSquareRound,NanumGothic,WenQuanYi Micro Hei,DejaVu Sans,"
    "Lohit Devanagari,Loma,sans-serif";

class TextRaster {
 public:
  TextRaster();
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;
  // White-on-transparent text (caller tints); wrapWidth 0 breaks only at
  // newlines. The surface is at most maxWidth × maxHeight: wrapped text that
  // runs past maxHeight ends in an ellipsis, a wider line keeps the part its
  // alignment shows. The text must be valid UTF-8 (shown_text.h makes it so).
  // Null for empty text or when no surface can be made.
  SDL_Surface* render(const std::string& text, int pixelSize, bool bold, HAlign align, int wrapWidth,
                      int maxWidth = kMaxTextSurfaceSide, int maxHeight = kMaxTextSurfaceSide);
  // The same text in its tint (r, g, b, a), premultiplied, the surface
  // render() makes: plain glyphs take the tint, colour glyphs (emoji) keep
  // their own colours and take only its alpha.
  SDL_Surface* renderInk(const std::string& text, const std::uint8_t tint[4], int pixelSize, bool bold, HAlign align,
                         int wrapWidth, int maxWidth = kMaxTextSurfaceSide, int maxHeight = kMaxTextSurfaceSide);
  // Where a caret before byte `index` of `text` stands in the surface that
  // render() makes with the same arguments: the laid-out place of that
  // character (its line, its alignment, the wrap), surface pixels.
  struct CaretPlace {
    int x = 0, top = 0, bottom = 0;
  };
  CaretPlace caret(const std::string& text, std::size_t index, int pixelSize, bool bold, HAlign align, int wrapWidth,
                   int maxWidth = kMaxTextSurfaceSide, int maxHeight = kMaxTextSurfaceSide);
  // Whether text wrapped at wrapWidth breaks a line inside a word (a word
  // wider than the line, split by character).
  bool breaksInsideWords(const std::string& text, int pixelSize, bool bold, int wrapWidth);
  // Width in pixels of text at that size (of its first 4096 characters).
  int measure(const std::string& text, int pixelSize, bool bold);
  // Cached per size and weight.
  int lineHeight(int pixelSize, bool bold);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quilmera::platform

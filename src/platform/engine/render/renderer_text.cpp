// Text in the frame: laid out to fit its rect, tinted and cached; text
// fields with their placeholder and caret.
#include "platform/engine/render/renderer_impl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/pixel_kernels.h"
#include "platform/engine/render/shown_text.h"

namespace quilmera::platform {

namespace {

// The box of a text surface's pixels more than faintly inked, placed at (x, y):
// line spacing and the edges' antialiasing are not the text.
PixelBox inked(const SDL_Surface& s, int x, int y) {
  constexpr std::uint32_t kFaint = 64;
  PixelBox box{s.w, s.h, 0, 0};
  for (int r = 0; r < s.h; ++r) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + r * s.pitch);
    for (int c = 0; c < s.w; ++c)
      if ((p[c] >> 24) > kFaint)
        box = {std::min(box.x0, c), std::min(box.y0, r), std::max(box.x1, c + 1), std::max(box.y1, r + 1)};
  }
  if (box.empty()) return {};
  return {x + box.x0, y + box.y0, x + box.x1, y + box.y1};
}

}  // namespace

TextRaster& Renderer::Impl::text() {
  if (!raster) raster = std::make_unique<TextRaster>();
  return *raster;
}

SDL_Surface* Renderer::Impl::preparedText(const std::string& str, const TextStyle& st, Colour colour, int px, int wrap,
                                          const PixelBox& most, SurfacePtr& scratch) {
  const std::string key = std::to_string(px) + '|' + std::to_string(wrap) + '|' + std::to_string(most.x1) + ',' +
                          std::to_string(most.y1) + '|' + (st.bold ? 'b' : 'r') +
                          std::to_string(static_cast<int>(st.hAlign)) + '|' + std::to_string(to8(colour.r)) + ',' +
                          std::to_string(to8(colour.g)) + ',' + std::to_string(to8(colour.b)) + ',' +
                          std::to_string(to8(colour.a)) + '|' + str;
  if (owner->useCaches) {
    if (SDL_Surface* hit = texts.find(key)) {
      ++owner->stats_.cacheHits;
      return hit;
    }
  }
  ++owner->stats_.cacheMisses;
  const std::uint8_t tint[4] = {to8(colour.r), to8(colour.g), to8(colour.b), to8(colour.a)};
  SurfacePtr out(text().renderInk(str, tint, px, st.bold, st.hAlign, wrap, most.x1, most.y1));
  if (!out) return nullptr;
  if (!owner->useCaches || surfaceBytes(*out) > texts.budget()) {
    scratch = std::move(out);
    return scratch.get();
  }
  return texts.put(key, std::move(out), keep);
}

PixelBox Renderer::Impl::drawText(const std::string& str, const TextStyle& st, Colour colour, const Affine2& m,
                                  const RectF& rect, PixelBox clip, TextPlacement* placed) {
  const float pad = std::min({st.padding, rect.w / 2, rect.h / 2});
  const PixelBox box = toBox(m.bounds({rect.x + pad, rect.y + pad, rect.w - 2 * pad, rect.h - 2 * pad}));
  const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  const int asked = std::max(1, static_cast<int>(std::lround(st.size * scale)));
  const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
  const int wrap = st.wrap ? std::max(1, bw) : 0;
  // Only what can show is laid out: text placed over the box is seen at
  // most across the box and the clip beside it, and no glyph is narrower
  // than a tenth of the size.
  auto shownAt = [&](int size) {
    const int mostWidth = std::max(1, bw) + std::max(0, clip.x1 - clip.x0);
    const int mostHeight = std::max(1, bh) + std::max(0, clip.y1 - clip.y0);
    const int lines = mostHeight / std::max(1, text().lineHeight(size, st.bold)) + 1;
    const std::size_t narrowest = static_cast<std::size_t>(std::max(1, size / 10));
    return shownText(str, {.lines = static_cast<std::size_t>(lines),
                           .perLine = static_cast<std::size_t>(st.wrap ? wrap : mostWidth) / narrowest + 1,
                           .wrapped = st.wrap});
  };
  // Text under half a pixel tall (an object scaled to nothing, as a popup
  // before it grows) shows nothing; the smallest font would draw specks.
  if (!str.empty() && st.size * scale < 0.5f) return {box.x0, box.y0, box.x0, box.y1};
  int px = asked;
  bool wasCut = false;
  if (!str.empty()) {
    const TextFit fitted = fitter.fit(text(), shownAt, st.bold, st.wrap, asked, std::max(1, bw), std::max(1, bh));
    px = fitted.pixelSize;
    wasCut = fitted.cut;
    if (fitted.cut) clip = cut(clip, box);
  }
  const int mostWidth = std::max(1, bw) + std::max(0, clip.x1 - clip.x0);
  const int mostHeight = std::max(1, bh) + std::max(0, clip.y1 - clip.y0);
  if (placed) *placed = {{}, asked, px, wrap, mostWidth, mostHeight, box, wasCut};
  const int lh = std::max(1, text().lineHeight(px, st.bold));
  if (str.empty()) {
    const int y = st.vAlign == VAlign::Top      ? box.y0
                  : st.vAlign == VAlign::Bottom ? box.y1 - lh
                                                : (box.y0 + box.y1 - lh) / 2;
    const int x = st.hAlign == HAlign::Left ? box.x0 : st.hAlign == HAlign::Right ? box.x1 : (box.x0 + box.x1) / 2;
    return {x, y, x, y + lh};
  }
  const std::string shown = shownAt(px);
  SurfacePtr scratch;
  SDL_Surface* s = preparedText(shown, st, colour, px, wrap, {0, 0, mostWidth, mostHeight}, scratch);
  if (placed) placed->shown = shown;
  if (!s) return {box.x0, box.y0, box.x0, box.y1};
  const int x = st.hAlign == HAlign::Left    ? box.x0
                : st.hAlign == HAlign::Right ? box.x1 - s->w
                                             : box.x0 + (bw - s->w) / 2;
  const int y = st.vAlign == VAlign::Top      ? box.y0
                : st.vAlign == VAlign::Bottom ? box.y1 - s->h
                                              : box.y0 + (bh - s->h) / 2;
  if (placed && owner->notesLayout) placed->ink = inked(*s, x, y);
  emitBlit(s, x, y, clip, std::move(scratch));
  return {x, y, x + s->w, y + s->h};
}

namespace {

// Byte offset of code point n of valid UTF-8 (its end when shorter).
std::size_t byteOfCharacter(const std::string& s, int n) {
  std::size_t i = 0;
  for (int k = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && k++ == n) return i;
  return s.size();
}

int characters(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void Renderer::Impl::drawField(const FieldLook& in, const Affine2& m, const RectF& rect, const PixelBox& clip) {
  TextStyle st = in.style;
  // An input method's composition shows at the caret, the caret after it.
  std::string composed = in.text;
  if (in.focused && !in.preedit.empty()) composed.insert(byteOfCharacter(composed, in.caret), in.preedit);
  const int preeditLength = in.focused ? characters(in.preedit) : 0;
  const bool empty = composed.empty();
  Colour c = st.colour;
  if (empty) c.a *= 0.5f;  // the placeholder is greyed
  TextPlacement placed;
  const PixelBox drawn = drawText(empty ? in.placeholder : composed, st, c, m, rect, clip, &placed);
  if (!in.focused) return;
  const int px = placed.pixelSize;
  // Where the layout puts character n: its line, with the line's alignment
  // and the size the text was fitted to.
  auto place = [&](int n) {
    const std::size_t index = byteOfCharacter(placed.shown, n);
    TextRaster::CaretPlace at =
        text().caret(placed.shown, index, px, st.bold, st.hAlign, placed.wrap, placed.mostWidth, placed.mostHeight);
    at.x += drawn.x0;
    at.top += drawn.y0;
    at.bottom += drawn.y0;
    return at;
  };
  int x = 0, top = drawn.y0, bottom = drawn.y0 + text().lineHeight(px, st.bold);
  if (empty) {
    // Where the first typed character goes.
    const PixelBox& b = placed.box;
    x = st.hAlign == HAlign::Left ? b.x0 : st.hAlign == HAlign::Right ? b.x1 : (b.x0 + b.x1) / 2;
  } else {
    const TextRaster::CaretPlace at = place(in.caret + preeditLength);
    x = at.x;
    top = at.top;
    bottom = at.bottom;
  }
  const std::uint32_t argb =
      0xFF000000u | (std::uint32_t(to8(st.colour.r)) << 16) | (std::uint32_t(to8(st.colour.g)) << 8) | to8(st.colour.b);
  const int thin = std::max(1, px / 16);
  if (preeditLength > 0) {
    // The composition underlined, on the line where it starts.
    const TextRaster::CaretPlace from = place(in.caret);
    const int to = from.top == top ? x : drawn.x1;
    emitFill(cut({std::min(from.x, to), from.bottom - thin, std::max(from.x, to), from.bottom}, clip), argb);
  }
  const PixelBox bar{x, top, x + thin, bottom};
  caret = bar;
  emitFill(cut(bar, clip), argb);
}

}  // namespace quilmera::platform

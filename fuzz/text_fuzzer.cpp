// Feeds arbitrary bytes to the label text layout: the cut to what can show
// and the Pango layout and raster of the cut. The first four bytes choose the
// box (width, height), the size and the wrap and alignment; the rest is the
// text. The cut must be valid UTF-8 within its limits and the surface within
// its bounds; a crash, a hang or a leak is a finding.
#include <SDL2/SDL.h>
#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/render/shown_text.h"
#include "platform/engine/render/text_raster.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "text layout: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quilmera::platform;
  static TextRaster raster;
  if (size < 4) return 0;
  const int width = 8 + data[0] * 2, height = 8 + data[1] * 2;
  const int px = 4 + data[2] % 60;
  const bool wrap = data[3] & 1;
  const HAlign align = static_cast<HAlign>((data[3] >> 1) % 3);
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

  const int lines = height / std::max(1, raster.lineHeight(px, false)) + 1;
  const ShownTextLimits limits{.lines = static_cast<std::size_t>(lines),
                               .perLine = static_cast<std::size_t>(width / std::max(1, px / 10) + 1),
                               .wrapped = wrap};
  const std::string shown = shownText(text, limits);
  require(g_utf8_validate(shown.data(), static_cast<gssize>(shown.size()), nullptr), "the cut is not valid UTF-8");
  require(shown.size() <= 4 * limits.lines * (limits.perLine + 1), "the cut keeps more than its limits");
  require(shown.size() <= 4 * limits.total, "the cut keeps more than its total");

  SDL_Surface* s = raster.render(shown, px, data[3] & 8, align, wrap ? width : 0, width, height);
  if (s) {
    require(s->w <= width && s->h <= height, "the surface is larger than its bounds");
    SDL_FreeSurface(s);
  }
  return 0;
}

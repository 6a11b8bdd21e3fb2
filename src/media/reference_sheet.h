// The reference sheet of a character, the page people make by hand for
// their original characters: the full figure, a close-up of the face at 2×
// the reference size, the name, the bio's fields, and a swatch with its hex
// code for every tinted part. One PNG, laid out on a fixed page.
#pragma once

#include <vector>

#include "media/figure_layers.h"
#include "platform/engine/render/bitmap.h"
#include "platform/system/result.h"
#include "records/personaje.h"

namespace quilmera::media {

// The page and where its parts lie on it (pixels, from the top-left).
inline constexpr int kSheetWidth = 2200, kSheetHeight = 1700;
struct SheetBox {
  int x, y, w, h;
};
inline constexpr SheetBox kSheetFigure{60, 60, 760, 1580};
inline constexpr SheetBox kSheetFace{880, 60, 720, 720};   // the face at 2x
inline constexpr SheetBox kSheetText{1640, 60, 500, 720};  // name and bio
inline constexpr SheetBox kSheetSwatches{880, 840, 1260, 800};
inline constexpr int kSwatchSide = 90, kSwatchColumns = 3, kSwatchRow = 110;

// A tinted part: worn, with a tint other than plain white.
struct Swatch {
  std::string category;
  platform::Colour colour;
};
std::vector<Swatch> tintedParts(const std::vector<FigureLayer>& layers);
// "#RRGGBB" of a colour, 8 bits a channel as the screen shows it.
std::string hexCode(platform::Colour c);

Result<platform::Bitmap> drawReferenceSheet(const std::vector<FigureLayer>& layers, const Personaje& character);

}  // namespace quilmera::media

// Draws a figure's layers (figure_layers.h) at any multiple of the reference
// size, from the parts' vector art (art/part_art.h), so a 4× picture is as
// sharp as a 1× one. Each part is tinted (multiplied, alpha included) and
// cut by its mask the way the screen draws it, over transparency.
#pragma once

#include <vector>

#include "media/figure_layers.h"
#include "platform/engine/render/bitmap.h"
#include "platform/system/result.h"

namespace quilmera::media {

// A picture of a figure on the scaled reference screen: its pixels (plain
// RGBA) and where its top-left corner lies there.
struct DrawnFigure {
  platform::Bitmap pixels;
  int x = 0, y = 0;
};

// The layers drawn together at `scale` × the reference size, cropped to what
// they draw plus `margin` reference pixels on each side. Fails when nothing
// is drawn or the picture would pass kMaxPicturePixels.
Result<DrawnFigure> drawFigure(const std::vector<FigureLayer>& layers, double scale, double margin);

// Every layer drawn at `scale` on a transparent picture of `width` × `height`
// whose top-left corner lies at (x, y) of the scaled reference screen.
platform::Bitmap drawFigureArea(const std::vector<FigureLayer>& layers, double scale, int x, int y, int width,
                                int height);

// One layer alone on a transparent picture of `width` × `height` whose
// top-left corner lies at (x, y) of the scaled reference screen.
platform::Bitmap drawLayerAlone(const FigureLayer& layer, double scale, int x, int y, int width, int height);

}  // namespace quilmera::media

// OpenRaster files (.ora) of a figure, for painting programs: a zip whose
// first entry, stored, is "mimetype" holding "image/openraster", then
// stack.xml, one transparent PNG per worn part under data/ (cropped to what
// the part draws and placed where it lies), Thumbnails/thumbnail.png (at
// most 256 pixels a side) and mergedimage.png (every layer together). Layers
// are named after their category; stack.xml lists the topmost first, as the
// format asks, so read bottom up they are in drawing order.
#pragma once

#include <cstddef>
#include <vector>

#include "media/figure_layers.h"
#include "platform/system/result.h"

namespace quilmera::media {

// The scale of the layers: twice the reference size, room to paint over.
inline constexpr double kLayersScale = 2;

Result<std::vector<std::byte>> openRasterBytes(const std::vector<FigureLayer>& layers);

}  // namespace quilmera::media

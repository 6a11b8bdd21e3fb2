// Icons decoded at the size they are shown: TurboJPEG scales while it
// decodes (by 1/2, 1/4 or 1/8), which costs a fraction of a full decode.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/bitmap_scaling.h"
#include "platform/system/result.h"

namespace quilmera::media {

// The size decodeJpgForSide gives these bytes, read from their header alone;
// fails on bytes that are no JPG or end before the JPG's end marker (a
// truncated file).
Result<platform::PixelSize> jpgSizeForSide(const std::vector<std::uint8_t>& bytes, int minSide);

// The picture in the JPG bytes, reduced by the largest of TurboJPEG's factors
// that still leaves it at least `minSide` pixels on its shorter side (whole
// when it is smaller already). Fails on bytes that are not a whole JPG.
Result<platform::Bitmap> decodeJpgForSide(const std::vector<std::uint8_t>& bytes, int minSide);

}  // namespace quilmera::media

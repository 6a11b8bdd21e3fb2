// PNG files with text chunks, through libpng: the exports carry the
// character's recipe and their place on the screen inside the picture, and
// a dropped or picked PNG is read for its recipe without decoding a pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/render/bitmap.h"
#include "platform/system/result.h"

namespace quilmera::media {

struct PngText {
  std::string keyword;  // 1 to 79 Latin-1 characters
  std::string text;     // UTF-8
};

// Where a picture's top-left corner lies on the screen it was drawn for
// (the PNG "oFFs" chunk, in pixels).
struct PngOffset {
  int x = 0, y = 0;
};

// PNG bytes of `bitmap` (RGBA, 8 bits a channel) with each text as a
// compressed international text chunk ahead of the pixels.
Result<std::vector<std::uint8_t>> encodePngWithText(const platform::Bitmap& bitmap, const std::vector<PngText>& texts,
                                                    std::optional<PngOffset> offset = std::nullopt);

// What a PNG holds ahead of its pixels: its size and text chunks. Fails on
// bytes that are not a PNG, a damaged header, a picture larger than
// kMaxPicturePixels, or a chunk ahead of the pixels whose check fails.
struct PngHeader {
  int width = 0, height = 0;
  std::vector<PngText> texts;
};
Result<PngHeader> readPngHeader(std::span<const std::uint8_t> bytes);

}  // namespace quilmera::media

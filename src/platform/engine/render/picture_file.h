// Picture files picked by the user: read, checked and decoded into a bitmap
// that fits a size limit. Everything about the file is outside input, so its
// size is read from the format's header and refused before decoding when it
// exceeds kMaxPicturePixels, and only formats whose header tells the size
// are decoded: PNG, JPG, BMP and WebP.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/bitmap_scaling.h"
#include "platform/system/result.h"

namespace quilmera::platform {

// Files larger than this are not read at all.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 256u * 1024 * 1024;

enum class PictureFormat { Png, Jpg, Bmp, Webp };

struct PictureHeader {
  PictureFormat format;
  PixelSize size;
};

// The format and declared size, or nothing when the bytes start like none of
// the readable formats or their header is cut short.
std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes);

// Decodes picture bytes scaled down (never up) so neither side exceeds
// `maxSide`; the error says why when they cannot be.
Result<Bitmap> decodePictureFitting(std::span<const std::uint8_t> bytes, int maxSide);

// The same from a file: a missing path, a directory, an empty or oversized
// file fail like undecodable bytes do.
Result<Bitmap> loadPictureFitting(const std::filesystem::path& path, int maxSide);

}  // namespace quilmera::platform

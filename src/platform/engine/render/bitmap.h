// Bitmap: plain RGBA pixels (8 bits a channel, rows top to bottom) with PNG
// and JPG (TurboJPEG, quality 75 by default) encoding and decoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/system/result.h"

namespace quilmera::platform {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, first row at the top

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }

  // RGB bytes (3 a pixel) in the same row order.
  std::vector<std::uint8_t> rgb() const;
  static Bitmap fromRgb(int w, int h, const std::vector<std::uint8_t>& rgb);
  // The same picture upside down (for y-from-bottom readers).
  Bitmap flippedVertically() const;
};

// The most pixels a picture may have to be decoded (8192 × 8192): larger
// headers are refused before any pixel memory is taken.
inline constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;

// A progressive JPG is decoded once per scan over its whole picture, so a
// file of thousands of tiny scans costs minutes however small it is. A JPG
// is decoded only within kMaxJpgScans scans and kMaxJpgScanPixels pixels
// counted over all its scans (16 scans of the largest picture; ordinary
// progressive files have about 10).
inline constexpr std::size_t kMaxJpgScans = 200;
inline constexpr long long kMaxJpgScanPixels = 16 * kMaxPicturePixels;
// How many scans the JPG bytes hold (start-of-scan markers).
std::size_t jpgScanCount(std::span<const std::uint8_t> bytes);
// Why a JPG of `pixels` pixels and `scans` scans is not decoded, or empty
// when it may be.
std::string jpgScanProblem(long long pixels, std::size_t scans);

// JPG bytes of the bitmap at the given quality; empty on failure.
std::vector<std::uint8_t> encodeJpg(const Bitmap& bitmap, int quality = 75);
// The same from 32-bit pixels as an ARGB8888 surface holds them (rows
// `pitch` bytes apart, top to bottom), read in place: the same bytes as
// encodeJpg of those pixels made opaque RGBA.
std::vector<std::uint8_t> encodeJpgArgb(const std::uint8_t* pixels, int width, int height, int pitch, int quality);
// Decodes JPG bytes; nullopt when they are not a readable JPG (a truncated or
// damaged one included), declare more than kMaxPicturePixels or pass the
// scan limits above.
std::optional<Bitmap> decodeJpg(const std::vector<std::uint8_t>& bytes);
// PNG bytes of the bitmap; empty on failure.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);
// Decodes any picture format SDL_image reads (PNG, JPG...); nullopt on failure.
std::optional<Bitmap> decodePicture(const std::vector<std::uint8_t>& bytes);
// Writes a PNG file whole (see writeFileAtomically); the old file stays on failure.
Status savePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace quilmera::platform

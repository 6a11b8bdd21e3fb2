// Feeds arbitrary bytes to the picture reader as a picked file would reach
// it: the header reader, then the fitted decode. Decoding may fail only with
// an error result; a decoded picture fits the asked side and the header's
// size; a JPG it decodes stays within the scan limits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/picture_file.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quilmera::platform;
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<PictureHeader> header = readPictureHeader(bytes);
  if (header && (header->size.width <= 0 || header->size.height <= 0)) fault("a header of no size was read");
  constexpr int kSide = 96;
  const quilmera::Result<Bitmap> picture = decodePictureFitting(bytes, kSide);
  if (!picture) return 0;
  if (!header) fault("bytes without a readable header decoded");
  if (picture->width <= 0 || picture->height <= 0 || picture->width > kSide || picture->height > kSide)
    fault("a decoded picture does not fit the asked side");
  if (picture->rgba.size() != static_cast<std::size_t>(picture->width) * picture->height * 4)
    fault("a decoded picture's pixels do not match its size");
  if (header->format == PictureFormat::Jpg && jpgScanCount(bytes) > kMaxJpgScans)
    fault("a JPG past the scan limit decoded");
  return 0;
}

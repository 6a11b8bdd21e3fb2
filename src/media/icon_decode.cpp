// Scaled JPG decoding through TurboJPEG.
#include "media/icon_decode.h"

#include <turbojpeg.h>
#include <algorithm>
#include <memory>

namespace quilmera::media {

namespace {

// The reductions tried, largest first.
constexpr int kDenominators[] = {8, 4, 2};
// Pictures beyond this many pixels are not decoded (a broken or hostile header).
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

using Decoder = std::unique_ptr<void, int (*)(tjhandle)>;

// The decoded size of the bytes' picture for `minSide`, from their header.
Result<platform::PixelSize> sizeFromHeader(tjhandle tj, const std::vector<std::uint8_t>& bytes, int minSide) {
  if (bytes.empty()) return fail("the icon file is empty");
  auto* data = const_cast<unsigned char*>(bytes.data());
  int w = 0, h = 0, sub = 0, space = 0;
  if (tjDecompressHeader3(tj, data, bytes.size(), &w, &h, &sub, &space) != 0 || w <= 0 || h <= 0)
    return fail("not a JPG picture");
  if (static_cast<long long>(w) * h > kMaxPixels) return fail("the picture is too large");
  for (int d : kDenominators) {
    const int sw = TJSCALED(w, (tjscalingfactor{1, d}));
    const int sh = TJSCALED(h, (tjscalingfactor{1, d}));
    if (std::min(sw, sh) >= minSide) return platform::PixelSize{sw, sh};
  }
  return platform::PixelSize{w, h};
}

}  // namespace

Result<platform::PixelSize> jpgSizeForSide(const std::vector<std::uint8_t>& bytes, int minSide) {
  Decoder tj(tjInitDecompress(), tjDestroy);
  if (!tj) return fail("the JPG decoder could not start");
  Result<platform::PixelSize> size = sizeFromHeader(tj.get(), bytes, minSide);
  if (!size) return size;
  // A whole JPG ends with its end-of-image marker; a cut one does not.
  if (bytes.size() < 4 || bytes[bytes.size() - 2] != 0xFF || bytes.back() != 0xD9)
    return fail("the JPG picture is damaged: it ends before its end marker");
  return size;
}

Result<platform::Bitmap> decodeJpgForSide(const std::vector<std::uint8_t>& bytes, int minSide) {
  Decoder tj(tjInitDecompress(), tjDestroy);
  if (!tj) return fail("the JPG decoder could not start");
  const Result<platform::PixelSize> size = sizeFromHeader(tj.get(), bytes, minSide);
  if (!size) return fail(size.error());
  platform::Bitmap out(size->width, size->height);
  // A truncated file decodes with a warning and a partly grey picture: refused.
  if (tjDecompress2(tj.get(), const_cast<unsigned char*>(bytes.data()), bytes.size(), out.rgba.data(), size->width, 0,
                    size->height, TJPF_RGBA, TJFLAG_FASTDCT) != 0)
    return fail(std::string("the JPG picture is damaged: ") + tjGetErrorStr2(tj.get()));
  return out;
}

}  // namespace quilmera::media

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

}  // namespace

Result<platform::Bitmap> decodeJpgForSide(const std::vector<std::uint8_t>& bytes, int minSide) {
  if (bytes.empty()) return fail("the icon file is empty");
  std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
  if (!tj) return fail("the JPG decoder could not start");
  auto* data = const_cast<unsigned char*>(bytes.data());
  int w = 0, h = 0, sub = 0, space = 0;
  if (tjDecompressHeader3(tj.get(), data, bytes.size(), &w, &h, &sub, &space) != 0 || w <= 0 || h <= 0)
    return fail("not a JPG picture");
  if (static_cast<long long>(w) * h > kMaxPixels) return fail("the picture is too large");
  int outW = w, outH = h;
  for (int d : kDenominators) {
    const int sw = TJSCALED(w, (tjscalingfactor{1, d}));
    const int sh = TJSCALED(h, (tjscalingfactor{1, d}));
    if (std::min(sw, sh) >= minSide) {
      outW = sw;
      outH = sh;
      break;
    }
  }
  platform::Bitmap out(outW, outH);
  // A truncated file decodes with a warning and a partly grey picture: refused.
  if (tjDecompress2(tj.get(), data, bytes.size(), out.rgba.data(), outW, 0, outH, TJPF_RGBA, TJFLAG_FASTDCT) != 0)
    return fail(std::string("the JPG picture is damaged: ") + tjGetErrorStr2(tj.get()));
  return out;
}

}  // namespace quilmera::media

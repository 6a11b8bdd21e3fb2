// Bitmap conversions and picture codecs: TurboJPEG for JPG, SDL_image for PNG.
#include "platform/engine/render/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <turbojpeg.h>

#include <cstring>

#include "platform/system/atomic_file.h"
#include "platform/system/log.h"

namespace quilmera::platform {

std::vector<std::uint8_t> Bitmap::rgb() const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i)
    std::memcpy(&out[i * 3], &rgba[i * 4], 3);
  return out;
}

Bitmap Bitmap::fromRgb(int w, int h, const std::vector<std::uint8_t>& rgb) {
  Bitmap b(w, h);
  // Bytes are read only as whole triples: 7 bytes fill two pixels, the last byte is dropped, and
  // pixels without data stay transparent black from the constructor.
  for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n && i * 3 + 2 < rgb.size(); ++i) {
    std::memcpy(&b.rgba[i * 4], &rgb[i * 3], 3);
    b.rgba[i * 4 + 3] = 255;
  }
  return b;
}

Bitmap Bitmap::flippedVertically() const {
  Bitmap b(width, height);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) std::memcpy(&b.rgba[y * row], &rgba[(height - 1 - y) * row], row);
  return b;
}

namespace {

std::vector<std::uint8_t> compressJpg(const std::uint8_t* pixels, int width, int height, int pitch, int format,
                                      int quality) {
  if (width <= 0 || height <= 0) return {};
  tjhandle tj = tjInitCompress();
  if (!tj) return {};
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // With out null and size 0 TurboJPEG allocates the buffer itself, so the bytes are copied out
  // and the buffer is given back through tjFree. The pitch of 0 that encodeJpg passes means
  // tightly packed rows.
  const int rc =
      tjCompress2(tj, pixels, width, pitch, height, format, &out, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
  std::vector<std::uint8_t> bytes;
  if (rc == 0) bytes.assign(out, out + size);
  else log(std::string("JPG encoding failed: ") + tjGetErrorStr2(tj));
  tjFree(out);
  tjDestroy(tj);
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> encodeJpg(const Bitmap& bitmap, int quality) {
  return compressJpg(bitmap.rgba.data(), bitmap.width, bitmap.height, 0, TJPF_RGBA, quality);
}

std::vector<std::uint8_t> encodeJpgArgb(const std::uint8_t* pixels, int width, int height, int pitch, int quality) {
  // ARGB8888 words are B, G, R, A bytes in memory; the encoder ignores the fourth.
  return compressJpg(pixels, width, height, pitch, TJPF_BGRX, quality);
}

std::size_t jpgScanCount(std::span<const std::uint8_t> bytes) {
  // Inside entropy-coded data a 0xFF byte is always followed by 0x00 or a
  // restart marker, so every FF DA pair starts a scan (or lies in a marker's
  // own data, which only counts against a file that hides such pairs there).
  std::size_t scans = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == 0xff && bytes[i + 1] == 0xda) ++scans;
  return scans;
}

std::string jpgScanProblem(long long pixels, std::size_t scans) {
  if (scans > kMaxJpgScans)
    return "a JPG of " + std::to_string(scans) + " scans (at most " + std::to_string(kMaxJpgScans) + " are read)";
  // The limit itself passes: a picture of 8192 × 8192 may have 16 scans but not 17, while one of
  // 200 scans may have up to 5,368,709 pixels.
  if (pixels * static_cast<long long>(scans) > kMaxJpgScanPixels)
    return "a JPG of " + std::to_string(scans) + " scans over " + std::to_string(pixels) +
           " pixels, more work than a picture may take";
  return {};
}

std::optional<Bitmap> decodeJpg(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  tjhandle tj = tjInitDecompress();
  if (!tj) return std::nullopt;
  int w = 0, h = 0, sub = 0, space = 0;
  std::optional<Bitmap> out;
  auto* data = const_cast<unsigned char*>(bytes.data());
  // The order matters: the header gives the size, which is bounded before the scans are counted
  // and before Bitmap allocates four bytes a pixel. The bounded size also keeps the product in
  // jpgScanProblem far from overflow.
  if (tjDecompressHeader3(tj, data, bytes.size(), &w, &h, &sub, &space) == 0 && w > 0 && h > 0 &&
      static_cast<long long>(w) * h <= kMaxPicturePixels &&
      jpgScanProblem(static_cast<long long>(w) * h, jpgScanCount(bytes)).empty()) {
    Bitmap b(w, h);
    // TurboJPEG returns nonzero for warnings as well as errors, so a truncated file that still
    // gave some pixels leaves out empty.
    if (tjDecompress2(tj, data, bytes.size(), b.rgba.data(), w, 0, h, TJPF_RGBA,
                      TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS) == 0)
      out = std::move(b);
  }
  tjDestroy(tj);
  return out;
}

namespace {
// The surface borrows the bitmap's pixels: the bitmap must outlive it, nothing may draw on it, and
// SDL_FreeSurface leaves the pixels alone. RGBA32 names the byte order in memory, so it matches on
// either endianness.
SDL_Surface* surfaceOf(const Bitmap& b) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(b.rgba.data()), b.width, b.height, 32,
                                            b.width * 4, SDL_PIXELFORMAT_RGBA32);
}
}  // namespace

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  SDL_Surface* s = surfaceOf(bitmap);
  if (!s) return {};
  std::vector<std::uint8_t> bytes;
  // SDL_image writes PNG to an RWops; collect it through a growing buffer.
  SDL_RWops* sink = SDL_AllocRW();
  if (sink) {
    // The callbacks capture nothing, so the pointer to the vector travels in the RWops; the vector
    // must live until the sink is closed.
    sink->hidden.unknown.data1 = &bytes;
    sink->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
      auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
      const auto* c = static_cast<const std::uint8_t*>(p);
      v->insert(v->end(), c, c + size * num);
      return num;
    };
    // The sink only appends: its size is unknown, and seeking or reading is refused.
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->close = [](SDL_RWops* ctx) -> int {
      SDL_FreeRW(ctx);
      return 0;
    };
    // The last argument 1 makes SDL_image close the sink, which frees it in the close callback, so
    // it must not be touched afterwards. A failed save may have appended part of a file, hence the
    // clear.
    if (IMG_SavePNG_RW(s, sink, 1) != 0) bytes.clear();
  }
  SDL_FreeSurface(s);
  return bytes;
}

std::optional<Bitmap> decodePicture(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) return std::nullopt;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return std::nullopt;
  Bitmap b(c->w, c->h);
  // Rows are copied one at a time because a surface's pitch may exceed width × 4, while Bitmap
  // packs them.
  for (int y = 0; y < c->h; ++y)
    std::memcpy(&b.rgba[static_cast<std::size_t>(y) * c->w * 4], static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<std::size_t>(c->w) * 4);
  SDL_FreeSurface(c);
  return b;
}

Status savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  // Encoding is finished before the path is touched, so an encoding failure leaves the file there
  // as it was.
  const std::vector<std::uint8_t> bytes = encodePng(bitmap);
  if (bytes.empty()) return fail("cannot write \"" + path.string() + "\": the picture could not be encoded");
  return writeFileAtomically(path, std::as_bytes(std::span(bytes)));
}

}  // namespace quilmera::platform

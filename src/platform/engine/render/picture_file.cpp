// Header sizes by format, the pixel limit, decoding (TurboJPEG for JPG,
// SDL_image told the format for the rest) and the fit to the size limit.
#include "platform/engine/render/picture_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <turbojpeg.h>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <png.h>
#include <string_view>

namespace quilmera::platform {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Turns picture bytes into a bitmap no larger than asked, refusing unsuitable input as early as it
// can. loadPictureFitting() checks the file and reads it whole, then hands the bytes to
// decodePictureFitting(). There the leading bytes, not a file name, decide the format and give a
// claimed size, which is checked before a decoder runs. The decoded size is checked again before
// downscaling. Failures travel back as a Result carrying a message.
bool startsWith(Bytes b, std::size_t at, std::string_view text) {
  return b.size() >= at + text.size() && std::memcmp(b.data() + at, text.data(), text.size()) == 0;
}
// These byte readers do not check the length, so callers must first make sure the bytes are there:
// reading four at 20 needs a size of at least 24.
std::uint32_t be32(Bytes b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}
std::uint32_t le16(Bytes b, std::size_t at) { return b[at] | (std::uint32_t{b[at + 1]} << 8); }
std::uint32_t le24(Bytes b, std::size_t at) { return le16(b, at) | (std::uint32_t{b[at + 2]} << 16); }
// Signed, because a BMP height may be negative.
std::int32_t le32(Bytes b, std::size_t at) {
  return static_cast<std::int32_t>(le24(b, at) | (std::uint32_t{b[at + 3]} << 24));
}

std::optional<PictureHeader> header(PictureFormat f, long long w, long long h) {
  // Sides arrive as long long so that adding one or dropping a sign cannot overflow before this
  // test. The cap keeps the casts to int exact, and the product of two sides at most 10^18, which
  // still fits a long long.
  if (w <= 0 || h <= 0 || w > 1'000'000'000 || h > 1'000'000'000) return std::nullopt;
  return PictureHeader{f, {static_cast<int>(w), static_cast<int>(h)}};
}

std::optional<PictureHeader> jpgHeader(Bytes b) {
  tjhandle tj = tjInitDecompress();
  if (!tj) return std::nullopt;
  int w = 0, h = 0, sub = 0, space = 0;
  const bool ok = tjDecompressHeader3(tj, const_cast<unsigned char*>(b.data()), b.size(), &w, &h, &sub, &space) == 0;
  // Destroyed before the result is looked at, so a failed header read does not leak the handle.
  tjDestroy(tj);
  return ok ? header(PictureFormat::Jpg, w, h) : std::nullopt;
}

std::optional<PictureHeader> webpHeader(Bytes b) {
  // The extended form stores each side less one in 24 bits: 1919 stored means 1920 pixels. The
  // last byte read is at 29, hence the size of 30.
  if (startsWith(b, 12, "VP8X") && b.size() >= 30)
    return header(PictureFormat::Webp, le24(b, 24) + 1LL, le24(b, 27) + 1LL);
  if (startsWith(b, 12, "VP8L") && b.size() >= 25 && b[20] == 0x2f) {
    // Both sides, less one, are packed in 14 bits each, width lowest: 802915 is 49 * 16384 + 99,
    // so 100 x 50.
    const std::uint32_t bits = static_cast<std::uint32_t>(le32(b, 21));
    return header(PictureFormat::Webp, (bits & 0x3fff) + 1LL, ((bits >> 14) & 0x3fff) + 1LL);
  }
  // Here the sides are stored as they are, after a three-byte start code; the mask drops the two
  // scaling bits above each.
  if (startsWith(b, 12, "VP8 ") && b.size() >= 30 && b[23] == 0x9d && b[24] == 0x01 && b[25] == 0x2a)
    return header(PictureFormat::Webp, le16(b, 26) & 0x3fff, le16(b, 28) & 0x3fff);
  return std::nullopt;
}

Result<Bitmap> decodeWithSdl(Bytes b, const char* type) {
  SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
  // The 1 makes SDL_image close `rw` whether or not loading succeeds, so it is not closed here.
  SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  if (!s) return fail(std::string("not a readable ") + type + " picture: " + IMG_GetError());
  // RGBA32 names a byte order, red first, on little and big endian machines alike, which lets the
  // rows be copied as bytes.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return fail(std::string("picture conversion failed: ") + SDL_GetError());
  Bitmap out(c->w, c->h);
  // Copied row by row because a surface's pitch may be wider than its pixels, while the bitmap's
  // rows are copied at four bytes a pixel.
  for (int y = 0; y < c->h; ++y)
    std::memcpy(out.pixel(0, y), static_cast<const std::uint8_t*>(c->pixels) + static_cast<std::size_t>(y) * c->pitch,
                static_cast<std::size_t>(c->w) * 4);
  SDL_FreeSurface(c);
  return out;
}

// PNG through libpng's simplified reader: its errors and warnings stay in
// the image (none reach standard error), and data that ends early is an
// error, so a damaged file can neither flood the log nor keep it reading.
Result<Bitmap> decodePng(Bytes b) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, b.data(), b.size()))
    return fail(std::string("not a readable PNG picture: ") + image.message);
  image.format = PNG_FORMAT_RGBA;
  // Tested on the size libpng itself found, before the bitmap for it is allocated.
  if (static_cast<long long>(image.width) * image.height > kMaxPicturePixels) {
    png_image_free(&image);
    return fail("decoded picture has an unusable size");
  }
  Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 tells libpng that the rows are packed without gaps.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    const std::string why = image.message;
    png_image_free(&image);
    return fail("not a readable PNG picture: " + why);
  }
  return out;
}

Result<Bitmap> decodeAs(PictureFormat format, Bytes bytes) {
  switch (format) {
    case PictureFormat::Jpg:
      if (std::optional<Bitmap> jpg = decodeJpg(std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
        return std::move(*jpg);
      return fail("not a readable JPG picture (damaged or cut short)");
    case PictureFormat::Png: return decodePng(bytes);
    case PictureFormat::Bmp: return decodeWithSdl(bytes, "BMP");
    case PictureFormat::Webp: return decodeWithSdl(bytes, "WEBP");
  }
  return fail("unknown picture format");
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(Bytes b) {
  if (startsWith(b, 0, "\x89PNG\r\n\x1a\n") && startsWith(b, 12, "IHDR") && b.size() >= 24)
    return header(PictureFormat::Png, be32(b, 16), be32(b, 20));
  if (b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) return jpgHeader(b);
  if (startsWith(b, 0, "BM") && b.size() >= 26) {
    // A header length of 12 marks the oldest BMP form, with 16-bit sides; the others are read as
    // 32-bit. A negative height means rows stored from the top, so -480 counts as 480.
    if (le32(b, 14) == 12) return header(PictureFormat::Bmp, le16(b, 18), le16(b, 20));
    return header(PictureFormat::Bmp, le32(b, 18), std::llabs(le32(b, 22)));
  }
  if (startsWith(b, 0, "RIFF") && startsWith(b, 8, "WEBP")) return webpHeader(b);
  return std::nullopt;
}

Result<Bitmap> decodePictureFitting(Bytes bytes, int maxSide) {
  const std::optional<PictureHeader> h = readPictureHeader(bytes);
  if (!h) return fail("not a PNG, JPG, BMP or WebP picture");
  if (static_cast<long long>(h->size.width) * h->size.height > kMaxPicturePixels)
    return fail("picture of " + std::to_string(h->size.width) + " x " + std::to_string(h->size.height) +
                " pixels is larger than the limit");
  if (h->format == PictureFormat::Jpg) {
    // A JPG's scan count is weighed together with its pixel count before decoding, since a
    // progressive file can make the decoder go over the whole picture many times.
    const std::string problem =
        jpgScanProblem(static_cast<long long>(h->size.width) * h->size.height, jpgScanCount(bytes));
    if (!problem.empty()) return fail(problem + ", which is refused");
  }
  Result<Bitmap> decoded = decodeAs(h->format, bytes);
  if (!decoded) return decoded;
  // The decoder's own size is the one that counts; a header may lie.
  const Bitmap& b = *decoded;
  if (b.empty() || static_cast<long long>(b.width) * b.height > kMaxPicturePixels)
    return fail("decoded picture has an unusable size");
  return downscaled(b, fittedSize(b.width, b.height, maxSide));
}

Result<Bitmap> loadPictureFitting(const std::filesystem::path& path, int maxSide) {
  // The error_code forms report a file system failure here instead of throwing.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return fail("no such file");
  if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return fail("size unreadable: " + error.message());
  if (size == 0) return fail("empty file");
  // Tested before the buffer of that size is allocated.
  if (size > kMaxPictureFileBytes) return fail("file too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // Also catches a file that could not be opened, and one that has become shorter since its size
  // was taken.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return fail("read failed");
  return decodePictureFitting(bytes, maxSide);
}

}  // namespace quilmera::platform

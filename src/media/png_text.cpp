// libpng's write and read calls behind setjmp: its errors come back as a
// message, and nothing with a destructor lives in the frames it jumps over.
#include "media/png_text.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace quilmera::media {

namespace {

// libpng's messages land here; the first error is the one reported.
struct Messages {
  // A plain array, so a jump skips no destructor; an empty first character means no error has been
  // recorded yet.
  char error[256] = {};
};

// libpng does not allow its error handler to return, so this ends in a jump to the setjmp of
// writePng or readHeader, which then returns false. A message longer than 255 characters is cut.
void onError(png_structp png, png_const_charp message) {
  auto* m = static_cast<Messages*>(png_get_error_ptr(png));
  if (m && m->error[0] == 0) std::snprintf(m->error, sizeof m->error, "%s", message);
  png_longjmp(png, 1);
}
// Warnings are dropped and the work goes on.
void onWarning(png_structp, png_const_charp) {}

struct Sink {
  std::vector<std::uint8_t>* bytes;
};
// Appends each piece libpng hands over; the vector belongs to encodePngWithText, outside the frame
// a jump abandons.
void writeBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  sink->bytes->insert(sink->bytes->end(), data, data + n);
}
// Nothing is buffered, yet a function has to be given: without one libpng falls back to its own
// flush, which takes the io pointer for a FILE.
void flushBytes(png_structp) {}

struct Source {
  const std::uint8_t* data;
  std::size_t size, at;
};
void readBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // `at` never passes `size`, so the subtraction cannot wrap. With 100 bytes and `at` at 96, a
  // request for 8 finds 4 left and fails before anything is copied.
  if (source->size - source->at < n) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, n);
  source->at += n;
}

// The writing itself; false (with the message set) when libpng failed.
bool writePng(png_structp png, png_infop info, const platform::Bitmap& bitmap, png_textp texts, int textCount,
              const PngOffset* offset, png_bytepp rows) {
  // setjmp gives 0 on the first pass and non-zero when onError jumps back here. The structs and
  // buffers belong to the caller, which frees them either way.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Texts and offset are set before png_write_info, which is what puts their chunks ahead of the
  // pixels.
  if (textCount > 0) png_set_text(png, info, texts, textCount);
  if (offset) png_set_oFFs(png, info, offset->x, offset->y, PNG_OFFSET_PIXEL);
  // Mostly flat colour over transparency: a fast level packs it nearly as tight.
  png_set_compression_level(png, 3);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

bool readHeader(png_structp png, png_infop info, PngHeader* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  // Reads up to the first pixel chunk and stops, so texts stored after the pixels are not found.
  png_read_info(png, info);
  header->width = static_cast<int>(png_get_image_width(png, info));
  header->height = static_cast<int>(png_get_image_height(png, info));
  // The array belongs to `info`, so the texts are copied out before the caller destroys it. No
  // libpng call follows, hence no jump can cross the strings being built.
  png_textp texts = nullptr;
  int count = 0;
  png_get_text(png, info, &texts, &count);
  // libpng keeps the length of an international text (compression above 0) in itxt_length and that
  // of the older kinds in text_length.
  for (int i = 0; i < count; ++i)
    header->texts.push_back({texts[i].key ? texts[i].key : "",
                             std::string(texts[i].text ? texts[i].text : "",
                                         texts[i].compression > 0 ? texts[i].itxt_length : texts[i].text_length)});
  return true;
}

}  // namespace

Result<std::vector<std::uint8_t>> encodePngWithText(const platform::Bitmap& bitmap, const std::vector<PngText>& texts,
                                                    std::optional<PngOffset> offset) {
  // The row pointers below rely on this: a 2 by 3 picture must hold exactly 24 bytes.
  if (bitmap.empty() || bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4)
    return fail("no picture to write");
  Messages messages;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &messages, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failures, since `info` is also null when `png` is.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return fail("out of memory for the PNG writer");
  }
  std::vector<std::uint8_t> bytes;
  Sink sink{&bytes};
  png_set_write_fn(png, &sink, writeBytes, flushBytes);
  // The chunks only point into `texts`, which must stay unchanged until writePng is done. The
  // casts satisfy libpng's non-const fields.
  std::vector<png_text> chunks(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    chunks[i] = {};
    chunks[i].compression = PNG_ITXT_COMPRESSION_zTXt;
    chunks[i].key = const_cast<char*>(texts[i].keyword.c_str());
    chunks[i].text = const_cast<char*>(texts[i].text.c_str());
    chunks[i].itxt_length = texts[i].text.size();
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.height));
  for (int y = 0; y < bitmap.height; ++y) rows[y] = const_cast<png_bytep>(bitmap.pixel(0, y));
  const bool written = writePng(png, info, bitmap, chunks.data(), static_cast<int>(chunks.size()),
                                offset ? &*offset : nullptr, rows.data());
  // Runs after success and failure alike; the message survives it because it lives in `messages`.
  png_destroy_write_struct(&png, &info);
  if (!written) return fail(std::string("the PNG could not be made: ") + messages.error);
  return bytes;
}

Result<PngHeader> readPngHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG picture");
  Messages messages;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &messages, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail("out of memory for the PNG reader");
  }
  // The header's size is checked before anything is taken for it; text
  // chunks are bounded by libpng's own limits on a chunk's memory.
  png_set_user_limits(png, 8192, 8192);
  png_set_chunk_malloc_max(png, 8u << 20);
  // A text chunk whose check fails is a damaged file, not a chunk to pass over.
  png_set_crc_action(png, PNG_CRC_DEFAULT, PNG_CRC_ERROR_QUIT);
  // Starts at 0 although the signature was just checked: libpng was not told of those 8 bytes and
  // reads them again itself.
  Source source{bytes.data(), bytes.size(), 0};
  png_set_read_fn(png, &source, readBytes);
  PngHeader header;
  const bool read = readHeader(png, info, &header);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return fail(std::string("a damaged PNG picture (") + messages.error + ")");
  // Both sides may be within 8192 and the area still too large; the product is taken in long long
  // before it is compared.
  if (static_cast<long long>(header.width) * header.height > platform::kMaxPicturePixels)
    return fail("the picture is too large");
  return header;
}

}  // namespace quilmera::media

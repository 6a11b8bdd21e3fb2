// gif-encode: PNG frames of one size into an animated GIF, through the same
// encoder the app uses, so it can be measured and checked on any frames.
//
//   gif-encode [--delay 7] [--quality 15] [--loop 0] [--workers N] -o out.gif frame0.png ...
#include <png.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gif/gif_encoder.h"
#include "platform/engine/render/bitmap.h"
#include "platform/system/atomic_file.h"
#include "platform/system/file_read.h"

namespace {

// Turns the picture files named on the command line into one animated GIF. A pool of threads
// decodes them into a vector of frames that keeps the command line's order. Once the threads have
// finished, the main thread checks that the frames were readable and equal in size, encodes them
// and writes the result. A bad command line exits with 2, a failed read, size check or write with
// 1.
constexpr const char* kUsage =
    "usage: gif-encode [--delay HUNDREDTHS] [--quality 1..100] [--loop N|-1] [--workers N] -o OUT.gif "
    "FRAME.png...\n";

// The end check refuses trailing text: "15" gives 15, "15x" stops at the x and fails. An empty
// text or a number too large for int sets the error.
bool parseInt(std::string_view text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

struct Options {
  quilmera::gif::EncoderOptions encoder;
  std::string output;
  std::vector<std::string> frames;
};

bool parse(int argc, char** argv, Options& options) {
  // hardware_concurrency may return 0 when the count is unknown, and at least one worker is
  // needed.
  options.encoder.workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves i on to the value, so the loop does not take it for a frame. The bounds test comes
    // first, so an option at the end of the line fails without reading past the arguments.
    auto number = [&](int& value) { return i + 1 < argc && parseInt(argv[++i], value); };
    if (arg == "--delay") {
      if (!number(options.encoder.delay) || options.encoder.delay < 0) return false;
    } else if (arg == "--quality") {
      if (!number(options.encoder.quality)) return false;
    } else if (arg == "--loop") {
      if (!number(options.encoder.repeat) || options.encoder.repeat < -1) return false;
    } else if (arg == "--workers") {
      if (!number(options.encoder.workers) || options.encoder.workers < 1) return false;
    } else if (arg == "-o") {
      if (i + 1 >= argc) return false;
      options.output = argv[++i];
    } else if (arg.starts_with("-") && arg.size() > 1) {
      return false;
    } else {
      options.frames.emplace_back(arg);
    }
  }
  return !options.output.empty() && !options.frames.empty();
}

// A PNG straight into the frame's RGBA pixels through libpng; false when the
// bytes are no PNG it reads.
bool decodePng(const std::vector<std::uint8_t>& bytes, quilmera::gif::Frame& frame) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // Multiplied as long long, since 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
  // The test comes before the pixels are allocated.
  if (static_cast<long long>(image.width) * image.height > quilmera::platform::kMaxPicturePixels) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  frame.width = static_cast<int>(image.width);
  frame.height = static_cast<int>(image.height);
  // One element holds a whole RGBA pixel of four bytes. The row stride of 0 below tells libpng
  // that the rows follow each other without gaps.
  frame.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, frame.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

// Frames are pictures of any size a shot or a recorder writes.
constexpr std::uintmax_t kFrameFileLimit = 256u << 20;

bool readFrame(const std::string& path, quilmera::gif::Frame& frame) {
  const auto bytes = quilmera::platform::readWholeFile(path, kFrameFileLimit);
  if (!bytes) return false;
  if (decodePng(*bytes, frame)) return true;
  // Any other picture SDL_image reads.
  auto picture = quilmera::platform::decodePicture(*bytes);
  if (!picture) return false;
  // A failed PNG read may have left a size and pixels in the frame, so all three fields are set
  // anew.
  frame.width = picture->width;
  frame.height = picture->height;
  frame.pixels.resize(picture->rgba.size() / 4);
  std::memcpy(frame.pixels.data(), picture->rgba.data(), picture->rgba.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<quilmera::gif::Frame> frames(options.frames.size());
  // char rather than bool: vector<bool> packs its elements into shared words, which the threads
  // could not write at the same time without a race.
  std::vector<char> readable(frames.size());
  {
    // Frames are decoded on as many threads as the encoder may use.
    std::atomic<std::size_t> next{0};
    // Declared after the counter, so it is destroyed first: the jthreads join at the closing brace
    // while next still exists, and the results are complete below.
    std::vector<std::jthread> readers;
    for (int w = 0; w < std::min<int>(options.encoder.workers, static_cast<int>(frames.size())); ++w) {
      readers.emplace_back([&] {
        // fetch_add hands out each index once, so no two threads write the same frame.
        for (std::size_t i; (i = next.fetch_add(1)) < frames.size();)
          readable[i] = readFrame(options.frames[i], frames[i]);
      });
    }
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!readable[i]) {
      std::fprintf(stderr, "gif-encode: cannot read \"%s\" as a picture\n", options.frames[i].c_str());
      return 1;
    }
    if (frames[i].width != frames[0].width || frames[i].height != frames[0].height) {
      std::fprintf(stderr, "gif-encode: \"%s\" is %dx%d, the first frame %dx%d\n", options.frames[i].c_str(),
                   frames[i].width, frames[i].height, frames[0].width, frames[0].height);
      return 1;
    }
  }
  std::vector<std::uint8_t> gif = quilmera::gif::encodeGif(frames, options.encoder);
  quilmera::Status written = quilmera::writeFileAtomically(options.output, std::as_bytes(std::span(gif)));
  if (!written) {
    std::fprintf(stderr, "gif-encode: %s\n", written.error().c_str());
    return 1;
  }
  return 0;
}

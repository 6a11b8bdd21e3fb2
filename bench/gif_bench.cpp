// The GIF encoder on 45 frames of 320 x 284 (the size the recorder writes):
// one core against all cores (on frames of its own and on frames read from
// files), and the parts of one frame (learning, the
// colour histogram, refining and mapping, compressing) against the whole frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "gif/colour_histogram.h"
#include "gif/encoded_frame.h"
#include "gif/gif_encoder.h"
#include "gif/lzw.h"
#include "gif/neuquant.h"
#include "gif/palette_refinement.h"
#include "platform/engine/render/bitmap.h"
#include "platform/system/file_read.h"

namespace {

using quilmera::gif::Frame;

// A character-like picture: a flat background, soft gradients, edges, and a
// part that moves from frame to frame.
std::vector<Frame> recordedFrames() {
  // Frame i differs from the others only in where the disc stands: its centre is at x = 160 + i %
  // 9, so it steps right one pixel a frame and jumps back every ninth, which makes frames 0 and 9
  // identical.
  std::vector<Frame> frames;
  for (int i = 0; i < 45; ++i) {
    Frame f{320, 284, std::vector<std::uint32_t>(320 * 284)};
    for (int y = 0; y < 284; ++y) {
      for (int x = 0; x < 320; ++x) {
        int dx = x - 160 - (i % 9), dy = y - 140;
        int d2 = dx * dx + dy * dy;
        std::uint32_t r = 250, g = 228, b = 236;
        if (d2 < 90 * 90) {
          // d2 stays below 8100 here, so the divisions take at most 40 from r and 26 from g; the
          // unsigned channels cannot wrap and each fits its byte when packed.
          r = 240 - d2 / 200, g = 200 - d2 / 300, b = 180 + (x & 15);
        } else if (d2 < 92 * 92) {
          r = g = b = 90;
        }
        // The band starts at row 241, below the ring's lowest row (231), so it never cuts the
        // disc.
        if (y > 240) r = 226, g = 206, b = 232;
        f.pixels[y * 320 + x] = r | (g << 8) | (b << 16) | 0xff000000u;
      }
    }
    frames.push_back(std::move(f));
  }
  return frames;
}

const std::vector<Frame>& frames() {
  // Built once, on the first call, and shared as const, so every benchmark reads the same pixels.
  static const std::vector<Frame> f = recordedFrames();
  return f;
}

void BM_Gif45Frames(benchmark::State& state) {
  quilmera::gif::EncoderOptions options;
  options.workers = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(quilmera::gif::encodeGif(frames(), options));
}
BENCHMARK(BM_Gif45Frames)
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond);

// The same encode on frames read from PNG files beforehand (the paths in
// QUILMERA_GIF_FRAMES, colon-separated; bench/perf-table passes its moving
// scene), on one core and on all: wall time, the decoding left out.
std::vector<Frame> framesOfFiles() {
  std::vector<Frame> frames;
  const char* list = std::getenv("QUILMERA_GIF_FRAMES");
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const std::size_t colon = std::min(rest.find(':'), rest.size());
    auto bytes = quilmera::platform::readWholeFile(std::string(rest.substr(0, colon)), 64u << 20);
    auto picture = bytes ? quilmera::platform::decodePicture(*bytes) : std::nullopt;
    if (!picture) return {};
    Frame f{picture->width, picture->height, std::vector<std::uint32_t>(picture->rgba.size() / 4)};
    std::memcpy(f.pixels.data(), picture->rgba.data(), picture->rgba.size());
    frames.push_back(std::move(f));
    rest.remove_prefix(std::min(colon + 1, rest.size()));
  }
  return frames;
}

void BM_GifFramesOfFiles(benchmark::State& state) {
  static const std::vector<Frame> files = framesOfFiles();
  if (files.empty()) {
    state.SkipWithError("QUILMERA_GIF_FRAMES names no readable pictures");
    return;
  }
  quilmera::gif::EncoderOptions options;
  options.workers = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(quilmera::gif::encodeGif(files, options));
}
BENCHMARK(BM_GifFramesOfFiles)
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->ArgName("workers")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_FrameWhole(benchmark::State& state) {
  // The rectangle covers the full frame, and 15 is also what the part benchmarks pass to NeuQuant,
  // which keeps their times comparable with this one.
  for (auto _ : state) benchmark::DoNotOptimize(quilmera::gif::encodeFrame(frames()[0], {0, 0, 320, 284}, 15));
}
BENCHMARK(BM_FrameWhole)->Unit(benchmark::kMicrosecond);

void BM_FrameLearn(benchmark::State& state) {
  const Frame& f = frames()[0];
  for (auto _ : state) benchmark::DoNotOptimize(quilmera::gif::NeuQuant(f.bytes(), f.pixels.size(), 15));
}
BENCHMARK(BM_FrameLearn)->Unit(benchmark::kMicrosecond);

void BM_FrameHistogram(benchmark::State& state) {
  const Frame& f = frames()[0];
  for (auto _ : state) benchmark::DoNotOptimize(quilmera::gif::ColourHistogram(f.bytes(), f.pixels.size()));
}
BENCHMARK(BM_FrameHistogram)->Unit(benchmark::kMicrosecond);

void BM_FrameRefineAndMap(benchmark::State& state) {
  const Frame& f = frames()[0];
  quilmera::gif::ColourHistogram histogram(f.bytes(), f.pixels.size());
  quilmera::gif::NeuQuant quant(f.bytes(), f.pixels.size(), 15);
  // The histogram and the network are ready before the loop, so learning and counting stay out of
  // this time.
  for (auto _ : state)
    benchmark::DoNotOptimize(quilmera::gif::refineAndMap(quant.palette(), histogram, quilmera::gif::kRefinementRounds));
}
BENCHMARK(BM_FrameRefineAndMap)->Unit(benchmark::kMicrosecond);

void BM_FrameCompress(benchmark::State& state) {
  const Frame& f = frames()[0];
  quilmera::gif::ColourHistogram histogram(f.bytes(), f.pixels.size());
  auto mapped = quilmera::gif::refineAndMap(quilmera::gif::NeuQuant(f.bytes(), f.pixels.size(), 15).palette(),
                                            histogram, quilmera::gif::kRefinementRounds);
  std::vector<std::uint8_t> indices;
  // Two lookups per entry: the histogram's colour number c, then the palette index that mapping
  // gave that colour.
  for (std::uint32_t c : histogram.pixelColours()) indices.push_back(mapped.colourIndex[c]);
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    // The compressor appends, so without this the output would grow with every iteration; clearing
    // keeps the capacity, so later rounds need not allocate again.
    out.clear();
    quilmera::gif::appendLzwImageData(indices.data(), indices.size(), out);
  }
}
BENCHMARK(BM_FrameCompress)->Unit(benchmark::kMicrosecond);

}  // namespace

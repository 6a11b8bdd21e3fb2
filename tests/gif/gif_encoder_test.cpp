/*
 * Checks encodeGif from the outside, by the bytes it returns, the progress it reports and the
 * input it refuses. The tests build their pictures with movingFrames, so that consecutive frames
 * differ and the encoder has real changes to write. Byte positions are worked out from the GIF89a
 * layout, so a change to the header, palette size or loop block shows up here.
 */
#include "gif/gif_encoder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quilmera::gif {
namespace {

// The lowest byte moves by 5 with each frame, while the other two colour bytes depend on position
// alone. The top byte, alpha, is always 255.
std::vector<Frame> movingFrames(int count, int width, int height) {
  std::vector<Frame> frames;
  for (int i = 0; i < count; ++i) {
    Frame f{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        f.pixels[y * width + x] = ((x + i * 5) & 255) | ((y * 3 & 255) << 8) | (((x ^ y) & 255) << 16) | 0xff000000u;
    frames.push_back(std::move(f));
  }
  return frames;
}

// Gives the offset of the first match, or npos when the text does not occur.
std::size_t find(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
  return at == bytes.end() ? std::string::npos : static_cast<std::size_t>(at - bytes.begin());
}

// Workers only change where frames are encoded: the bytes and the order of
// the reports stay those of one thread.
TEST(GifEncoder, WorkersWriteTheSameBytesAndReportInOrder) {
  auto frames = movingFrames(9, 64, 40);
  std::vector<std::uint8_t> alone = encodeGif(frames, {});
  // Sixteen workers are more than the nine frames, which covers workers left without a frame.
  for (int workers : {2, 4, 16}) {
    std::vector<std::size_t> reported;
    EncoderOptions options;
    options.workers = workers;
    auto bytes = encodeGif(frames, options, [&](std::size_t index, std::size_t count) {
      EXPECT_EQ(count, 9u);
      reported.push_back(index);
    });
    EXPECT_EQ(bytes, alone) << workers << " workers";
    EXPECT_EQ(reported, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  }
}

TEST(GifEncoder, LoopExtensionFollowsTheGlobalPaletteUnlessPlayedOnce) {
  auto frames = movingFrames(2, 8, 8);
  auto looping = encodeGif(frames, {.repeat = 0});
  ASSERT_EQ(std::string(looping.begin(), looping.begin() + 6), "GIF89a");
  // The signature and screen descriptor take 6 + 7 = 13 bytes and the palette 256 * 3 = 768. The
  // extension's introducer, label and block size add 3, so the name starts at 784.
  EXPECT_EQ(find(looping, "NETSCAPE2.0"), 13u + 768u + 3u);
  EXPECT_EQ(looping.back(), 0x3b);
  auto once = encodeGif(frames, {.repeat = -1});
  EXPECT_EQ(find(once, "NETSCAPE2.0"), std::string::npos);
  // The whole loop block is 19 bytes: 3 before the name, 11 for the name and 5 for the loop count
  // with its framing.
  EXPECT_EQ(once.size(), looping.size() - 19);
}

TEST(GifEncoder, RefusesFramesThatDoNotFit) {
  auto frames = movingFrames(2, 8, 8);
  EXPECT_THROW(encodeGif({}, {}), std::invalid_argument);
  auto other = frames;
  other[1] = movingFrames(1, 9, 8)[0];
  EXPECT_THROW(encodeGif(other, {}), std::invalid_argument);
  auto short_ = frames;
  // Leaves 63 pixels in a frame that claims 8 by 8.
  short_[0].pixels.pop_back();
  EXPECT_THROW(encodeGif(short_, {}), std::invalid_argument);
}

}  // namespace
}  // namespace quilmera::gif

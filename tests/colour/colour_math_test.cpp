/*
 * Checks the conversions between float colours, 8-bit colours and HSV. Rounding is pinned down
 * first, since the later tests compare 8-bit results exactly and depend on which way a tie goes.
 * The HSV tests then cover greys, pure hues and a round trip over a grid of colours.
 */
#include "colour/colour_math.h"

#include <gtest/gtest.h>

namespace quilmera::colour {
namespace {

using platform::Colour;

TEST(ColourMath, QuantisesWithTiesToEven) {
  struct Case {
    float in;
    int out;
  } cases[] = {
      {0.0f, 0},          {1.0f, 255},        {-0.5f, 0}, {1.5f, 255},  // clamped
      {0.5f, 128},                                                      // 127.5 -> 128 (even)
      {1.5f / 255.0f, 2}, {2.5f / 255.0f, 2},                           // halves go to the even neighbour
      {0.2f, 51},         {0.9019608f, 230},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toColour8({c.in, 0, 0, 1}).r, c.out) << c.in;
  }
  // 0.25 × 255 = 63.75 goes up to 64 and 0.75 × 255 = 191.25 goes down to 191. Colour is kept even
  // where alpha is 0.
  EXPECT_EQ(toColour8({0.25f, 0.75f, 1, 0}), (Colour8{64, 191, 255, 0}));
}

TEST(ColourMath, QuantisedIsStable) {
  for (int i = 0; i < 256; ++i) {
    const Colour once = quantised({i / 255.0f, 0, 0, 1});
    // Quantising a second time must change nothing, so a stored colour does not drift when it is
    // loaded and saved repeatedly.
    EXPECT_EQ(quantised(once), once);
    EXPECT_EQ(toColour8(once).r, i);
  }
}

// Hue is a fraction of a full turn, so green is 1/3 and magenta 5/6. Saturation is the spread over
// the largest channel: for 0.5, 0.25, 0.25 it is (0.5 - 0.25) / 0.5 = 0.5.
TEST(ColourMath, HsvAtTheEdges) {
  struct Case {
    Colour rgb;
    float h, s, v;
  } cases[] = {
      {{0, 0, 0, 1}, 0, 0, 0},
      {{1, 1, 1, 1}, 0, 0, 1},
      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},  // a grey: hue 0, saturation 0
      {{1, 0, 0, 1}, 0, 1, 1},
      {{0, 1, 0, 1}, 1.0f / 3, 1, 1},
      {{0, 0, 1, 1}, 2.0f / 3, 1, 1},
      {{1, 0, 1, 1}, 5.0f / 6, 1, 1},
      {{1, 1, 0, 1}, 1.0f / 6, 1, 1},
      {{0.5f, 0.25f, 0.25f, 1}, 0, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    const Hsv hsv = rgbToHsv(c.rgb);
    EXPECT_FLOAT_EQ(hsv.h, c.h);
    EXPECT_FLOAT_EQ(hsv.s, c.s);
    EXPECT_FLOAT_EQ(hsv.v, c.v);
    const Colour back = hsvToRgb(hsv);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-6);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-6);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-6);
    EXPECT_EQ(back.a, 1.0f);
  }
}

TEST(ColourMath, GreyTurnsRedWhenGivenSaturation) {
  // A grey has hue 0, so putting saturation on it gives a shade of red.
  Hsv grey = rgbToHsv({0.6f, 0.6f, 0.6f, 1});
  grey.s = 0.5f;
  // 0.6 × 0.5 × 255 = 76.5, a tie: it goes to 76.
  EXPECT_EQ(toColour8(hsvToRgb(grey)), (Colour8{153, 76, 76, 255}));
}

TEST(ColourMath, EightBitRoundTripsThroughHsv) {
  // Every 8-bit colour survives RGB -> HSV -> RGB -> 8 bits unchanged.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 51) {
        // The strides 15, 17 and 51 all divide 255, so each channel is tried at both 0 and 255;
        // the grid holds 18 × 16 × 6 = 1728 colours.
        const Colour8 c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        EXPECT_EQ(toColour8(hsvToRgb(rgbToHsv(fromColour8(c)))), c);
      }
}

}  // namespace
}  // namespace quilmera::colour

// Text forms of floats, truth values and integers inside stored documents.
#include "records/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace quilmera {
namespace {

struct FloatForm {
  float value;
  const char* text;
};

// Seven digits are used when they read back to the same float, otherwise nine. 123456789.0f is
// stored as 123456792, and seven digits would give 123456800, another float, so nine are written.
// 1234567936 stays at seven: 1234568000 lies halfway between two floats and the tie rounds back to
// it.
TEST(ValueText, FloatsUseSevenThenNineSignificantDigitsInTheGeneralForm) {
  const FloatForm cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1.0f, "1"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.333333343"},
      {0.00001f, "1E-05"},
      {0.0001f, "0.0001"},
      {10000000.0f, "1E+07"},
      {1000000.0f, "1000000"},
      {12345678.0f, "12345678"},
      {123456789.0f, "123456792"},
      {1234567936.0f, "1.234568E+09"},
      {-2.5f, "-2.5"},
      {0.7f, "0.7"},
      {3.4028235e38f, "3.40282347E+38"},
      {1e-45f, "1.401298E-45"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
  };
  for (const FloatForm& c : cases) {
    EXPECT_EQ(formatFloat(c.value), c.text) << c.text;
    const std::optional<float> back = parseFloat(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, c.value) << c.text;
    // -0.0f compares equal to 0.0f, so only the sign bit shows that "-0" kept its sign.
    EXPECT_EQ(std::signbit(*back), std::signbit(c.value)) << c.text;
  }
  // NaN never equals itself, so it can't go through the comparisons in the table.
  EXPECT_EQ(formatFloat(std::nanf("")), "NaN");
  EXPECT_TRUE(std::isnan(*parseFloat("NaN")));
}

TEST(ValueText, EveryFloatReadsBackFromItsWrittenForm) {
  // A sweep over bit patterns of all magnitudes.
  for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x00012345u) {
    // Runs from the smallest denormal up to just below the bit pattern of infinity, some 28,700
    // values.
    float value;
    std::memcpy(&value, &bits, sizeof value);
    const std::string text = formatFloat(value);
    ASSERT_EQ(parseFloat(text), value) << text;
    // The exponent mark is a capital E, as in 1E-05.
    ASSERT_EQ(text.find('e'), std::string::npos) << text;
  }
}

TEST(ValueText, FloatReadingAcceptsUsualFormsAndRejectsOthers) {
  // Numbers out of range are not refused: 1e60 becomes infinity and 1e-60 becomes zero.
  const std::pair<const char*, float> accepted[] = {
      {" 1.5\n", 1.5f},  {"+2", 2.0f},           {".5", 0.5f},        {"5.", 5.0f},    {"1e3", 1000.0f},
      {"1E+3", 1000.0f}, {"-1.25e-2", -0.0125f}, {"1e60", HUGE_VALF}, {"1e-60", 0.0f},
  };
  for (const auto& [text, value] : accepted) EXPECT_EQ(parseFloat(text), value) << text;
  for (const char* text :
       {"", " ", "abc", "1,5", "0x10", "inf", "nan", "Infinity", "1e", "--1", "1.2.3", ".", "1 2", "+INF"}) {
    EXPECT_EQ(parseFloat(text), std::nullopt) << text;
  }
}

TEST(ValueText, BoolsAndIntegers) {
  EXPECT_EQ(parseBool("true"), true);
  EXPECT_EQ(parseBool(" 1 "), true);
  EXPECT_EQ(parseBool("false"), false);
  EXPECT_EQ(parseBool("0"), false);
  for (const char* text : {"True", "yes", "2", ""}) EXPECT_EQ(parseBool(text), std::nullopt) << text;

  EXPECT_EQ(parseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(parseInt(" +17\n"), 17);
  // 2147483648 is one past the largest 32-bit value and is refused, not wrapped.
  for (const char* text : {"2147483648", "1.0", "", "+-1", "0x1", "1 2"}) {
    EXPECT_EQ(parseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(formatInt(-42), "-42");
}

}  // namespace
}  // namespace quilmera

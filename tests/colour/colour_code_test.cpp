/*
 * Checks reading a colour from typed text and writing it back as text. Reading is lenient about
 * case, outer blanks and the hash, but strict about the number and kind of digits.
 */
#include "colour/colour_code.h"

#include <gtest/gtest.h>

namespace quilmera::colour {
namespace {

// In the short form each digit is doubled, so "#abc" reads as aa, bb, cc. The result is opaque in
// both forms.
TEST(ColourCode, ReadsLongAndShortFormsInEitherCaseWithOrWithoutTheHash) {
  struct Case {
    const char* text;
    Colour8 colour;
  } cases[] = {
      {"#3366CC", {0x33, 0x66, 0xcc, 255}}, {"#3366cc", {0x33, 0x66, 0xcc, 255}}, {"3366cc", {0x33, 0x66, 0xcc, 255}},
      {"#abc", {0xaa, 0xbb, 0xcc, 255}},    {"#FfF", {255, 255, 255, 255}},       {"  #000000\n", {0, 0, 0, 255}},
      {"#0a0B0c", {0x0a, 0x0b, 0x0c, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseColourCode(c.text), c.colour) << c.text;
}

TEST(ColourCode, RefusesWhatIsNotACode) {
  for (const char* text : {"", "#", "#ab", "#abcd", "#abcde", "#abcdefa", "#3366cg", "##3366cc", "#33 66cc", "red",
                           "#-12345", "#3366cc#3366cc", "0x3366cc"})
    EXPECT_FALSE(parseColourCode(text).has_value()) << text;
}

TEST(ColourCode, WritesSixCapitalDigitsThatReadBack) {
  // Alpha has no place in the code: 0 here leaves no trace in the text.
  EXPECT_EQ(colourCode({0x0a, 0xbc, 0xff, 0}), "#0ABCFF");
  for (int v = 0; v < 256; v += 17) {
    // Blue 7 must be written as "07"; without the leading zero the text would have five digits and
    // not read back.
    const Colour8 c{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v), 7, 255};
    EXPECT_EQ(parseColourCode(colourCode(c)), c);
  }
}

}  // namespace
}  // namespace quilmera::colour

// The suggested rows per category and the parts a linked tint reaches.
#include "colour/curated_colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour/hair_link.h"

namespace quilmera::colour {
namespace {

// The weights are the Rec. 709 ones and add up to 1, so black gives 0 and white 1. Green counts
// most, which is why a plain average of the channels would order the tones differently.
float luminance(std::uint32_t rgb) {
  const platform::Colour c = fromRgb(rgb);
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST(CuratedColours, EachColourCategoryLeadsWithItsOwnRowThenPastels) {
  struct Case {
    const char* category;
    const char* own;
  } cases[] = {{"cabelloFrente", "hairColours"}, {"cabelloAtras", "hairColours"}, {"cejas", "hairColours"},
               {"cola", "hairColours"},          {"ojos", "eyeColours"},          {"orejas", "skinTones"}};
  for (const Case& c : cases) {
    const auto rows = curatedRowsFor(c.category);
    // Stops the test here on a wrong count, because rows[0] and rows[1] below would otherwise read
    // past the end.
    ASSERT_EQ(rows.size(), 2u) << c.category;
    EXPECT_EQ(rows[0].name, c.own) << c.category;
    EXPECT_EQ(rows[1].name, "pastels") << c.category;
  }
  for (const char* none : {"boca", "gorro", "fondo", ""}) EXPECT_TRUE(curatedRowsFor(none).empty()) << none;
}

TEST(CuratedColours, AtLeastTwelveSkinTonesFromVeryLightToVeryDark) {
  const auto tones = curatedRowsFor("orejas").front().colours;
  ASSERT_GE(tones.size(), 12u);
  // The comparison is strict, so a repeated tone fails as well as one out of order.
  for (std::size_t i = 1; i < tones.size(); ++i) EXPECT_LT(luminance(tones[i]), luminance(tones[i - 1])) << i;
  EXPECT_GT(luminance(tones.front()), 0.9f);
  EXPECT_LT(luminance(tones.back()), 0.2f);
}

TEST(HairLinkParts, ALinkedTintForTheHairReachesTheRestOfTheHairAndTheTail) {
  using Parts = std::vector<std::string>;
  // The part being tinted comes first, and the others follow in a fixed order. The comparison
  // covers that order too.
  EXPECT_EQ(tintedTogether("cabelloAtras", true), (Parts{"cabelloAtras", "cabelloFrente", "cejas", "cola"}));
  EXPECT_EQ(tintedTogether("cejas", true), (Parts{"cejas", "cabelloFrente", "cabelloAtras", "cola"}));
  // With the link off, a hair part is tinted alone. The link also runs one way: hair reaches the
  // tail, but a tint on the tail stays there.
  EXPECT_EQ(tintedTogether("cejas", false), (Parts{"cejas"}));
  // The tail, the ears and the pupils keep a tint of their own.
  for (const char* own : {"cola", "orejas", "pupila", "ojos"}) EXPECT_EQ(tintedTogether(own, true), (Parts{own}));
}

}  // namespace
}  // namespace quilmera::colour

// The random character: what it never, always and sometimes wears, the one
// hair tint, and the same character for the same seed.
#include <gtest/gtest.h>

#include <set>

#include "figure_fixture.h"
#include "platform/system/random_source.h"

namespace quilmera::editor::testing {
namespace {

using RandomCharacter = FigureFixture;

TEST_F(RandomCharacter, NeverHornsBodyZeroToTwoOneOpaqueTintAndEachSometimesItemWornSometimes) {
  std::set<std::string> bodies;
  std::map<std::string, int> worn;
  const int runs = 300;
  // A fixed seed makes the counts below the same on every run.
  s.engine->services().random().reseed(12);
  for (int run = 0; run < runs; ++run) {
    s.control->generadorRandom();
    EXPECT_EQ(spriteOn(part("cuernos")), "mascara");
    bodies.insert(spriteOn(part("cuerpo")));
    const platform::Colour tint = image(part("cejas")).colour();
    for (const char* c : {"cabelloFrente", "cabelloAtras", "cola"}) EXPECT_EQ(image(part(c)).colour(), tint) << c;
    for (float channel : {tint.r, tint.g, tint.b}) {
      EXPECT_LE(channel, 254 / 255.0f);
      // Each channel is a whole number of 255ths, at most 254, so pure white cannot come up.
      EXPECT_EQ(std::round(channel * 255), channel * 255);
    }
    EXPECT_EQ(tint.a, 1);
    for (const char* c : {"gorro", "lentes", "alas", "sueter", "cabelloAtras"})
      if (spriteOn(part(c)) != "mascara") ++worn[c];
  }
  // Equality of the sets asks for two things: no other body appears, and each of the three appears
  // at least once in the 300 runs.
  EXPECT_EQ(bodies, (std::set<std::string>{"cuerpo_0", "cuerpo_1", "cuerpo_2"}));
  // Each is worn with probability 50/99: far from never and from always.
  for (const auto& [c, n] : worn) {
    // About 152 of the 300 runs are expected to wear an item, with a standard deviation near 9, so
    // the bounds of 100 and 200 leave ample room.
    EXPECT_GT(n, runs / 3) << c;
    EXPECT_LT(n, runs * 2 / 3) << c;
  }
  // An item never worn has no entry in the map and the loop above would skip it; the size check
  // catches that.
  EXPECT_EQ(worn.size(), 5u);
}

TEST_F(RandomCharacter, TheSameSeedDressesTheSameCharacter) {
  const auto dress = [this](std::uint64_t seed) {
    s.engine->services().random().reseed(seed);
    s.control->generadorRandom();
    std::string look;
    for (const auto& c : partCategories()) look += spriteOn(part(c)) + " ";
    // The tail's colour stands for the one tint that the brows, both hair parts and the tail
    // share.
    const platform::Colour t = image(part("cola")).colour();
    return look + std::to_string(t.r) + std::to_string(t.g) + std::to_string(t.b);
  };
  const std::string first = dress(99);
  EXPECT_EQ(dress(99), first);
  EXPECT_NE(dress(100), first);
}

}  // namespace
}  // namespace quilmera::editor::testing

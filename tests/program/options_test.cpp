// Command-line options: every option, both spellings, and the refusals.
#include "program/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace quilmera {
namespace {

// Passes argument lists straight to parseOptions, with no program name in front, and looks at
// which side of the returned variant is filled. Accepted arguments give Options, read with
// std::get, which throws and so fails the test if the parser refused them. Refused arguments give
// a string with the reason.
std::variant<Options, std::string> parse(std::vector<std::string_view> args) { return parseOptions(args); }

TEST(Options, DefaultsDependOnHeadless) {
  // With no --screen the size follows the mode: 540 × 960 for a window, 1080 × 1920 when headless.
  const auto window = std::get<Options>(parse({}));
  EXPECT_FALSE(window.headless);
  EXPECT_EQ(window.screenSize().width, 540);
  EXPECT_EQ(window.screenSize().height, 960);
  const auto headless = std::get<Options>(parse({"--headless"}));
  EXPECT_EQ(headless.screenSize().width, 1080);
  EXPECT_EQ(headless.screenSize().height, 1920);
}

TEST(Options, ReadsEveryOptionInBothSpellings) {
  // Some values follow as the next argument, others come after an equals sign. The width of 540
  // shows that --screen overrides the headless 1080.
  const auto o = std::get<Options>(parse({"--headless", "--data-dir", "d", "--screen=540x960", "--seed", "17",
                                          "--clock=2026-01-02T03:04:05", "--script", "-"}));
  EXPECT_EQ(o.dataDir, std::filesystem::path("d"));
  EXPECT_EQ(o.screenSize().width, 540);
  EXPECT_EQ(o.seed, 17u);
  EXPECT_EQ(o.clock, platform::ticksFromCivil({2026, 1, 2, 3, 4, 5}));
  EXPECT_EQ(o.script, "-");
  EXPECT_TRUE(std::get<Options>(parse({"--help"})).help);
}

TEST(Options, BadOptionsGiveOneLineReasons) {
  // Some entries are well formed but still refused: 2026-02-30 has the right shape, yet February
  // has no 30th day.
  const std::vector<std::vector<std::string_view>> bad = {{"--frobnicate"},
                                                          {"--screen"},
                                                          {"--screen", "1080"},
                                                          {"--screen", "0x100"},
                                                          {"--screen", "10x10x10"},
                                                          {"--seed", "-3"},
                                                          {"--seed", "12a"},
                                                          {"--clock", "2026-02-30T00:00:00"},
                                                          {"--script", ""},
                                                          {"--headless=yes"},
                                                          {"stray"}};
  for (const auto& args : bad) {
    const auto result = parse(args);
    // Must be an ASSERT, as std::get below would throw on the Options side.
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << args[0];
    const auto& reason = std::get<std::string>(result);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace quilmera

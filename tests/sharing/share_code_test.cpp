/*
 * Tests the typed code that carries a character's look. encodeShareCode turns sprites, mirrors,
 * nudges and tints into digits and capital letters, and decodeShareCode turns them back or refuses
 * with a message. The first character is the version and the last a check character. Random looks
 * are encoded, read and compared with the original at the tint precision the code reports, since
 * tints may be written with fewer bits. Fixed codes pin version 1, because a changed packing could
 * still pass a round trip.
 */
#include "sharing/share_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>

#include "catalogue/sprite_naming.h"

namespace quilmera::sharing {
namespace {

// An unknown category gives the size of the list, one past the last part, so callers must pass a
// listed one.
std::size_t partIndex(std::string_view category) {
  const auto& list = sharedCategories();
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), category) - list.begin());
}

// A character as the random button could make it, with mirrors, nudges and
// up to `tints` distinct tints of random channels.
SharedLook randomLook(std::mt19937& random, int tints) {
  SharedLook look = defaultSharedLook();
  // Takes the remainder of the raw generator output: the standard fixes that output, while its
  // distributions may differ between libraries, so a seed gives the same looks everywhere.
  const auto draw = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (std::size_t p = 0; p < kSharedParts; ++p) {
    const std::string category(sharedCategories()[p]);
    const int kind = draw(10);
    // Of ten draws, two leave the part bare, seven use its first set and one the second set; a
    // category without a second set uses the first there too.
    if (kind < 2) {
      look[p].sprite = "mascara";
    } else if (kind < 9 || !catalogue::hasSecondSet(category)) {
      look[p].sprite = category + "_" + std::to_string(draw(category == "cuerpo" ? 6 : 18));
    } else {
      look[p].sprite = category + "Compra_" + std::to_string(draw(6));
    }
    if (draw(6) == 0) look[p].mirrored = true;
    // 81 values shifted by 40 give nudges from -40 to 40.
    if (draw(5) == 0) look[p].nudge = draw(81) - 40;
  }
  for (int t = 0; t < tints; ++t) {
    // One tint in three gets a random alpha; the others are opaque.
    const Tint8 tint{static_cast<std::uint8_t>(draw(256)), static_cast<std::uint8_t>(draw(256)),
                     static_cast<std::uint8_t>(draw(256)), static_cast<std::uint8_t>(draw(3) == 0 ? draw(256) : 255)};
    // The three picks may hit the same part, or one tinted earlier, so fewer tints than asked for
    // can remain.
    for (int k = 0; k < 3; ++k) look[static_cast<std::size_t>(draw(kSharedParts))].tint = tint;
  }
  return look;
}

// What the editor's random button makes: every part worn but the horns and,
// half of the time, hat, glasses, wings, sweater and back hair; one tint on
// the hair, eyebrows and tail; nothing mirrored or moved.
SharedLook randomButtonLook(std::mt19937& random) {
  SharedLook look = defaultSharedLook();
  const auto draw = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Channels run from 0 to 254 here, so 255 comes up only as alpha.
  const Tint8 tint{static_cast<std::uint8_t>(draw(255)), static_cast<std::uint8_t>(draw(255)),
                   static_cast<std::uint8_t>(draw(255)), 255};
  for (std::size_t p = 0; p < kSharedParts; ++p) {
    const std::string category(sharedCategories()[p]);
    // The pupil is set together with the eyes below, so that both carry the same index.
    if (category == "pupila") continue;
    const bool sometimes = category == "gorro" || category == "lentes" || category == "alas" || category == "sueter" ||
                           category == "cabelloAtras";
    // The draw happens only for the parts worn sometimes, so changing that list shifts every later
    // draw and gives other looks for the same seed.
    const bool worn = category != "cuernos" && (!sometimes || draw(99) < 50);
    // Drawn even when the part is not worn, which keeps the sequence independent of that outcome.
    const int index = draw(category == "cuerpo" ? 3 : 18);
    look[p].sprite = worn ? category + "_" + std::to_string(index) : "mascara";
    if (category == "ojos") look[partIndex("pupila")].sprite = "pupila_" + std::to_string(index);
    if (category == "cejas" || category == "cabelloFrente" || category == "cabelloAtras" || category == "cola")
      look[p].tint = tint;
  }
  return look;
}

// Gives the look a code can return: tints reduced to the given bits, all else unchanged.
SharedLook atPrecision(SharedLook look, int bits) {
  for (SharedPart& part : look) part.tint = tintAtPrecision(part.tint, bits);
  return look;
}

// Reports a failure and returns an empty text, because gtest's fatal assertions can't be used in a
// function that returns a value.
std::string codeOf(const SharedLook& look) {
  Result<ShareCode> code = encodeShareCode(look);
  EXPECT_TRUE(code.ok()) << (code.ok() ? "" : code.error());
  return code.ok() ? code->text : "";
}

TEST(ShareCode, RoundTripsAtThePrecisionItNames) {
  std::mt19937 random(20261231);
  for (int round = 0; round < 400; ++round) {
    // The rounds cycle through 0 to 4 tints, 80 looks for each count.
    const SharedLook look = randomLook(random, round % 5);
    const Result<ShareCode> code = encodeShareCode(look);
    ASSERT_TRUE(code.ok()) << code.error();
    for (const char c : code->text) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << code->text;
    const Result<SharedLook> back = decodeShareCode(code->text);
    ASSERT_TRUE(back.ok()) << code->text << ": " << back.error();
    EXPECT_EQ(*back, atPrecision(look, code->tintBits)) << code->text;
    // A code read back writes the same code.
    EXPECT_EQ(codeOf(*back), code->text);
  }
}

TEST(ShareCode, LengthsAndExactTints) {
  // atMost bounds the code's length in characters, and tintBits is the precision the encoder has
  // to choose. With separate hair, skin and eye colours it drops from 8 bits to 4.
  const struct {
    const char* what;
    SharedLook look;
    std::size_t atMost;
    int tintBits;
  } cases[] = {
      {"the default look", defaultSharedLook(), 8, 8},
      {"the random button's character",
       [] {
         std::mt19937 random(7);
         return randomButtonLook(random);
       }(),
       40, 8},
      {"a random character, mirrored and nudged, with hair, skin and eye colours",
       [] {
         std::mt19937 random(8);
         SharedLook look = randomButtonLook(random);
         look[partIndex("cabelloFrente")].mirrored = true;
         look[partIndex("gorro")].mirrored = true;
         look[partIndex("boca")].nudge = 4;
         look[partIndex("cejas")].nudge = -2;
         // Body and ears share one skin colour, so with the hair and the pupils the look holds
         // three distinct tints.
         look[partIndex("cuerpo")].tint = {250, 220, 200, 255};
         look[partIndex("orejas")].tint = {250, 220, 200, 255};
         look[partIndex("pupila")].tint = {40, 90, 200, 255};
         return look;
       }(),
       44, 4},
      {"every channel at 0, 255 and between",
       [] {
         SharedLook look = defaultSharedLook();
         // Alpha 0 and, below, the near-extremes 1 and 254 must survive exactly, which rounding to
         // fewer bits would lose.
         look[partIndex("cabelloFrente")].tint = {0, 255, 128, 0};
         look[partIndex("cuerpo")].tint = {255, 0, 1, 254};
         return look;
       }(),
       40, 8},
  };
  for (const auto& c : cases) {
    const Result<ShareCode> code = encodeShareCode(c.look);
    ASSERT_TRUE(code.ok()) << c.what;
    EXPECT_LE(code->text.size(), c.atMost) << c.what << ": " << code->text;
    EXPECT_EQ(code->tintBits, c.tintBits) << c.what;
    EXPECT_EQ(decodeShareCode(code->text), atPrecision(c.look, c.tintBits)) << c.what;
  }
}

// Codes written by this version must read the same in every later one.
TEST(ShareCode, VersionOneCodesKeepTheirMeaning) {
  // Combines what a code can carry: both sprite sets, two tints, one of them half transparent, a
  // mirrored part and a negative nudge.
  SharedLook look = defaultSharedLook();
  look[partIndex("cabelloFrente")].sprite = "cabelloFrente_12";
  look[partIndex("cabelloFrente")].tint = {200, 40, 90, 255};
  look[partIndex("cabelloFrente")].mirrored = true;
  look[partIndex("boca")].nudge = -3;
  look[partIndex("ojos")].sprite = "ojosCompra_2";
  look[partIndex("pupila")].sprite = "pupilaCompra_2";
  look[partIndex("gorro")].sprite = "gorro_5";
  look[partIndex("gorro")].tint = {0, 0, 0, 128};
  // Checked in both directions against a fixed text. The text must not be regenerated to suit a
  // changed encoder, since codes already passed on would then read differently.
  EXPECT_EQ(codeOf(look), "17SN0IQDD688QEKX1CYDQJKLDVHSI");
  EXPECT_EQ(decodeShareCode("17SN0IQDD688QEKX1CYDQJKLDVHSI"), look);
  EXPECT_EQ(codeOf(defaultSharedLook()), "1000000K");
}

// A look wearing an option added after version 1 is written as version 2 and
// reads back whole; without one it keeps its version-1 code.
TEST(ShareCode, OptionsAddedLaterTakeVersionTwo) {
  for (auto [category, sprite] : {std::pair{"cabelloAtras", "cabelloAtras_71"},
                                  {"cabelloFrente", "cabelloFrente_44"},
                                  {"gorro", "gorro_35"},
                                  {"cejas", "cejas_18"}}) {
    SharedLook look = defaultSharedLook();
    look[partIndex("gorro")].sprite = "gorro_5";
    // In the gorro case this replaces the gorro_5 set above.
    look[partIndex(category)].sprite = sprite;
    look[partIndex(category)].tint = {10, 200, 90, 255};
    const std::string code = codeOf(look);
    EXPECT_EQ(code.front(), '2') << sprite;
    EXPECT_EQ(decodeShareCode(code), look) << sprite;
  }
  SharedLook eyes = defaultSharedLook();
  eyes[partIndex("ojos")].sprite = "ojos_47";
  eyes[partIndex("pupila")].sprite = "pupila_47";
  EXPECT_EQ(decodeShareCode(codeOf(eyes)), eyes);
  EXPECT_EQ(codeOf(eyes).front(), '2');
  // One past cabelloAtras_71, which still fits above; the encoder refuses it and writes no code.
  SharedLook past = defaultSharedLook();
  past[partIndex("cabelloAtras")].sprite = "cabelloAtras_72";
  EXPECT_FALSE(encodeShareCode(past).ok()) << "past the last table";
  EXPECT_EQ(codeOf(defaultSharedLook()).front(), '1');
}

TEST(ShareCode, TheCheckCatchesEverySingleSubstitutionAndNeighbourSwap) {
  std::mt19937 random(99);
  // The default look's code, 1000000K, adds a long run of equal characters to the random ones.
  std::vector<std::string> samples = {codeOf(defaultSharedLook())};
  for (int i = 0; i < 4; ++i) samples.push_back(codeOf(randomButtonLook(random)));
  for (int i = 0; i < 4; ++i) samples.push_back(codeOf(randomLook(random, i)));
  const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::size_t tried = 0;
  for (const std::string& code : samples) {
    ASSERT_TRUE(decodeShareCode(code).ok()) << code;
    for (std::size_t i = 0; i < code.size(); ++i) {
      for (const char c : alphabet) {
        // Leaves 35 wrong characters for each position, the version and the check character
        // included.
        if (c == code[i]) continue;
        std::string typo = code;
        typo[i] = c;
        const Result<SharedLook> read = decodeShareCode(typo);
        ASSERT_FALSE(read.ok()) << code << " -> " << typo;
        // The check is tested before the version, so a leading 1 mistyped as 3 reports a typing
        // mistake, not a newer app.
        EXPECT_EQ(read.error(), "This code has a typing mistake: check it and try again.") << typo;
        ++tried;
      }
      // Swapping two equal neighbours would give back the same valid code.
      if (i + 1 < code.size() && code[i] != code[i + 1]) {
        std::string swapped = code;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_FALSE(decodeShareCode(swapped).ok()) << code << " -> " << swapped;
        ++tried;
      }
    }
  }
  // Shows that the loops really ran: the 8-character default code alone gives 8 x 35 = 280
  // substitutions.
  EXPECT_GT(tried, 1000u);
}

TEST(ShareCode, TypedFormsAndRefusals) {
  std::mt19937 random(5);
  const std::string code = codeOf(randomButtonLook(random));
  std::string spaced, lower;
  for (std::size_t i = 0; i < code.size(); ++i) {
    spaced += code[i];
    // Adds a separator after every fourth character, a dash and a space in turn: a dash after the
    // fourth, a space after the eighth.
    if (i % 4 == 3) spaced += i % 8 == 7 ? " " : "-";
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
  }
  EXPECT_TRUE(decodeShareCode(" " + spaced + "\n").ok()) << spaced;
  EXPECT_TRUE(decodeShareCode(lower).ok()) << lower;

  // A code of a newer version with a right check character.
  std::string newer = "3" + code.substr(1, code.size() - 2);
  newer.push_back(shareCodeCheckCharacter(newer));
  // The right check over a payload that holds more than a look.
  std::string extra = "1" + std::string(120, 'Z');
  extra.push_back(shareCodeCheckCharacter(extra));

  // Separators alone count as nothing typed. A code short of its last character is still long
  // enough to be read, so the character before it is taken for the check and doesn't fit.
  const struct {
    std::string typed;
    std::string message;
  } cases[] = {
      {"", "Type or paste a character code first."},
      {"  - ", "Type or paste a character code first."},
      {"1A", "This code is too short: check it and try again."},
      {code + "!", "A character code holds only letters and digits."},
      {"ÄBC123456", "A character code holds only letters and digits."},
      {code.substr(0, code.size() - 1), "This code has a typing mistake: check it and try again."},
      {std::string(401, '1'), "This is too long to be a character code."},
      {newer, "This code comes from a newer Quilmera: update the app to open it."},
      {extra, "This code is damaged: it holds no character. Check it and try again."},
  };
  for (const auto& c : cases) {
    const Result<SharedLook> read = decodeShareCode(c.typed);
    ASSERT_FALSE(read.ok()) << c.typed;
    EXPECT_EQ(read.error(), c.message) << c.typed;
  }
}

TEST(ShareCode, PartsAVersionCannotHoldAreRefusedByName) {
  // Each case breaks one limit: an index one too high, a second set the part doesn't have, a
  // sprite of another part, a name of no known form, or a nudge one step too far.
  const struct {
    const char* category;
    std::string sprite;
    int nudge;
  } cases[] = {
      {"boca", "boca_48", 0},        {"boca", "bocaCompra_0", 0}, {"boca", "ojos_3", 0},
      {"gorro", "gorroCompra_6", 0}, {"gorro", "nothing", 0},     {"cola", "mascara", kMaxNudge + 1},
  };
  for (const auto& c : cases) {
    SharedLook look = defaultSharedLook();
    look[partIndex(c.category)].sprite = c.sprite;
    look[partIndex(c.category)].nudge = c.nudge;
    const Result<ShareCode> code = encodeShareCode(look);
    ASSERT_FALSE(code.ok()) << c.sprite;
    // The message has to name the part, so that the user can tell which one to change.
    EXPECT_NE(code.error().find(c.category), std::string::npos) << code.error();
  }
  // The last values that still fit, in contrast to the cases above: index 47, second-set index 5
  // and the full nudge both ways.
  SharedLook edges = defaultSharedLook();
  edges[partIndex("boca")].sprite = "boca_47";
  edges[partIndex("gorro")].sprite = "gorroCompra_5";
  edges[partIndex("cola")].nudge = -kMaxNudge;
  edges[partIndex("alas")].nudge = kMaxNudge;
  EXPECT_EQ(decodeShareCode(codeOf(edges)), edges);
}

// A sprite added to the art that version 1 cannot hold needs a new version.
TEST(ShareCode, EveryPackagedSpriteOfEveryPartFitsInACode) {
  const std::filesystem::path sprites = std::filesystem::path(QUILMERA_ASSET_DIR) / "Sprites";
  ASSERT_TRUE(std::filesystem::is_directory(sprites)) << sprites;
  std::size_t checked = 0;
  for (std::size_t p = 0; p < kSharedParts; ++p) {
    const std::string category = sharedCategories()[p];
    // The whole file name has to match, so files in the folder that belong to neither set are
    // passed over.
    const std::regex ownSets(category + "(Compra)?_[0-9]+\\.png");
    for (const auto& file : std::filesystem::directory_iterator(sprites / category)) {
      const std::string name = file.path().filename().string();
      if (!std::regex_match(name, ownSets)) continue;
      SharedLook look = defaultSharedLook();
      // Cuts off ".png", which the match above guarantees is there.
      look[p].sprite = name.substr(0, name.size() - 4);
      const Result<ShareCode> code = encodeShareCode(look);
      ASSERT_TRUE(code.ok()) << code.error();
      EXPECT_EQ(decodeShareCode(code->text), look) << look[p].sprite;
      ++checked;
    }
  }
  // Without this the test would also pass on folders that hold no matching sprites.
  EXPECT_GT(checked, 400u);
}

}  // namespace
}  // namespace quilmera::sharing

// The recipe inside a PNG read back: the record whole, and every kind of
// file that holds no character the app can open told apart by its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/character_recipe.h"
#include "media/png_text.h"
#include "records/helper.h"

namespace quilmera::media {
namespace {

// The cast keeps the low eight bits, so the ramp wraps: a 3 × 2 picture has 24 bytes, and byte 13
// holds 260 - 256 = 4.
platform::Bitmap tinyPicture() {
  platform::Bitmap b(3, 2);
  for (std::size_t i = 0; i < b.rgba.size(); ++i) b.rgba[i] = static_cast<std::uint8_t>(i * 20);
  return b;
}

// A failed encoding is recorded by EXPECT, which does not stop the test, so an empty vector is
// returned rather than reading the value of a failed result.
std::vector<std::uint8_t> png(const std::vector<PngText>& texts) {
  Result<std::vector<std::uint8_t>> bytes = encodePngWithText(tinyPicture(), texts, PngOffset{-7, 12});
  EXPECT_TRUE(bytes.ok());
  return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

// The values are chosen to strain the round trip: an accented name, markup characters that need
// escaping in XML, an empty text, and two parts that differ in colour, flag and position.
Personaje character() {
  Personaje p("Ana Lía");
  p.Edad = "17";
  p.Gustos = "tea & <rain>";
  p.Disgustos = "";
  p.Elementos = std::vector<Elemento>{
      Elemento("cabelloFrente_12", StoredColour{0.5f, 0.25f, 1, 1}, "cabelloFrente", true, StoredPosition{0, 2, 0}),
      Elemento("mascara", StoredColour{1, 1, 1, 1}, "gorro", false, StoredPosition{})};
  return p;
}

TEST(CharacterRecipe, ReadsBackTheWholeRecordAndNoPixelIsNeeded) {
  const std::vector<std::uint8_t> bytes = png(recipeTexts(character()));
  const RecipeRead read = readRecipe(bytes);
  ASSERT_TRUE(read.character.has_value()) << read.detail;
  // Both sides are compared in serialised form, so a difference in whatever the serialiser writes
  // shows up without a field-by-field check.
  EXPECT_EQ(Helper::Serialize(*read.character), Helper::Serialize(character()));
  Result<PngHeader> header = readPngHeader(bytes);
  ASSERT_TRUE(header.ok());
  EXPECT_EQ(header->width, 3);
  EXPECT_EQ(header->height, 2);
}

// The record with the first part's x position written as `x`.
std::string withPosition(const std::string& x) {
  std::string doc = Helper::Serialize(character());
  const std::size_t at = doc.find("<x>");
  // Only the opening tag and the number are replaced. The closing tag stays, so passing NaN gives
  // <x>NaN</x> and the document is still well formed: the value alone is what must be refused.
  return doc.replace(at, doc.find("</x>") - at, "<x>" + x);
}

TEST(CharacterRecipe, FilesWithoutAnOpenableCharacterSayWhy) {
  const std::string record = Helper::Serialize(character());
  const std::string version(kRecipeVersionKeyword), recipe(kRecipeKeyword);
  // Kept as a named vector because the cut case below takes two iterators, which must come from
  // the same object. Its first 16 bytes are the 8-byte PNG signature and the length and type of
  // the first chunk.
  const std::vector<std::uint8_t> exported = png(recipeTexts(character()));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    RecipeProblem problem;
  };
  // The version rows with a good record change nothing but the version text, so the version alone
  // must cause the refusal. The later version carries a root element of another name and still has
  // to give NewerVersion, so a reader must judge the version before it reports the record as
  // damaged.
  const std::vector<Case> cases = {
      {"no bytes", {}, RecipeProblem::NotPng},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, RecipeProblem::NotPng},
      {"a PNG cut after its signature", {exported.begin(), exported.begin() + 16}, RecipeProblem::Damaged},
      {"a PNG with other texts only", png({{"Comment", "made elsewhere"}}), RecipeProblem::NoRecipe},
      {"a version without a recipe", png({{version, "1"}}), RecipeProblem::Damaged},
      {"a recipe without a version", png({{recipe, record}}), RecipeProblem::Damaged},
      {"an unreadable version", png({{version, "1.5"}, {recipe, record}}), RecipeProblem::Damaged},
      {"version 0", png({{version, "0"}, {recipe, record}}), RecipeProblem::Damaged},
      {"a later version", png({{version, "2"}, {recipe, "<Personaje2/>"}}), RecipeProblem::NewerVersion},
      {"a record that does not read", png({{version, "1"}, {recipe, "<Personaje><X>x</X></Personaje>"}}),
       RecipeProblem::Damaged},
      {"another document", png({{version, "1"}, {recipe, Helper::Serialize(7)}}), RecipeProblem::Damaged},
      {"a position that is no number", png({{version, "1"}, {recipe, withPosition("NaN")}}), RecipeProblem::Damaged},
      {"a position out of reach", png({{version, "1"}, {recipe, withPosition("1E+30")}}), RecipeProblem::Damaged},
      {"a recipe past the limit", png({{version, "1"}, {recipe, std::string(kMaxRecipeBytes + 1, ' ')}}),
       RecipeProblem::Damaged},
  };
  for (const Case& c : cases) {
    const RecipeRead read = readRecipe(c.bytes);
    EXPECT_FALSE(read.character.has_value()) << c.what;
    EXPECT_EQ(read.problem, c.problem) << c.what << ": " << read.detail;
    // Each reason reached by the table must also have a text to show the user.
    EXPECT_FALSE(recipeMessage(read.problem).empty());
  }
}

}  // namespace
}  // namespace quilmera::media

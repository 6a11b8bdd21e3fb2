// Writing and reading the recipe chunks.
#include "media/character_recipe.h"

#include <charconv>
#include <cmath>

#include "platform/system/translations.h"
#include "records/helper.h"

namespace quilmera::media {

namespace {

// A part nudged this far has left any screen; a recipe holding such a
// number, or one that is no number, was not written by the app.
constexpr float kFarthestNudge = 10000;

// NaN and infinities fail first; the limit itself still passes, so with 10000 both -10000 and
// 10000 are accepted.
bool sensible(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

// Why the numbers of a record read from outside cannot be shown, or nothing.
std::optional<std::string> unshowable(const Personaje& p) {
  // A record without a parts list has no numbers to check.
  if (!p.Elementos) return std::nullopt;
  for (const Elemento& e : *p.Elementos) {
    const StoredColour& c = e.Color;
    const StoredPosition& at = e.Posicion;
    // The bound is wide on purpose of keeping only absurd values out: 1.5 or -3 still passes.
    if (!sensible(c.r, 1e6f) || !sensible(c.g, 1e6f) || !sensible(c.b, 1e6f) || !sensible(c.a, 1e6f))
      return "a part's colour is no number";
    if (!sensible(at.x, kFarthestNudge) || !sensible(at.y, kFarthestNudge) || !sensible(at.z, kFarthestNudge))
      return "a part's position is out of reach";
  }
  return std::nullopt;
}

}  // namespace

// readRecipe finds the chunks by keyword, so their order does not matter.
std::vector<PngText> recipeTexts(const Personaje& p) {
  return {{std::string(kRecipeVersionKeyword), std::to_string(kRecipeVersion)},
          {std::string(kRecipeKeyword), Helper::Serialize(p)}};
}

std::string recipeMessage(RecipeProblem problem) {
  switch (problem) {
    case RecipeProblem::NotPng: return platform::tr("This file is not a PNG picture.");
    case RecipeProblem::NoRecipe: return platform::tr("This picture holds no Quilmera character.");
    case RecipeProblem::Damaged: return platform::tr("The character in this picture is damaged and cannot be opened.");
    case RecipeProblem::NewerVersion:
      return platform::tr("This character was made with a newer Quilmera. Update the app to open it.");
  }
  return {};
}

RecipeRead readRecipe(std::span<const std::uint8_t> bytes) {
  RecipeRead out;
  Result<PngHeader> header = readPngHeader(bytes);
  if (!header) {
    // The length is tested first so that the indexing stays in bounds. Bytes 1 to 3 spelling "PNG"
    // mean a PNG that broke further on, which earns "damaged" instead of "not a PNG".
    out.problem = bytes.size() >= 8 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G' ? RecipeProblem::Damaged
                                                                                             : RecipeProblem::NotPng;
    out.detail = header.error();
    return out;
  }
  const PngText* version = nullptr;
  const PngText* recipe = nullptr;
  // With repeated keywords the last chunk wins. Both pointers point into `header`, which must
  // outlive them.
  for (const PngText& t : header->texts) {
    if (t.keyword == kRecipeVersionKeyword) version = &t;
    if (t.keyword == kRecipeKeyword) recipe = &t;
  }
  // Only when both chunks are absent is this an ordinary picture; one without the other counts as
  // damaged below.
  if (!version && !recipe) {
    out.problem = RecipeProblem::NoRecipe;
    out.detail = "no recipe chunk";
    return out;
  }
  int number = 0;
  const std::string_view v = version ? std::string_view(version->text) : std::string_view();
  const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), number);
  // The whole text must be one number from 1 up: "1" passes, while "1a" stops early, "0" is too
  // small and an empty text fails to parse.
  if (!version || error != std::errc() || end != v.data() + v.size() || number < 1) {
    out.problem = RecipeProblem::Damaged;
    out.detail = "the recipe's version is missing or unreadable";
    return out;
  }
  // Checked before the recipe is parsed, so a version 2 file is reported as newer, not as damaged.
  if (number > kRecipeVersion) {
    out.problem = RecipeProblem::NewerVersion;
    out.detail = "recipe version " + std::to_string(number);
    return out;
  }
  // Exactly 1,048,576 bytes still passes.
  if (!recipe || recipe->text.size() > kMaxRecipeBytes) {
    out.problem = RecipeProblem::Damaged;
    out.detail = recipe ? "the recipe is too long" : "the recipe is missing";
    return out;
  }
  Result<Personaje> read = Helper::Deserialize<Personaje>(recipe->text);
  if (!read) {
    out.problem = RecipeProblem::Damaged;
    out.detail = read.error();
    return out;
  }
  // A record can parse well and still hold numbers the editor cannot show.
  if (std::optional<std::string> why = unshowable(*read)) {
    out.problem = RecipeProblem::Damaged;
    out.detail = *why;
    return out;
  }
  // Set only after every check. `problem` keeps its NoRecipe default on success, so callers must
  // test `character` first.
  out.character = std::move(*read);
  return out;
}

}  // namespace quilmera::media

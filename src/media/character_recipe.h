// A character's recipe inside an exported PNG: its whole record (name, bio,
// parts, tints, positions, mirrors) as the stored XML document, in a text
// chunk under kRecipeKeyword, with the recipe's format version in a chunk of
// its own. A later version of the app writes a higher version; this one
// reads versions up to kRecipeVersion and refuses the rest by name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/png_text.h"
#include "platform/system/result.h"
#include "records/personaje.h"

namespace quilmera::media {

inline constexpr std::string_view kRecipeKeyword = "Quilmera character";
inline constexpr std::string_view kRecipeVersionKeyword = "Quilmera character version";
inline constexpr int kRecipeVersion = 1;
// The largest recipe read: a character's record is a few kilobytes.
inline constexpr std::size_t kMaxRecipeBytes = 1u << 20;

// The text chunks that carry `p`.
std::vector<PngText> recipeTexts(const Personaje& p);

// Why a file holds no character the app can open; `message` is for the user.
// Each reason has its own message, so the user knows what to try.
enum class RecipeProblem { NotPng, NoRecipe, Damaged, NewerVersion };
std::string recipeMessage(RecipeProblem problem);

struct RecipeRead {
  std::optional<Personaje> character;
  RecipeProblem problem = RecipeProblem::NoRecipe;  // when there is no character
  std::string detail;                               // for the log
};

// The character inside PNG bytes, or why there is none.
RecipeRead readRecipe(std::span<const std::uint8_t> bytes);

}  // namespace quilmera::media

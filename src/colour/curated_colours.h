// The suggested colours under the options grid: rows of colours chosen for
// a kind of part (skin tones from very light to very dark, natural hair and
// eye colours) and a pastel row for every colour category. Plain data.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/core/geometry.h"

namespace quilmera::colour {

struct CuratedRow {
  std::string_view name;  // the row's scene object under "panel_curated"
  std::string_view title;
  std::span<const std::uint32_t> colours;  // 0xRRGGBB
};

// The rows for a category's tint, its own row first; none for a category
// that is not tinted.
std::vector<CuratedRow> curatedRowsFor(std::string_view category);

// An opaque colour from 0xRRGGBB.
platform::Colour fromRgb(std::uint32_t rgb);

}  // namespace quilmera::colour

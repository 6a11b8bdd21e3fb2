// Surface patterns laid over a drawn part: the part is drawn first, then the
// pattern is painted only where the part is opaque. An option's look is its
// silhouette times its pattern, so options of one category that share a
// silhouette still differ in what runs across them, not only in colour.
#pragma once

#include "draw.h"

#include <functional>

namespace quilmera::art {

enum class Pattern { Plain, Stripes, Dots, Gingham, Pinstripes, Chevrons, Hearts, Stars, Diagonal, Flowers };
inline constexpr int kPatternCount = 10;

// Draws `part`, then `pattern` over its opaque pixels in a colour that reads
// on `base` (darker on light colours, lighter on deep ones). `scale` sizes the
// motifs (1 for clothes; smaller for small parts).
void patterned(cairo_t* cr, Pattern pattern, Rgb base, double scale, const std::function<void()>& part);

// The pattern for option `index` of a set, cycling through all patterns so
// that consecutive options with the same silhouette get different ones.
inline Pattern patternAt(int index) { return static_cast<Pattern>(((index % kPatternCount) + kPatternCount) % kPatternCount); }

}  // namespace quilmera::art

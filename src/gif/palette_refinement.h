// Lloyd refinement of a learned palette: every entry moves to the mean of
// the frame's colours nearest to it (weighted by how often they occur).
// NeuQuant places the entries well but leaves each a little off the colours
// it stands for; a couple of such rounds bring them onto them, which is
// where most of the picture's error goes.
#pragma once

#include <vector>

#include "gif/colour_histogram.h"
#include "gif/neuquant.h"

namespace quilmera::gif {

// The palette after `rounds` rounds, and each histogram colour's nearest
// entry in it.
struct MappedPalette {
  Palette palette;
  std::vector<std::uint8_t> colourIndex;  // per histogram colour
};

MappedPalette refineAndMap(const Palette& learned, const ColourHistogram& histogram, int rounds);

}  // namespace quilmera::gif

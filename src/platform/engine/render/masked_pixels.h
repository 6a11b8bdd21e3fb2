// The pixel work of image masks: a premultiplied picture placed on the frame,
// weighted by a mask's coverage placed on the same frame.
#pragma once

#include <cstdint>

struct SDL_Surface;

namespace quilmera::platform {

// Where a mask lies on the frame: its premultiplied pixels (only alpha
// counts) with their top-left pixel at (x, y), and which side of it shows.
struct MaskPlacement {
  SDL_Surface* coverage = nullptr;
  int x = 0, y = 0;
  bool inverted = false;
  bool operator==(const MaskPlacement&) const = default;
};

// How much of a frame pixel the mask lets through, 0..255.
std::uint32_t maskCoverage(const MaskPlacement& mask, int frameX, int frameY);

// `src` (premultiplied, top-left at (x, y) on the frame) with every pixel
// weighted by the mask's coverage there, as a new surface of the same size.
// Null when no surface could be made.
SDL_Surface* maskedCopy(SDL_Surface* src, int x, int y, const MaskPlacement& mask);

}  // namespace quilmera::platform

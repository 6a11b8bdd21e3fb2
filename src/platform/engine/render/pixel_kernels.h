// Pixel kernels of the compositor: tinting and premultiplying, laying
// premultiplied pixels over the frame (SSE2 four at a time, the same integers
// as the plain loop) and halving with alpha weights. ARGB8888 surfaces only.
#pragma once

#include <cstdint>

#include "platform/engine/render/pixel_box.h"

struct SDL_Surface;

namespace quilmera::platform {

// A colour channel 0..1 as a byte, rounded.
std::uint8_t to8(float v);
// A new ARGB8888 surface, or null.
SDL_Surface* newArgb(int w, int h);
// The first pixel of row y.
std::uint32_t* row(SDL_Surface* s, int y);
// Multiplies by the tint and premultiplies alpha, optionally flipping.
void tintPremultiply(SDL_Surface* src, SDL_Surface* dst, std::uint8_t tint[4], bool flipX, bool flipY);
// White text's coverage as a new premultiplied surface in `tint`; takes
// `white` (freed) and gives nullptr when it is null or no surface is made.
SDL_Surface* tintedText(SDL_Surface* white, const std::uint8_t tint[4]);
// An opaque white pixel through tintPremultiply, without a surface.
std::uint32_t tintedWhite(const std::uint8_t tint[4]);
// n premultiplied pixels over opaque frame pixels; the frame stays opaque.
void overRow(const std::uint32_t* s, std::uint32_t* d, int n);
// Premultiplied source over the frame at (dx, dy), inside clip.
void blend(SDL_Surface* src, SDL_Surface* frame, int dx, int dy, const PixelBox& clip);
// Half size by 2 × 2 averages weighted by alpha (no dark fringes at edges); null when out of memory.
SDL_Surface* halve(SDL_Surface* src);

}  // namespace quilmera::platform

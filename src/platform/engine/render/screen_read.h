// Scaled screen reads: a rectangle of the composed frame into a bitmap of any
// size, filtered bilinearly on the way (pictures, icons, recorder frames).
// Only the rectangle's pixels are read, never a copy of the whole screen, and
// a bitmap that already has the wanted size is filled in place, so a recorder
// that takes a small frame 15 times a second allocates nothing per frame.
#pragma once

struct SDL_Surface;

namespace quilmera::platform {

struct Bitmap;

// Fills `into` (its size is the size read to) from the frame's rect whose
// (x, y) is its lower-left pixel, y counted from the bottom; the bitmap's rows
// run top to bottom, alpha is opaque. Samples are clamped at the rect's edges;
// pixels of the rect outside the frame read as black. An empty rect or bitmap
// reads nothing.
void readScaled(const SDL_Surface& frame, int x, int y, int w, int h, Bitmap& into);

}  // namespace quilmera::platform

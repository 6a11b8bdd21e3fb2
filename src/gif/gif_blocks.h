// The blocks of a GIF89a stream, each appended to a byte vector.
#pragma once

#include <cstdint>
#include <vector>

#include "gif/neuquant.h"

namespace quilmera::gif {

using Bytes = std::vector<std::uint8_t>;

// "GIF89a", the logical screen and the global colour table.
void appendHeader(Bytes& out, int width, int height, const Palette& global);
// NETSCAPE2.0 application extension: loop `repeat` times (0: for ever).
void appendLoop(Bytes& out, int repeat);
// Graphic control extension (delay in hundredths of a second; what is drawn
// stays for the next frame to draw over) and the image descriptor of a
// rectangle of the screen, with its local colour table when given.
void appendFrameStart(Bytes& out, int x, int y, int width, int height, int delay, const Palette* local);
void appendTrailer(Bytes& out);

}  // namespace quilmera::gif

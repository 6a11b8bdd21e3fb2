/*
 * Appends the fixed-layout parts of a GIF stream to a byte vector. A stream is built as the
 * header, the loop block if wanted, a frame start before each frame's image data, and the trailer.
 * Neither that order nor the range of the numbers is checked here, so both are up to the caller.
 */
#include "gif/gif_blocks.h"

namespace quilmera::gif {
namespace {

// Low byte first, as GIF stores numbers: 300 becomes 0x2c, 0x01. Higher bits are dropped, so 65536
// would be written as 0.
void put16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void putPalette(Bytes& out, const Palette& palette) { out.insert(out.end(), palette.begin(), palette.end()); }

// Colour table present, 256 entries (2^(7+1)).
constexpr std::uint8_t kTableOf256 = 0x80 | 7;

}  // namespace

void appendHeader(Bytes& out, int width, int height, const Palette& global) {
  const char* signature = "GIF89a";
  out.insert(out.end(), signature, signature + 6);
  put16(out, width);
  put16(out, height);
  out.push_back(kTableOf256 | (7 << 4));  // global table, 8 bits of colour resolution
  out.push_back(0);                       // background colour index
  out.push_back(0);                       // pixel aspect ratio: not given
  putPalette(out, global);
}

void appendLoop(Bytes& out, int repeat) {
  const std::uint8_t head[] = {0x21, 0xff, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1};
  out.insert(out.end(), head, head + sizeof head);
  put16(out, repeat);
  out.push_back(0);
}

void appendFrameStart(Bytes& out, int x, int y, int width, int height, int delay, const Palette* local) {
  const std::uint8_t control[] = {0x21, 0xf9, 4, 1 << 2};  // disposal: leave in place; no transparency
  out.insert(out.end(), control, control + sizeof control);
  put16(out, delay);
  out.push_back(0);  // transparent index (unused)
  out.push_back(0);
  out.push_back(0x2c);
  put16(out, x);
  put16(out, y);
  put16(out, width);
  put16(out, height);
  // A zero flag byte means no local table follows, and the decoder then uses the global one.
  out.push_back(local ? kTableOf256 : 0);
  if (local) putPalette(out, *local);
}

void appendTrailer(Bytes& out) { out.push_back(0x3b); }

}  // namespace quilmera::gif

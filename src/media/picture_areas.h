// The parts of the screen a picture is read from, worked out from the
// screen's size in pixels: the character square of an icon and the upper band
// of a capture or share. y counts from the bottom edge of the screen.
#pragma once

namespace quilmera::media {

struct PictureArea {
  // Where the read starts (the area's lower-left corner), in pixels; the
  // icon's may hold fractions of a pixel.
  double x = 0, y = 0;
  // The bitmap read into: the area's size in whole pixels.
  int width = 0, height = 0;
};

// The character square: 1024/1080 of the width, centred across, raised by
// 290/1920 of the height from the vertical centre, cut at the top edge.
PictureArea iconArea(int screenWidth, int screenHeight);
// The upper band: the whole width, from 0.6115 of half the height up to the
// top edge (or one row short of it).
PictureArea bandArea(int screenWidth, int screenHeight);

}  // namespace quilmera::media

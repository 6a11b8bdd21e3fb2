// The recorder's geometry: the frame size that keeps the screen's aspect,
// and the band of each frame that goes into the GIF (the middle of the
// picture, taller on a 2048-pixel-high screen).
#pragma once

namespace quilmera::media {

// Nearest integer, halves to the even neighbour.
int roundHalfEven(double value);

// round(width / (screenWidth / screenHeight)).
int autoAspectHeight(int width, int screenWidth, int screenHeight);

struct Band {
  int bitmapHeight = 0;  // rows the GIF gets
  float y = 0;           // first row of the read, counted from the frame's bottom
  float height = 0;      // rows read
  // Top row of the band in a bitmap whose rows run top to bottom.
  int topRow(int frameHeight) const;
};

Band bandOf(int frameHeight, int screenHeight);

}  // namespace quilmera::media

#include "media/recorder_band.h"

#include <algorithm>
#include <cmath>

namespace quilmera::media {

int roundHalfEven(double value) {
  // nearbyint rounds in the current mode, which is to nearest, ties to even.
  return static_cast<int>(std::nearbyint(value));
}

int autoAspectHeight(int width, int screenWidth, int screenHeight) {
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  return roundHalfEven(static_cast<float>(width) / aspect);
}

Band bandOf(int frameHeight, int screenHeight) {
  const bool tall = screenHeight == 2048;
  const float f = tall ? 1.2f : 1.0f;
  const float g = tall ? 0.15f : 1.0f;
  const int half = frameHeight / 2;
  const int tenth = frameHeight / 10;
  Band band;
  band.height = f * static_cast<float>(half);
  band.bitmapHeight = roundHalfEven(band.height);
  band.y = static_cast<float>(frameHeight) - band.height - g * static_cast<float>(tenth + 10);
  return band;
}

int Band::topRow(int frameHeight) const {
  // The read starts at a whole row: the nearest one to y.
  return std::clamp(frameHeight - roundHalfEven(y) - bitmapHeight, 0, std::max(0, frameHeight - bitmapHeight));
}

}  // namespace quilmera::media

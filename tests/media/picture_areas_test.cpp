// The icon square and the upper band for the worked screens.
#include <gtest/gtest.h>

#include "media/picture_areas.h"

namespace quilmera::media {
namespace {

TEST(PictureAreas, TheWorkedScreens) {
  struct Case {
    int w, h;
    int iconW, iconH;
    double iconX, iconY;
    int bandH, bandY;
  };
  const Case cases[] = {
      {1080, 1920, 1024, 1024, 28, 738, 1332, 587},
      {720, 1280, 683, 683, 18.67, 492, 888, 391},
      {1440, 2560, 1365, 1365, 37.33, 984, 1777, 783},
      {1536, 2048, 1456, 1261, 39.82, 787.2, 1421, 626},
  };
  for (const Case& c : cases) {
    const PictureArea icon = iconArea(c.w, c.h);
    EXPECT_EQ(icon.width, c.iconW) << c.w;
    EXPECT_EQ(icon.height, c.iconH) << c.w;
    EXPECT_NEAR(icon.x, c.iconX, 0.01) << c.w;
    EXPECT_NEAR(icon.y, c.iconY, 0.01) << c.w;
    const PictureArea band = bandArea(c.w, c.h);
    EXPECT_EQ(band.width, c.w);
    EXPECT_EQ(band.height, c.bandH) << c.w;
    EXPECT_EQ(band.x, 0);
    EXPECT_EQ(band.y, c.bandY) << c.w;
    // The band reaches the top edge or stops one row short of it.
    EXPECT_GE(band.y + band.height, c.h - 1) << c.w;
    EXPECT_LE(band.y + band.height, c.h) << c.w;
  }
}

}  // namespace
}  // namespace quilmera::media

// Where the window opens: inside the display's usable area, frame included,
// at a remembered size or the largest 9:16 that fits; and its icon drawn from
// the app's SVG.
#include "platform/engine/window/window_placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/window/window_icon.h"

namespace quilmera::platform {
namespace {

// The rect is the window's content without its frame, so each side is widened by the frame before
// it is compared with the area.
bool inside(const PixelRect& r, const PixelRect& area, const WindowFrame& f) {
  return r.x - f.left >= area.x && r.y - f.top >= area.y && r.x + r.w + f.right <= area.x + area.w &&
         r.y + r.h + f.bottom <= area.y + area.h;
}

TEST(WindowPlacement, FitsTheUsableAreaAtTheLargestPortraitSizeOrTheRememberedOne) {
  struct Case {
    const char* what;
    PixelRect usable;
    // Empty asks for the largest 9:16 size, in whole steps of 9 × 16: a height of 741 holds 46
    // steps, giving 414 × 736. A title bar leaves 710, so 44 steps, 396 × 704.
    std::optional<WindowSize> wanted;
    WindowFrame frame;
    WindowSize expected;
  };
  const Case cases[] = {
      {"a small laptop screen with a top panel", {0, 27, 1366, 741}, {}, {}, {414, 736}},
      {"the same with a title bar", {0, 27, 1366, 741}, {}, {30, 1, 1, 1}, {396, 704}},
      {"a tall display", {0, 0, 1080, 1920}, {}, {}, {1080, 1920}},
      {"a second display to the right", {1920, 0, 1920, 1080}, {}, {}, {603, 1072}},
      {"a remembered size that fits", {0, 0, 1920, 1080}, WindowSize{700, 900}, {}, {700, 900}},
      {"a remembered size too tall for this display, shape kept",
       {0, 0, 1366, 768},
       WindowSize{800, 1600},
       {},
       {384, 768}},
      {"a display smaller than the smallest window", {0, 0, 60, 100}, {}, {}, {90, 160}},
  };
  for (const Case& c : cases) {
    const PixelRect r = placeWindow(c.usable, c.wanted, c.frame);
    EXPECT_EQ((WindowSize{r.w, r.h}), c.expected) << c.what;
    // The smallest window, 90 × 160, cannot lie inside a 60 × 100 display, so that case is left
    // out.
    if (c.expected.width <= c.usable.w) {
      EXPECT_TRUE(inside(r, c.usable, c.frame)) << c.what;
    }
    // Centred within a pixel across the room the frame leaves.
    const int roomW = c.usable.w - c.frame.left - c.frame.right;
    if (r.w <= roomW) {
      // Doubled to stay in whole numbers: 603 in 1920 leaves an odd 1317, so an offset of 658 or
      // 659 is one off and both pass.
      EXPECT_LE(std::abs((r.x - c.usable.x - c.frame.left) * 2 + r.w - roomW), 1) << c.what;
    }
  }
}

TEST(WindowPlacement, AnExactSizeIsKeptAndPlacedAtTheAreasCornerWhenLarger) {
  // The last argument keeps the size instead of shrinking it. The width is centred, (1366 - 1080)
  // / 2 = 143, while the height overflows and starts at the area's top, 27.
  const PixelRect r = placeWindow({0, 27, 1366, 741}, WindowSize{1080, 1920}, {}, true);
  EXPECT_EQ(r, (PixelRect{143, 27, 1080, 1920}));
}

TEST(WindowIcon, TheSvgIsDrawnOpaqueWhereItPaintsAndClearAtItsRoundedCorners) {
  Result<SurfacePtr> icon = drawIcon(std::filesystem::path(QUILMERA_ASSET_DIR) / "app-icon.svg", 60);
  ASSERT_TRUE(icon) << icon.error();
  SDL_Surface* s = icon->get();
  ASSERT_EQ(s->w, 60);
  // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels; alpha is the top byte.
  auto at = [s](int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; };
  EXPECT_EQ(at(30, 30) >> 24, 255u) << "the badge's middle is not opaque";
  EXPECT_EQ(at(30, 30) & 0xffffff, 0xffffffu) << "the badge's middle is white";
  EXPECT_EQ(at(0, 0) >> 24, 0u) << "a rounded corner is not clear";
  // The edge of the violet square (at 1.875 px): straight colours, not multiplied by alpha.
  const Uint32 edge = at(1, 30);
  // The pixel must be partly covered, since at full alpha straight and multiplied colours are the
  // same.
  ASSERT_GT(edge >> 24, 0u);
  ASSERT_LT(edge >> 24, 255u);
  // About an eighth of the pixel is painted, so a multiplied red would be near 18 rather than
  // 0x8e, which is 142.
  EXPECT_NEAR(static_cast<int>((edge >> 16) & 255), 0x8e, 12);
}

TEST(WindowIcon, AMissingOrDamagedFileIsRefused) {
  const auto dir = std::filesystem::temp_directory_path() / "quilmera-icon-test";
  std::filesystem::create_directories(dir);
  // The unnamed stream closes at the end of this statement, so the cut-off file is on disk before
  // drawIcon reads it.
  std::ofstream(dir / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";
  EXPECT_FALSE(drawIcon(dir / "absent.svg", 32));
  EXPECT_FALSE(drawIcon(dir / "broken.svg", 32));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quilmera::platform

// The damage of a frame: recomposing only the changed boxes over the last
// frame gives the very pixels of composing the new list whole, whatever was
// changed, added or left out.
#include "platform/engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quilmera::platform {
namespace {

constexpr int kSide = 64;
using Pixels = std::vector<std::uint32_t>;

// Opaque fills composed in list order within `box` over a cleared box.
void compose(const std::vector<DrawCmd>& list, const PixelBox& box, Pixels& frame) {
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) frame[y * kSide + x] = 0;
  for (const DrawCmd& c : list) {
    const PixelBox b = cut(c.box, box);
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) frame[y * kSide + x] = c.colour;
  }
}

DrawCmd fill(std::mt19937& random) {
  std::uniform_int_distribution<int> at(0, kSide - 1), side(1, 20), colour(1, 6);
  const int x = at(random), y = at(random);
  DrawCmd c{DrawCmd::Fill};
  c.box = {x, y, std::min(kSide, x + side(random)), std::min(kSide, y + side(random))};
  c.clip = {0, 0, kSide, kSide};
  c.colour = 0xFF000000u | static_cast<std::uint32_t>(colour(random));
  return c;
}

TEST(ChangedBoxes, RecomposingTheDamageGivesTheWholeNewFrame) {
  std::mt19937 random(7);
  const PixelBox whole{0, 0, kSide, kSide};
  for (int round = 0; round < 500; ++round) {
    std::vector<DrawCmd> before;
    for (int i = std::uniform_int_distribution<int>(0, 40)(random); i > 0; --i) before.push_back(fill(random));
    // Steps changed, moved by a pixel, added and left out, a few or many.
    std::vector<DrawCmd> now = before;
    for (int e = std::uniform_int_distribution<int>(1, 12)(random); e > 0; --e) {
      const std::size_t at = std::uniform_int_distribution<std::size_t>(0, now.size())(random);
      switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0: now.insert(now.begin() + static_cast<std::ptrdiff_t>(at), fill(random)); break;
        case 1:
          if (at < now.size()) now.erase(now.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        case 2:
          if (at < now.size()) now[at] = fill(random);
          break;
        case 3:
          if (at < now.size() && now[at].box.y1 < kSide) ++now[at].box.y0, ++now[at].box.y1;
          break;
      }
    }
    Pixels drawn(kSide * kSide), expected(kSide * kSide);
    compose(before, whole, drawn);
    compose(now, whole, expected);
    for (const PixelBox& box : changedBoxes(now, before)) compose(now, box, drawn);
    ASSERT_EQ(drawn, expected) << "round " << round << ", " << before.size() << " steps before, " << now.size()
                               << " now";
  }
}

// A step that comes or goes among many far apart damages its own box, not
// the frame, and two apart stay two boxes.
TEST(ChangedBoxes, AStepThatComesOrGoesDamagesOnlyItsBox) {
  std::vector<DrawCmd> before;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      DrawCmd c{DrawCmd::Fill};
      c.box = {i * 8, j * 8, i * 8 + 4, j * 8 + 4};
      c.colour = 0xFF000000u | static_cast<std::uint32_t>(i * 8 + j);
      before.push_back(c);
    }
  std::vector<DrawCmd> gone = before;
  gone.erase(gone.begin() + 20);
  EXPECT_EQ(changedBoxes(gone, before), std::vector<PixelBox>{before[20].box});
  std::vector<DrawCmd> came = before;
  DrawCmd extra{DrawCmd::Fill};
  extra.box = {1, 1, 3, 3};
  came.insert(came.begin() + 30, extra);
  came[60].box.x1 += 1;
  const std::vector<PixelBox> two = changedBoxes(came, before);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], extra.box);
  EXPECT_EQ(two[1], came[60].box);
  EXPECT_TRUE(changedBoxes(before, before).empty());
}

}  // namespace
}  // namespace quilmera::platform

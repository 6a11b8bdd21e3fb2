// New characters and props: near the centre, not on top of each other,
// inside the stage.
#include "scene/free_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace quilmera::scene {
namespace {

using platform::RectF;
using platform::Vec2;

RectF boxAt(Vec2 p, Vec2 size) { return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y}; }

float overlap(const RectF& a, const RectF& b) {
  const RectF both = a.intersect(b);
  return both.empty() ? 0 : both.w * both.h;
}

bool inside(const RectF& box, const RectF& area) {
  return box.x >= area.x && box.y >= area.y && box.x + box.w <= area.x + area.w && box.y + box.h <= area.y + area.h;
}

const RectF kStage{-540, -320, 1080, 1100};
constexpr Vec2 kCentre{0, 230};

TEST(FreePlace, TheFirstGoesToTheCentreAndEachNextOneBesideTheOthers) {
  // Props (256 x 256) and characters (308 x 504) placed one after another,
  // as many as the stage holds side by side.
  for (const auto& [size, count] : {std::pair{Vec2{256, 256}, 8}, std::pair{Vec2{308, 504}, 3}}) {
    std::vector<RectF> taken;
    for (int i = 0; i < count; ++i) {
      const Vec2 p = freePlace(kCentre, size, taken, kStage);
      if (i == 0) {
        EXPECT_TRUE(p.x == kCentre.x && p.y == kCentre.y);
      }
      const RectF box = boxAt(p, size);
      EXPECT_TRUE(inside(box, kStage)) << i;
      float covered = 0;
      for (const RectF& t : taken) covered += overlap(box, t);
      EXPECT_LT(covered, 0.1f * size.x * size.y) << "item " << i << " of " << size.x;
      // Near the centre: within two boxes of it.
      EXPECT_LT(std::hypot(p.x - kCentre.x, p.y - kCentre.y), 2 * std::hypot(size.x, size.y)) << i;
      taken.push_back(box);
    }
  }
}

TEST(FreePlace, AFullStageGivesTheLeastCoveredPlaceInsideIt) {
  const Vec2 size{256, 256};
  // Everything taken but a gap at the top right.
  const std::vector<RectF> taken{{-540, -320, 1080, 800}, {-540, 480, 700, 300}};
  const Vec2 p = freePlace(kCentre, size, taken, kStage);
  EXPECT_TRUE(inside(boxAt(p, size), kStage));
  EXPECT_GT(p.x, 160);
  EXPECT_GT(p.y, 480);
  // Nothing free at all: still a place on the stage, no failure.
  const std::vector<RectF> all{kStage};
  EXPECT_TRUE(inside(boxAt(freePlace(kCentre, size, all, kStage), size), kStage));
}

// Along a floor: the same height always, the nearest free place across
// (right before left at the same distance), kept inside the stage across.
TEST(FreePlace, AlongALineOnlyTheXChanges) {
  const Vec2 size{308, 504};
  const Vec2 floor{0, 100};
  struct Case {
    const char* what;
    std::vector<RectF> taken;
    float x;
  };
  const Case cases[] = {
      {"an empty stage: the middle", {}, 0},
      {"the middle taken: the nearest free place, to the right", {boxAt({0, 100}, size)}, 308},
      {"the right taken too: to the left", {boxAt({0, 100}, size), boxAt({308, 100}, size)}, -308},
      {"a box at another height covers nothing", {boxAt({0, 700}, size)}, 0},
      // The middle and both sides taken: every place inside the stage covers
      // as much, so the first of them.
      {"no room", {boxAt({0, 100}, size), boxAt({308, 100}, size), boxAt({-308, 100}, size)}, 0},
  };
  for (const Case& c : cases) {
    const Vec2 p = freePlaceAlong(floor, size, c.taken, kStage);
    EXPECT_EQ(p.y, floor.y) << c.what;
    EXPECT_NEAR(p.x, c.x, 1) << c.what;
    EXPECT_TRUE(inside(boxAt(p, size), {kStage.x, -1e6f, kStage.w, 2e6f})) << c.what;
  }
}

}  // namespace
}  // namespace quilmera::scene

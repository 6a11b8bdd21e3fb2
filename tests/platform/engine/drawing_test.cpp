// Drawing: tint and mirror in rendered pixels, clipping, grid placement,
// missing sprites, screen reads and the picture codecs.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/draw_pose.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll_view.h"

namespace quilmera::platform {
namespace {

// 8 × 2 sprite: left half red, right half white.
SpritePtr redWhite() {
  Bitmap b(8, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      p[0] = 255, p[1] = x < 4 ? 0 : 255, p[2] = x < 4 ? 0 : 255, p[3] = 255;
    }
  return Sprite::fromBitmap("rw", b);
}

struct Rgb {
  int r, g, b;
};
// Tests give y upwards from the bottom edge, while bitmap rows run downwards: y = 0 in a bitmap
// 200 high is row 199.
Rgb at(const Bitmap& bm, int x, int yFromBottom) {
  const std::uint8_t* p = bm.pixel(x, bm.height - 1 - yFromBottom);
  return {p[0], p[1], p[2]};
}
// The margin of 2 takes up rounding, as when a tint of 0.5 turns 255 into 127.5.
void expectNear(Rgb got, Rgb want) {
  EXPECT_NEAR(got.r, want.r, 2);
  EXPECT_NEAR(got.g, want.g, 2);
  EXPECT_NEAR(got.b, want.b, 2);
}

// Fixture with a small headless screen, whose centre (100, 100) is scene point (0, 0). The helper
// makes a root unless it is given a parent.
class Drawing : public ::testing::Test {
 protected:
  SceneObject& image(const std::string& name, SpritePtr s, Vec3 pos, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& o = parent ? parent->createChild(name) : engine.scenes().createRoot(name);
    o.setLocalPosition(pos);
    o.setSize(size);
    o.add<Image>().setSprite(std::move(s));
    return o;
  }
  // Must stay declared before the reference below, which is bound to what it points to.
  std::unique_ptr<Engine> owned = Engine::headless(200, 200);
  Engine& engine = *owned;
};

// A 200 × 200 screen shows the 1080 × 1920 reference screen at scale 200/1920,
// so work in a camera-free helper: scene units per pixel = 9.6.
constexpr float kUnit = 1920.0f / 200.0f;

// A draw pose moves and squashes what an object and its children draw, while
// their layout stays where it was; back at rest the frame is as before.
TEST_F(Drawing, PoseMovesWhatIsDrawnNotTheLayout) {
  engine.renderer().clearColour = {0, 0, 1, 1};
  SceneObject& o = image("I", redWhite(), {0, 0, 0}, {40 * kUnit, 20 * kUnit});
  SceneObject& child = image("C", redWhite(), {0, -30 * kUnit, 0}, {40 * kUnit, 20 * kUnit}, &o);
  const Bitmap rest = engine.readScreen();
  DrawPose& pose = o.add<DrawPose>();
  pose.set({}, {1, 1}, {0, 40 * kUnit});
  const Bitmap moved = engine.readScreen();
  expectNear(at(moved, 90, 95), {0, 0, 255});   // left where it was laid out
  expectNear(at(moved, 90, 140), {255, 0, 0});  // drawn 40 pixels up
  expectNear(at(moved, 90, 110), {255, 0, 0});  // its child too
  expectNear(at(moved, 90, 70), {0, 0, 255});
  EXPECT_EQ(o.worldPosition().y, 0);
  EXPECT_EQ(child.worldPosition().y, -30 * kUnit);
  // Squashed to a fifth of its height about its top edge.
  pose.set({0, 10 * kUnit}, {1, 0.2f});
  const Bitmap squashed = engine.readScreen();
  expectNear(at(squashed, 90, 108), {255, 0, 0});
  expectNear(at(squashed, 90, 92), {0, 0, 255});
  pose.reset();
  const Bitmap again = engine.readScreen();
  EXPECT_EQ(again.rgba, rest.rgba);
}

TEST_F(Drawing, TintMultipliesAndMirrorFlips) {
  engine.renderer().clearColour = {0, 0, 1, 1};
  SceneObject& o = image("I", redWhite(), {0, 0, 0}, {40 * kUnit, 20 * kUnit});
  Bitmap plain = engine.readScreen();
  expectNear(at(plain, 90, 100), {255, 0, 0});  // left half red
  expectNear(at(plain, 110, 100), {255, 255, 255});
  expectNear(at(plain, 100, 150), {0, 0, 255});  // background

  o.get<Image>()->setColour({0.5f, 1, 0.5f, 1});
  Bitmap tinted = engine.readScreen();
  expectNear(at(tinted, 90, 100), {128, 0, 0});
  expectNear(at(tinted, 110, 100), {128, 255, 128});

  o.setLocalRotation(Quat::mirror());
  Bitmap mirrored = engine.readScreen();
  expectNear(at(mirrored, 90, 100), {128, 255, 128});
  expectNear(at(mirrored, 110, 100), {128, 0, 0});

  o.get<Image>()->setColour({1, 1, 1, 0.5f});
  o.setLocalRotation({});
  Bitmap half = engine.readScreen();
  expectNear(at(half, 90, 100), {128, 0, 128});  // half red over blue
}

// Cover: the picture is scaled until it fills the rect on both axes, keeps
// its proportions, stays centred and is cut at the rect, for a picture wider
// and one taller than its rect.
TEST_F(Drawing, CoverFillsTheRectKeepingItsProportionsAndIsCutAtTheRect) {
  engine.renderer().clearColour = {0, 0, 1, 1};
  const float side = 40 * kUnit;
  SceneObject& o = image("I", redWhite(), {0, 0, 0}, {side, side});
  Image& img = *o.get<Image>();
  img.setCover(true);
  // 8 x 2 in a square: as high as the rect, four times as wide, centred.
  const RectF wide = img.drawRect();
  EXPECT_FLOAT_EQ(wide.h, side);
  EXPECT_FLOAT_EQ(wide.w, 4 * side);
  EXPECT_FLOAT_EQ(wide.x + wide.w / 2, 0);
  EXPECT_FLOAT_EQ(wide.y + wide.h / 2, 0);
  Bitmap shown = engine.readScreen();
  expectNear(at(shown, 83, 119), {255, 0, 0});  // the rect's whole height
  expectNear(at(shown, 117, 81), {255, 255, 255});
  expectNear(at(shown, 78, 100), {0, 0, 255});  // nothing past its sides
  expectNear(at(shown, 122, 100), {0, 0, 255});

  // A 2 x 8 picture turned on its side: as wide as the rect, four times as high.
  o.setSize({side, side / 2});
  Bitmap tall(2, 8);
  std::fill(tall.rgba.begin(), tall.rgba.end(), 255);
  img.setSprite(Sprite::fromBitmap("tall", tall));
  const RectF high = img.drawRect();
  EXPECT_FLOAT_EQ(high.w, side);
  EXPECT_FLOAT_EQ(high.h, 4 * side);
  EXPECT_FLOAT_EQ(high.y + high.h / 2, 0);
  Bitmap cut = engine.readScreen();
  expectNear(at(cut, 100, 108), {255, 255, 255});
  expectNear(at(cut, 100, 112), {0, 0, 255});
  expectNear(at(cut, 100, 88), {0, 0, 255});
}

// On screens taller or wider than 9:16 the roots lay out over the whole screen:
// a stretched background reaches every edge and a bar anchored to the top sits
// at the top, with no letterbox bars.
TEST(ScreenFill, RootsStretchOverTallAndWideScreens) {
  Bitmap white(2, 2);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  // Two screens narrower than 9:16 and one wider, so both the spare height and the spare width
  // have to be filled.
  for (auto [w, h] : {std::pair{90, 195}, std::pair{144, 320}, std::pair{320, 180}}) {
    std::unique_ptr<Engine> e = Engine::headless(w, h);
    e->renderer().clearColour = {0, 0, 0, 1};
    SceneObject& back = e->scenes().createRoot("Back");
    // A size of zero with anchors from (0, 0) to (1, 1) takes its whole extent from the screen.
    back.setLayout({{0, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1}});
    back.add<Image>().setSprite(Sprite::fromBitmap("white", white));
    SceneObject& bar = e->scenes().createRoot("Bar");
    // Pivot and anchors at the top centre, so the bar hangs down from the screen's top edge.
    bar.setLayout({{1080, 100}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
    bar.add<Image>().setSprite(Sprite::fromBitmap("white", white));
    bar.get<Image>()->setColour({1, 0, 0, 1});
    Bitmap b = e->readScreen();
    // Two bottom corners and a point a third of the way up, all below the bar. Green is the
    // channel to read, as it is 255 in the white background but 0 in both the bar and the cleared
    // screen.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{w / 2, h / 3}})
      EXPECT_EQ(b.pixel(x, b.height - 1 - y)[1], 255) << w << "x" << h << " at " << x << "," << y;
    EXPECT_EQ(at(b, w / 2, h - 1).g, 0) << w << "x" << h << ": the top bar at the top edge";
    EXPECT_EQ(at(b, w / 2, h - 1).r, 255);
  }
}

TEST_F(Drawing, FillAmountShowsTheLeftPartOfTheRect) {
  engine.renderer().clearColour = {0, 0, 0, 1};
  Bitmap white(1, 1);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  SceneObject& o = image("Bar", Sprite::fromBitmap("w", white), {0, 0, 0}, {100 * kUnit, 10 * kUnit});
  o.get<Image>()->setFillAmount(0.3f);  // 30 of its 100 pixels, from x = 50
  Bitmap part = engine.readScreen();
  expectNear(at(part, 55, 100), {255, 255, 255});
  // The filled part ends at 50 + 30 = 80, so 78 is the last point checked inside it and 82 the
  // first outside.
  expectNear(at(part, 78, 100), {255, 255, 255});
  expectNear(at(part, 82, 100), {0, 0, 0});
  o.get<Image>()->setFillAmount(0);
  expectNear(at(engine.readScreen(), 55, 100), {0, 0, 0});
  o.get<Image>()->setFillAmount(1);
  // The full bar ends at x = 150, so 148 shows only when the fill reaches the right end.
  expectNear(at(engine.readScreen(), 148, 100), {255, 255, 255});
}

TEST_F(Drawing, RotatedImageCoversTheTurnedRect) {
  engine.renderer().clearColour = {0, 0, 0, 1};
  SceneObject& o = image("I", redWhite(), {0, 0, 0}, {80 * kUnit, 10 * kUnit});
  // The rect of 80 × 10 pixels now stands upright, covering x 95 to 105 and y 60 to 140.
  o.setLocalRotation(Quat::aboutZ(90));
  Bitmap b = engine.readScreen();
  // Turned a quarter counter-clockwise: the red (left) half now lies below.
  expectNear(at(b, 100, 80), {255, 0, 0});
  expectNear(at(b, 100, 120), {255, 255, 255});
  // This point lies within the unturned rect, so black here shows that the picture really turned.
  expectNear(at(b, 130, 100), {0, 0, 0});
}

TEST_F(Drawing, ScrollViewClipsItsContent) {
  engine.renderer().clearColour = {0, 0, 0, 1};
  SceneObject& view = engine.scenes().createRoot("View");
  view.setSize({40 * kUnit, 40 * kUnit});
  view.add<ScrollView>();
  Bitmap white(1, 1);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  // The child alone would cover 50 to 150 both ways, but the viewport lets through only 80 to 120.
  image("Content", Sprite::fromBitmap("w", white), {0, 0, 0}, {100 * kUnit, 100 * kUnit}, &view);
  Bitmap b = engine.readScreen();
  expectNear(at(b, 100, 100), {255, 255, 255});
  expectNear(at(b, 115, 100), {255, 255, 255});
  expectNear(at(b, 125, 100), {0, 0, 0});  // outside the 40-pixel viewport
  expectNear(at(b, 100, 75), {0, 0, 0});
}

TEST_F(Drawing, OnlyPicturesThatShowAreMade) {
  SceneObject& view = engine.scenes().createRoot("View");
  view.setSize({40 * kUnit, 40 * kUnit});
  view.add<ScrollView>();
  const auto white = [](const char* name) {
    // Size and content rect are given up front, so layout needs no pixels. The function makes them
    // on demand, and hasPixels tells whether that has happened.
    return Sprite::deferred(name, 4, 4, {0, 0, 4, 4}, [] {
      Bitmap b(4, 4);
      std::fill(b.rgba.begin(), b.rgba.end(), 255);
      return std::optional<Bitmap>(std::move(b));
    });
  };
  SpritePtr shown = white("shown"), scrolledAway = white("away");
  image("Shown", shown, {0, 0, 0}, {20 * kUnit, 20 * kUnit}, &view);
  // Its centre is at y = 160, so it covers 150 to 170, while the viewport ends at 120.
  image("Away", scrolledAway, {0, 60 * kUnit, 0}, {20 * kUnit, 20 * kUnit}, &view);
  SpritePtr fill = Sprite::solidWhite("fill", 8, 8);
  // A root of its own, so the viewport does not clip it. It is centred at y = 20, where the
  // picture is sampled below.
  image("Fill", fill, {0, -80 * kUnit, 0}, {20 * kUnit, 20 * kUnit});
  Bitmap b = engine.readScreen();
  expectNear(at(b, 100, 100), {255, 255, 255});
  expectNear(at(b, 100, 20), {255, 255, 255});
  EXPECT_TRUE(shown->hasPixels());
  EXPECT_FALSE(scrolledAway->hasPixels());  // outside the viewport
  EXPECT_FALSE(fill->hasPixels());          // drawn upright: a fill of its tint
}

TEST_F(Drawing, MissingSpriteDrawsNothingAndUnchangedFramesAreReused) {
  engine.renderer().clearColour = {0, 1, 0, 1};
  image("Empty", nullptr, {0, 0, 0}, {500, 500});
  Bitmap b = engine.readScreen();
  expectNear(at(b, 100, 100), {0, 255, 0});
  // The counter goes up only when a frame is composed, so an equal count after the second read
  // means the finished frame was used again.
  const auto composed = engine.renderer().stats().framesComposed;
  engine.readScreen();
  EXPECT_EQ(engine.renderer().stats().framesComposed, composed);
}

TEST_F(Drawing, RedrawingOnlyTheChangedPartMatchesAFullRedraw) {
  engine.renderer().clearColour = {0.2f, 0.3f, 0.4f, 1};
  SceneObject& a = image("A", redWhite(), {-200, 0, 0}, {600, 300});
  SceneObject& b = image("B", redWhite(), {300, 300, 0}, {400, 400});
  b.get<Image>()->setColour({0, 1, 1, 0.5f});
  // This read completes a first frame, so the next one has only the changes to redraw.
  engine.readScreen();
  a.setLocalPosition({100, -400, 0});
  // B is half transparent and shown mirrored in place. Its area has to be redrawn from the clear
  // colour up, or the new picture would be laid over the old one.
  b.setLocalRotation(Quat::mirror());
  const Bitmap partial = engine.readScreen();
  // Forces the whole screen to be drawn again as the yardstick, and both results must agree in
  // every byte.
  engine.renderer().invalidate();
  const Bitmap full = engine.readScreen();
  EXPECT_EQ(partial.rgba, full.rgba);
  b.destroy();
  // A frame of zero length carries out the destroy. The partial redraw must then clear the place B
  // has left.
  engine.runFrame(0);
  const Bitmap gone = engine.readScreen();
  engine.renderer().invalidate();
  EXPECT_EQ(gone.rgba, engine.readScreen().rgba);
}

// Every alpha over a coloured ground, in runs of each length the compositor
// takes in one step and the rest: premultiplied over, the ground staying opaque.
TEST(Composition, EveryAlphaIsLaidOverTheGround) {
  auto engine = Engine::headless(1080, 1920);  // one scene unit a pixel
  engine->renderer().clearColour = {0.2f, 0.4f, 0.6f, 1};
  Bitmap ramp(256, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 256; ++x) {
      std::uint8_t* p = ramp.pixel(x, y);
      p[0] = 200, p[1] = static_cast<std::uint8_t>(y * 100), p[2] = 255,
      p[3] = static_cast<std::uint8_t>((x * 7 + y) % 256);
    }
  SceneObject& o = engine->scenes().createRoot("ramp");
  o.setSize({256, 3});
  o.setLocalPosition({0, 0.5f, 0});  // whole pixels: columns 412..667, rows 958..960 from the top
  o.add<Image>().setSprite(Sprite::fromBitmap("ramp", ramp));
  const Bitmap shot = engine->readScreen();
  const int ground[3] = {51, 102, 153};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 256; ++x) {
      const std::uint8_t* src = ramp.pixel(x, y);
      const std::uint8_t* got = shot.pixel(412 + x, 958 + y);
      const int a = src[3];
      for (int c = 0; c < 3; ++c) {
        const int premultiplied = src[c] * (a + 1) >> 8;
        const int want = a == 0 ? ground[c] : a == 255 ? premultiplied : premultiplied + (ground[c] * (256 - a) >> 8);
        ASSERT_EQ(got[c], want) << "alpha " << a << " channel " << c << " at " << x << "," << y;
      }
      ASSERT_EQ(got[3], 255);
    }
}

TEST_F(Drawing, LabelDrawsTextInItsColour) {
  engine.renderer().clearColour = {1, 1, 1, 1};
  SceneObject& o = engine.scenes().createRoot("L");
  o.setSize({1000, 400});
  Label& l = o.add<Label>();
  TextStyle st;
  // 200 scene units are about 21 pixels on this small screen.
  st.size = 200;
  st.colour = {1, 0, 0, 1};
  l.setStyle(st);
  l.setText("WW");
  Bitmap b = engine.readScreen();
  int red = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const std::uint8_t* p = b.pixel(x, y);
      // Counts strongly red pixels only, since the edges of the letters blend into the white
      // ground.
      if (p[0] > 200 && p[1] < 60) ++red;
    }
  // A low bound on purpose loose, as the exact count depends on the letters' shapes.
  EXPECT_GT(red, 30);
}

// A label scaled to nothing (a popup before it grows) draws nothing at all.
TEST_F(Drawing, ALabelScaledToNothingDrawsNothing) {
  engine.renderer().clearColour = {1, 1, 1, 1};
  SceneObject& o = engine.scenes().createRoot("L");
  o.setSize({1000, 400});
  o.setLocalScale({0, 0, 1});
  Label& l = o.add<Label>();
  TextStyle st;
  st.size = 200;
  st.colour = {1, 0, 0, 1};
  l.setStyle(st);
  l.setText("+0");
  const Bitmap b = engine.readScreen();
  // The ground is opaque white, so each byte, alpha included, must still be 255.
  for (std::size_t i = 0; i < b.rgba.size(); ++i) ASSERT_EQ(b.rgba[i], 255) << "byte " << i;
}

TEST(Grid, PlacesChildrenInCreationOrderRowsFirst) {
  Engine engine;
  SceneObject& g = engine.scenes().createRoot("Grid");
  g.setLayout({{300, 100}, {0.5f, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}});
  GridLayout& grid = g.add<GridLayout>();
  grid.cellSize = {100, 50};
  // With the cells of 100 × 50, the next column starts 110 further right and the next row 70
  // further down.
  grid.spacing = {10, 20};
  grid.constraint = GridLayout::Constraint::FixedColumns;
  grid.constraintCount = 2;
  for (int i = 0; i < 3; ++i) g.createChild("c" + std::to_string(i));
  // A cell copied from a template that already has the cell size keeps its
  // own anchors unless the grid re-anchors it.
  g.child(1)->setSize({100, 50});
  // Called directly, so the positions can be read without running a frame.
  grid.arrange();
  // Pivot at the top centre; rect 210 wide, 120 high once fitted (2 rows).
  EXPECT_EQ(g.rectSize(), (Vec2{300, 120}));
  // Positions are measured from the grid's top centre, so its left edge is at -150. The first
  // cell's centre is at (-150 + 50, -25), the second 110 to the right, and the third wraps to the
  // first column 70 lower.
  const Vec3 p0 = g.child(0)->localPosition(), p1 = g.child(1)->localPosition(), p2 = g.child(2)->localPosition();
  EXPECT_FLOAT_EQ(p0.x, -150 + 50);
  EXPECT_FLOAT_EQ(p0.y, -25);
  EXPECT_FLOAT_EQ(p1.x, -150 + 160);
  EXPECT_FLOAT_EQ(p1.y, -25);
  EXPECT_FLOAT_EQ(p2.x, -150 + 50);
  EXPECT_FLOAT_EQ(p2.y, -25 - 70);
}

// Places and sizes far past the screen (2^31 and beyond, NaN) draw nothing
// of themselves and leave the rest of the frame as it is; the pixel
// arithmetic holds them inside int (UBSan checks the sums).
TEST_F(Drawing, PlacesAndSizesPastIntegersDrawNothingOfThemselves) {
  engine.renderer().clearColour = {0, 0, 1, 1};
  image("Seen", redWhite(), {0, 0, 0}, {40 * kUnit, 20 * kUnit});
  const float huge = 2147483648.0f, nan = std::nanf("");
  const struct {
    Vec3 pos;
    Vec2 size;
  } cases[] = {{{huge, huge, 0}, {10, 10}},
               {{-huge, -huge, 0}, {huge, huge}},
               {{0, 0, 0}, {huge * 1e6f, 10}},
               {{nan, 0, 0}, {10, nan}},
               {{1e38f, -1e38f, 0}, {1e38f, 1e38f}}};
  for (const auto& c : cases) {
    SceneObject& far = image("Far", redWhite(), c.pos, c.size);
    const Bitmap shown = engine.readScreen();
    expectNear(at(shown, 90, 100), {255, 0, 0});
    expectNear(at(shown, 100, 190), {0, 0, 255});
    far.destroy();
    engine.runFrame(0);
  }
}

// Counts from a scene file at the ends of int lay out without overflow.
TEST(Grid, ExtremeCountsAndSizesStayInsideIntegers) {
  for (const int count : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0}) {
    for (const auto constraint :
         {GridLayout::Constraint::FixedColumns, GridLayout::Constraint::FixedRows, GridLayout::Constraint::Flexible}) {
      Engine engine;
      SceneObject& g = engine.scenes().createRoot("Grid");
      g.setLayout({{3e38f, 100}, {0.5f, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}});
      GridLayout& grid = g.add<GridLayout>();
      grid.cellSize = {0, 50};
      grid.constraint = constraint;
      grid.constraintCount = count;
      for (int i = 0; i < 3; ++i) g.createChild("c" + std::to_string(i));
      grid.arrange();
      for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::isnan(g.child(i)->localPosition().y));
    }
  }
}

TEST(Pictures, JpgRoundTripAndBadBytes) {
  Bitmap b(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      // One flat colour, so the loss from JPG stays within the small margin allowed below.
      p[0] = 200, p[1] = 40, p[2] = 90, p[3] = 255;
    }
  const auto jpg = encodeJpg(b);
  ASSERT_FALSE(jpg.empty());
  const auto back = decodeJpg(jpg);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 16);
  EXPECT_NEAR(back->pixel(5, 5)[0], 200, 4);
  // Bytes that are no picture give an empty result here and a null sprite from fromEncoded.
  EXPECT_FALSE(decodeJpg({1, 2, 3}).has_value());
  EXPECT_EQ(Sprite::fromEncoded("x", {1, 2, 3}), nullptr);
  const auto png = encodePng(b);
  auto sprite = Sprite::fromEncoded("p", png);
  ASSERT_NE(sprite, nullptr);
  // PNG loses nothing, so the value must come back exactly.
  EXPECT_EQ(sprite->pixelAt(3, 3).r, 200);
}

TEST(Pictures, TrimmedSpriteKeepsItsCanvas) {
  Bitmap b(10, 10);
  // Only alpha is set, at (6, 2) and (7, 4). The smallest rect around both starts at (6, 2) and is
  // 7 - 6 + 1 = 2 wide and 4 - 2 + 1 = 3 high.
  b.pixel(6, 2)[3] = 255;
  b.pixel(7, 4)[3] = 255;
  auto s = Sprite::fromBitmapTrimmed("t", b);
  EXPECT_EQ(s->width(), 10);
  EXPECT_EQ(s->content(), (PixelRect{6, 2, 2, 3}));
  // Pixels are still addressed by their place on the full canvas, and a point outside the kept
  // rect reads as transparent.
  EXPECT_EQ(s->pixelAt(7, 4).a, 255);
  EXPECT_EQ(s->pixelAt(0, 0).a, 0);
}

}  // namespace
}  // namespace quilmera::platform

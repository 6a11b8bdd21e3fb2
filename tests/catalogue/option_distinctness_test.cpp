// Every option of a category is a picture of its own: each option is drawn on
// the figure (over the body, eyes with their pupils) and reduced to its
// structure (where it covers and where its outlines and patterns run), and two
// options whose structures differ in too few places fail. Colour alone does
// not count as a difference: a recoloured copy has the same structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/option_thumbnails.h"
#include "catalogue/sprite_naming.h"
#include "platform/engine/render/bitmap.h"
#include "platform/resources/resource_store.h"

namespace quilmera::catalogue {
namespace {

// Structure cells are kCell × kCell canvas pixels.
constexpr int kCell = 4;
// Two options are near-identical below this share of differing cells.
constexpr double kMinDifference = 0.06;
// Options that must read as different things at a glance differ this much.
constexpr double kClearDifference = 0.25;
// The same for tile thumbnails: a large part's tile is drawn at a quarter of
// its size, so fine details (buttons, small dots) cover fewer cells, while a
// repeat (a recoloured copy, a lost pattern, sizes made equal) stays near 0.
constexpr double kMinTileDifference = 0.03;
// Sobel strength (on luminance 0..1, cell averages) that counts as an edge.
constexpr float kEdge = 0.3f;

struct Structure {
  int w = 0, h = 0;
  std::vector<float> cover;  // mean alpha of the option in each cell
  std::vector<bool> edge;    // an outline or pattern edge runs through the cell
};

// Draws `layers` over `base` (if any) and reduces the result to its structure.
Structure structureOf(const platform::Bitmap* base, const std::vector<platform::Bitmap>& layers) {
  const platform::Bitmap& first = layers.front();
  int w = first.width / kCell, h = first.height / kCell;
  std::vector<float> lum(static_cast<std::size_t>(w) * h, 0), cover(lum.size(), 0);
  for (int y = 0; y < first.height; ++y)
    for (int x = 0; x < first.width; ++x) {
      float r = 1, g = 1, b = 1, a = 0;
      if (base) {
        const std::uint8_t* p = base->pixel(x, y);
        float ba = p[3] / 255.f;
        r = 1 + (p[0] / 255.f - 1) * ba, g = 1 + (p[1] / 255.f - 1) * ba, b = 1 + (p[2] / 255.f - 1) * ba;
      }
      for (const platform::Bitmap& l : layers) {
        const std::uint8_t* p = l.pixel(x, y);
        float la = p[3] / 255.f;
        r += (p[0] / 255.f - r) * la, g += (p[1] / 255.f - g) * la, b += (p[2] / 255.f - b) * la;
        a = std::max(a, la);
      }
      std::size_t cell = static_cast<std::size_t>(std::min(y / kCell, h - 1)) * w + std::min(x / kCell, w - 1);
      lum[cell] += (0.299f * r + 0.587f * g + 0.114f * b) / (kCell * kCell);
      cover[cell] += a / (kCell * kCell);
    }
  Structure s{w, h, std::move(cover), std::vector<bool>(lum.size(), false)};
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x) {
      auto L = [&](int dx, int dy) { return lum[static_cast<std::size_t>(y + dy) * w + x + dx]; };
      float gx = L(1, -1) + 2 * L(1, 0) + L(1, 1) - L(-1, -1) - 2 * L(-1, 0) - L(-1, 1);
      float gy = L(-1, 1) + 2 * L(0, 1) + L(1, 1) - L(-1, -1) - 2 * L(0, -1) - L(1, -1);
      s.edge[static_cast<std::size_t>(y) * w + x] = std::hypot(gx, gy) > kEdge;
    }
  return s;
}

// Share of the cells either option covers where their structures differ.
double difference(const Structure& a, const Structure& b) {
  if (a.w != b.w || a.h != b.h) return 1;
  int region = 0, differ = 0;
  for (std::size_t i = 0; i < a.cover.size(); ++i) {
    if (a.cover[i] < 0.05f && b.cover[i] < 0.05f) continue;
    ++region;
    if (std::abs(a.cover[i] - b.cover[i]) > 0.25f || a.edge[i] != b.edge[i]) ++differ;
  }
  return region ? static_cast<double>(differ) / region : 0;
}

struct Option {
  std::string name;
  Structure structure;
};

// Tiles of ears, horns, eyebrows and tails stand over a faint silhouette of
// the head or body, at most this opaque: only what the option draws counts.
constexpr std::uint8_t kSilhouetteAlpha = 110;
platform::Bitmap withoutSilhouette(platform::Bitmap tile) {
  for (int y = 0; y < tile.height; ++y)
    for (int x = 0; x < tile.width; ++x)
      if (tile.pixel(x, y)[3] <= kSilhouetteAlpha) tile.pixel(x, y)[3] = 0;
  return tile;
}

class OptionDistinctness : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(QUILMERA_ASSET_DIR) / "Sprites"))
      GTEST_SKIP() << "the assets are not generated yet (build the assets target)";
    body_ = store_.load(spritePath("cuerpo", 0))->toBitmap();
  }

  // The options of a category across its base and second sets, each drawn on
  // the figure when `onFigure` (eyes together with their pupils).
  std::vector<Option> options(const std::string& category, bool onFigure) {
    std::vector<Option> out;
    for (bool compra : {false, true}) {
      if (compra && !hasSecondSet(category)) continue;
      auto set = store_.loadAll(setPath(category, compra));
      auto pupils = store_.loadAll(setPath("pupila", compra));
      for (std::size_t i = 0; i < set.size(); ++i) {
        std::vector<platform::Bitmap> layers{set[i]->toBitmap()};
        if (category == "ojos" && i < pupils.size()) layers.push_back(pupils[i]->toBitmap());
        out.push_back({set[i]->name(), structureOf(onFigure ? &body_ : nullptr, layers)});
      }
    }
    return out;
  }

  // The tile thumbnails of a category's options, as the panel shows them.
  std::vector<Option> thumbnails(const std::string& category) {
    const bool onSilhouette =
        category == "orejas" || category == "cuernos" || category == "cejas" || category == "cola";
    std::vector<Option> out;
    for (bool compra : {false, true}) {
      if (compra && !hasSecondSet(category)) continue;
      auto set = store_.loadAll(setPath(category, compra));
      for (const platform::SpritePtr& part : set) {
        platform::SpritePtr thumb = store_.load(thumbnailPath(category, part->name()));
        EXPECT_TRUE(thumb) << part->name() << " has no thumbnail";
        if (!thumb) continue;
        platform::Bitmap tile = thumb->toBitmap();
        out.push_back({part->name(), structureOf(nullptr, {onSilhouette ? withoutSilhouette(std::move(tile)) : tile})});
      }
    }
    return out;
  }

  // Every pair of options closer than the threshold, listed.
  std::string nearIdentical(const std::vector<Option>& opts, double threshold = kMinDifference) {
    std::ostringstream pairs;
    for (std::size_t i = 0; i < opts.size(); ++i)
      for (std::size_t j = i + 1; j < opts.size(); ++j)
        if (double d = difference(opts[i].structure, opts[j].structure); d < threshold)
          pairs << " " << opts[i].name << "~" << opts[j].name << " (" << d << ")";
    return pairs.str();
  }

  platform::ResourceStore store_{QUILMERA_ASSET_DIR};
  platform::Bitmap body_;
};

TEST_F(OptionDistinctness, EveryOptionOfAPartIsItsOwnPicture) {
  for (const char* c :
       {"cuerpo",   "boca",     "ojos",   "cejas",   "cachetes", "orejas",  "cabelloFrente", "cabelloAtras",
        "camiseta", "alas",     "gorro",  "lentes",  "collar",   "cuernos", "zapatos",       "calcetines",
        "cola",     "pantalon", "sueter", "vestido", "manos",    "sostener"}) {
    // Skin tones differ only in colour, by design.
    if (std::string_view(c) == "cuerpo") continue;
    std::vector<Option> opts = options(c, true);
    ASSERT_FALSE(opts.empty()) << c;
    EXPECT_EQ(nearIdentical(opts), "") << c << " has near-identical options";
  }
}

// Framed for their tiles (zoomed, centred, one side of paired parts), the
// options must still tell apart: same shapes in other sizes stay apart, and
// patterns survive the zoom. Cheek marks are left to the test above: their
// tiles share a disc of skin that the measure would count as the mark.
TEST_F(OptionDistinctness, EveryTileShowsAPictureOfItsOwn) {
  for (const char* c : {"boca", "ojos",     "cejas",  "orejas",  "cabelloFrente", "cabelloAtras", "camiseta",
                        "alas", "gorro",    "lentes", "collar",  "cuernos",       "zapatos",      "calcetines",
                        "cola", "pantalon", "sueter", "vestido", "manos",         "sostener"}) {
    std::vector<Option> opts = thumbnails(c);
    ASSERT_FALSE(opts.empty()) << c;
    EXPECT_EQ(nearIdentical(opts, kMinTileDifference), "") << c << " has near-identical tiles";
  }
}

// Options once drawn as near-twins (the same shape with another pattern or a
// small charm) now differ in shape by far more than the least difference.
TEST_F(OptionDistinctness, OnceNearTwinsStandFarApart) {
  for (auto [category, a, b] : {std::tuple{"gorro", 5, 17}, {"sueter", 2, 16}}) {
    const std::vector<Option> opts = options(category, true);
    ASSERT_GT(opts.size(), static_cast<std::size_t>(b)) << category;
    EXPECT_GT(difference(opts[a].structure, opts[b].structure), kClearDifference)
        << opts[a].name << " and " << opts[b].name << " are near-twins";
  }
}

// The measure finds a repeat among the smallest parts: a mouth planted again,
// recoloured, next to the real ones.
TEST_F(OptionDistinctness, APlantedRepeatAmongTheMouthsIsFound) {
  std::vector<Option> opts = options("boca", true);
  ASSERT_GT(opts.size(), 20u);
  platform::Bitmap copy = store_.load(spritePath("boca", 20))->toBitmap();
  for (int y = 0; y < copy.height; ++y)
    for (int x = 0; x < copy.width; ++x) copy.pixel(x, y)[0] = static_cast<std::uint8_t>(255 - copy.pixel(x, y)[0]);
  opts.push_back({"planted", structureOf(&body_, {copy})});
  EXPECT_NE(nearIdentical(opts).find("boca_20~planted"), std::string::npos) << nearIdentical(opts);
}

TEST_F(OptionDistinctness, EveryPropAndBackgroundIsItsOwnPicture) {
  for (const char* c : {"fondo", "animal", "comida", "extra", "texto"}) {
    std::vector<Option> opts = options(c, false);
    ASSERT_FALSE(opts.empty()) << c;
    EXPECT_EQ(nearIdentical(opts), "") << c << " has near-identical options";
  }
}

// The measure itself: a recoloured copy is near-identical, a changed shape is not.
TEST(OptionStructure, ColourIsNoDifferenceButShapeIs) {
  auto square = [](int size, std::uint8_t r, std::uint8_t g) {
    platform::Bitmap b(64, 64);
    for (int y = 16; y < 16 + size; ++y)
      for (int x = 16; x < 16 + size; ++x) {
        std::uint8_t* p = b.pixel(x, y);
        p[0] = r, p[1] = g, p[2] = 40, p[3] = 255;
      }
    return std::vector<platform::Bitmap>{b};
  };
  Structure red = structureOf(nullptr, square(32, 230, 60));
  Structure green = structureOf(nullptr, square(32, 60, 230));
  Structure bigger = structureOf(nullptr, square(44, 230, 60));
  EXPECT_LT(difference(red, green), kMinDifference);
  EXPECT_GT(difference(red, bigger), kMinDifference);
}

}  // namespace
}  // namespace quilmera::catalogue

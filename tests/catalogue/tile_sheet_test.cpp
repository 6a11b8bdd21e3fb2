// Review sheets of the option tiles as a panel shows them, written into the
// build folder (build/look-shots/tiles-CATEGORY.png) on every test run: the
// front and back hair, ears, eyes and tails, every option of both sets on the
// panel's pale background, in panel order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/option_thumbnails.h"
#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "platform/engine/render/bitmap.h"
#include "platform/resources/resource_store.h"

namespace quilmera::catalogue {
namespace {

constexpr int kColumns = 12, kGap = 8;

// The tile's picture laid over a pale panel colour, as on screen.
void lay(platform::Bitmap& sheet, const platform::Bitmap& tile, int left, int top) {
  for (int y = 0; y < tile.height; ++y)
    for (int x = 0; x < tile.width; ++x) {
      const std::uint8_t* s = tile.pixel(x, y);
      std::uint8_t* d = sheet.pixel(left + x, top + y);
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
    }
}

TEST(TileSheets, TheHairEarsEyesAndTailsTilesAreWrittenForReview) {
  const std::filesystem::path assets(QUILMERA_ASSET_DIR);
  if (!std::filesystem::exists(assets / "Sprites")) GTEST_SKIP() << "the assets are not generated yet";
  platform::ResourceStore store{assets.string()};
  Sprites sprites{store};
  const std::filesystem::path out = assets.parent_path() / "look-shots";
  std::filesystem::create_directories(out);
  for (const char* c : {"cabelloFrente", "cabelloAtras", "orejas", "ojos", "cola"}) {
    std::vector<platform::SpritePtr> tiles;
    for (bool compra : {false, true}) {
      if (compra && !hasSecondSet(c)) continue;
      for (const platform::SpritePtr& part : store.loadAll(setPath(c, compra)))
        if (platform::SpritePtr t = sprites.thumbnail(c, part->name())) tiles.push_back(t);
    }
    ASSERT_FALSE(tiles.empty()) << c;
    const int cell = kThumbnailSize + kGap, rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    platform::Bitmap sheet(kColumns * cell + kGap, rows * cell + kGap);
    for (int y = 0; y < sheet.height; ++y)
      for (int x = 0; x < sheet.width; ++x) {
        std::uint8_t* p = sheet.pixel(x, y);
        p[0] = 0xf4, p[1] = 0xee, p[2] = 0xf8, p[3] = 255;
      }
    for (std::size_t i = 0; i < tiles.size(); ++i)
      lay(sheet, tiles[i]->toBitmap(), kGap + static_cast<int>(i % kColumns) * cell,
          kGap + static_cast<int>(i / kColumns) * cell);
    const std::filesystem::path file = out / ("tiles-" + std::string(c) + ".png");
    EXPECT_TRUE(platform::savePng(sheet, file).ok()) << file;
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
  }
}

}  // namespace
}  // namespace quilmera::catalogue

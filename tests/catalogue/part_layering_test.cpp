// Worn together, clothes do not poke through each other: a sweater is drawn
// over the shirt and the dress, so above its waist every shirt and dress must
// stay inside it (puffed shoulders or sleeves must not stick out beside it).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/part_masks.h"
#include "catalogue/sprite_naming.h"
#include "platform/engine/render/bitmap.h"
#include "platform/resources/resource_store.h"

namespace quilmera::catalogue {
namespace {

// The upper body ends this far above a sweater's lowest hem: below it a skirt
// may flare out from under the sweater.
constexpr int kWaistAboveHem = 60;
// Antialiased edge pixels that may show beside the sweater's outline.
constexpr int kEdgePixels = 24;

struct Named {
  std::string name;
  platform::Bitmap pixels;
};

std::vector<Named> bothSets(platform::ResourceStore& store, const std::string& category) {
  std::vector<Named> out;
  for (bool compra : {false, true}) {
    if (compra && !hasSecondSet(category)) continue;
    for (const auto& s : store.loadAll(setPath(category, compra))) out.push_back({s->name(), s->toBitmap()});
  }
  return out;
}

// The lowest row the picture covers in its middle column.
int hemRow(const platform::Bitmap& b) {
  for (int y = b.height - 1; y >= 0; --y)
    if (b.pixel(b.width / 2, y)[3] > 128) return y;
  return 0;
}

TEST(PartLayering, ShirtsAndDressesStayInsideEverySweaterAboveTheWaist) {
  if (!std::filesystem::exists(std::filesystem::path(QUILMERA_ASSET_DIR) / "Sprites"))
    GTEST_SKIP() << "the assets are not generated yet (build the assets target)";
  platform::ResourceStore store{QUILMERA_ASSET_DIR};
  const std::vector<Named> sweaters = bothSets(store, "sueter");
  std::vector<Named> under = bothSets(store, "vestido");
  for (Named& shirt : bothSets(store, "camiseta")) under.push_back(std::move(shirt));
  ASSERT_FALSE(sweaters.empty());
  ASSERT_FALSE(under.empty());
  std::ostringstream poking;
  for (const Named& s : sweaters) {
    const int waist = hemRow(s.pixels) - kWaistAboveHem;
    for (const Named& u : under) {
      int out = 0;
      for (int y = 0; y < waist && y < u.pixels.height; ++y)
        for (int x = 0; x < u.pixels.width; ++x) out += u.pixels.pixel(x, y)[3] > 128 && s.pixels.pixel(x, y)[3] < 128;
      if (out > kEdgePixels) poking << " " << u.name << " under " << s.name << " (" << out << " px)";
    }
  }
  EXPECT_EQ(poking.str(), "") << "clothes stick out beside a sweater worn over them";
}

// A hat drawn with an ear room hides the ears worn under it there, so the
// room holds at least the hat itself (ears never show through a hat), for
// every hat of both sets.
TEST(PartLayering, EveryHatsEarRoomHoldsTheHat) {
  if (!std::filesystem::exists(std::filesystem::path(QUILMERA_ASSET_DIR) / "Sprites"))
    GTEST_SKIP() << "the assets are not generated yet (build the assets target)";
  platform::ResourceStore store{QUILMERA_ASSET_DIR};
  std::ostringstream leaks;
  int rooms = 0;
  for (const Named& hat : bothSets(store, "gorro")) {
    const platform::SpritePtr room = store.load(hatEarRoomPath(hat.name));
    if (!room) continue;  // a band or halo: the ears stand in front of it
    ++rooms;
    const platform::Bitmap r = room->toBitmap();
    int out = 0;
    for (int y = 0; y < hat.pixels.height; ++y)
      for (int x = 0; x < hat.pixels.width; ++x) out += hat.pixels.pixel(x, y)[3] > 128 && r.pixel(x, y)[3] < 128;
    if (out > kEdgePixels) leaks << " " << hat.name << " (" << out << " px)";
  }
  EXPECT_GT(rooms, 30);
  EXPECT_EQ(leaks.str(), "") << "ears would show through these hats";
}

}  // namespace
}  // namespace quilmera::catalogue

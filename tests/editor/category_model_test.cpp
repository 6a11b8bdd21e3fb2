// The category model: list membership, positions, set names and indices.
#include "editor/category_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quilmera::editor {
namespace {

// These tests call plain functions on names and need no scene. Here 22 categories less cuerpo,
// fondo and ojos leave 19 with a position; the pupils have one although the eyes don't. The size
// is asserted first because front and back need a list that isn't empty.
TEST(CategoryModel, TwentyTwoCategoriesAndNineteenWithAPosition) {
  const auto& all = partCategories();
  ASSERT_EQ(all.size(), 22u);
  EXPECT_EQ(all.front(), "cuerpo");
  EXPECT_EQ(all.back(), "vestido");
  EXPECT_NE(std::find(all.begin(), all.end(), "pantalon"), all.end());
  EXPECT_EQ(std::find(all.begin(), all.end(), "pantalones"), all.end());
  auto positioned = std::count_if(all.begin(), all.end(), [](const std::string& c) { return hasPosition(c); });
  EXPECT_EQ(positioned, 19);
  for (const char* c : {"cuerpo", "fondo", "ojos"}) EXPECT_FALSE(hasPosition(c)) << c;
  EXPECT_TRUE(hasPosition("pupila"));
}

TEST(CategoryModel, BothColourListsHaveTheSameMembers) {
  for (const auto& c : partCategories()) EXPECT_EQ(inList(kItemsColorControl, c), inList(kItemsColorBoton, c)) << c;
  int inColour = 0;
  // Each membership adds 0 or 1. The sum covers part categories only, so "colitas", which is in
  // the button list, isn't among the six.
  for (const auto& c : partCategories()) inColour += inList(kItemsColorControl, c);
  EXPECT_EQ(inColour, 6);  // ojos cejas orejas cabelloFrente cabelloAtras cola
  EXPECT_TRUE(inList(kItemsColorBoton, "colitas"));
  EXPECT_FALSE(inList(kItemsColorBoton, "boca"));
}

TEST(CategoryModel, SetNamesSplitIntoCategoryAndMarker) {
  EXPECT_EQ(splitSet("ojosCompra").category, "ojos");
  EXPECT_EQ(splitSet("ojosCompra").marker, "Compra");
  // A capital inside a category is no marker: cabelloFrente stays whole, and set() gives it back
  // unchanged.
  EXPECT_EQ(splitSet("cabelloFrente").marker, "");
  EXPECT_EQ(splitSet("cabelloFrente").set(), "cabelloFrente");
  EXPECT_EQ(removeAll("PANELbocaPANEL", "PANEL"), "boca");
}

// The prefix counts the characters up to and including the underscore: "cabelloFrente_" is 13 + 1
// = 14. "boca" is shorter than its prefix of 5 and must give no index. Signs, spaces and trailing
// letters are refused, and so is 99999999999, which doesn't fit a 32-bit int.
TEST(CategoryModel, IndexIsTheWholeDecimalRest) {
  struct Case {
    const char* name;
    std::size_t prefix;
    std::optional<int> index;
  } cases[] = {
      {"cabelloFrente_12", 14, 12},
      {"ojosCompra_3", 11, 3},
      {"boca_0", 5, 0},
      {"boca_", 5, std::nullopt},
      {"boca_x1", 5, std::nullopt},
      {"boca_1x", 5, std::nullopt},
      {"boca", 5, std::nullopt},
      {"boca_99999999999", 5, std::nullopt},
      {"boca_-1", 5, std::nullopt},
      {"boca_+1", 5, std::nullopt},
      {"boca_ 1", 5, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(indexAfter(c.name, c.prefix), c.index) << c.name;
}

TEST(CategoryModel, OptionAndSlotNames) {
  // The flag puts "Compra" between category and index, and a slot is the option's name with
  // "panel" in front.
  EXPECT_EQ(optionName("cabelloFrente", false, 40), "cabelloFrente_40");
  EXPECT_EQ(optionName("ojos", true, 3), "ojosCompra_3");
  EXPECT_EQ(slotName("ojos", true, 3), "panelojosCompra_3");
  EXPECT_TRUE(lacksEmptyOption("ojos"));
  EXPECT_TRUE(lacksEmptyOption("texto"));
  EXPECT_FALSE(lacksEmptyOption("manos"));
  EXPECT_FALSE(lacksEmptyOption("fondo"));
}

}  // namespace
}  // namespace quilmera::editor

/*
 * Checks how sprite names, folders and resource paths are built from a set name and an index, and
 * how a name is taken apart again. The expected values are written out in full, so a change to the
 * naming scheme shows up as a failed row. The last test covers which categories have a second set
 * and which picture each category button uses.
 */
#include "catalogue/sprite_naming.h"

#include <gtest/gtest.h>

#include <set>

#include "catalogue/button_pictures.h"

namespace quilmera::catalogue {
namespace {

// The folder drops "Compra" but the file name keeps it: set "ojosCompra" with index 3 lies at
// Sprites/ojos/ojosCompra_3.
TEST(SpriteNaming, NamesAndPaths) {
  struct Case {
    const char* set;
    int index;
    const char* name;
    const char* path;
  };
  for (Case c : {Case{"cabelloFrente", 40, "cabelloFrente_40", "Sprites/cabelloFrente/cabelloFrente_40"},
                 Case{"ojosCompra", 3, "ojosCompra_3", "Sprites/ojos/ojosCompra_3"},
                 Case{"pupilaCompra", 0, "pupilaCompra_0", "Sprites/pupila/pupilaCompra_0"},
                 Case{"fondo", 3, "fondo_3", "Sprites/fondo/fondo_3"}, Case{"boca", 0, "boca_0", "Sprites/boca/boca_0"},
                 Case{"comidaCompra", 4, "comidaCompra_4", "Sprites/comida/comidaCompra_4"}}) {
    EXPECT_EQ(spriteName(c.set, c.index), c.name);
    EXPECT_EQ(spritePath(c.set, c.index), c.path);
  }
  EXPECT_EQ(folderOf("ojosCompraCompra"), "ojos");  // every "Compra" goes
  EXPECT_EQ(setPath("pantalon"), "Sprites/pantalon/pantalon");
  EXPECT_EQ(setPath("pantalon", true), "Sprites/pantalon/pantalonCompra");
}

TEST(SpriteNaming, SplitsNamesIntoCategoryMarkerAndIndex) {
  struct Case {
    const char* name;
    std::optional<SpriteNameParts> parts;
  };
  // A name is refused unless it has a category, an underscore and a plain index. "ojos_07" fails
  // because index 7 is written without a leading zero, and "ojos_99999999999" because it does not
  // fit a 32-bit int.
  for (const Case& c :
       {Case{"cabelloFrente_40", SpriteNameParts{"cabelloFrente", false, 40}},
        Case{"ojosCompra_3", SpriteNameParts{"ojos", true, 3}},
        Case{"comidaCompra_4", SpriteNameParts{"comida", true, 4}}, Case{"texto_0", SpriteNameParts{"texto", false, 0}},
        Case{"mascara", std::nullopt}, Case{"ojos_", std::nullopt}, Case{"ojos_x", std::nullopt},
        Case{"ojos_-1", std::nullopt}, Case{"ojos_07", std::nullopt}, Case{"ojos_99999999999", std::nullopt},
        Case{"_3", std::nullopt}, Case{"cabelloFrente_none", std::nullopt}}) {
    EXPECT_EQ(splitSpriteName(c.name), c.parts) << c.name;
  }
}

TEST(SpriteNaming, SecondSetsAndButtonPictures) {
  EXPECT_EQ(secondSetCategories().size(), 15u);
  EXPECT_TRUE(hasSecondSet("lentes"));
  EXPECT_FALSE(hasSecondSet("pupila"));  // paired with the eyes, not a category's second set
  EXPECT_FALSE(hasSecondSet("pantalones"));
  std::set<int> used;
  for (const ButtonPicture& b : kCategoryButtons) {
    // insert() reports false for an index already present, so two categories sharing one picture
    // fail here.
    EXPECT_TRUE(used.insert(b.index).second) << b.category;
    EXPECT_NE(b.index, kSoundOnButton);
    EXPECT_LT(b.index, kFirstSecondSetButton);
  }
  EXPECT_EQ(buttonPictureOf("cabelloFrente"), 6);
  EXPECT_EQ(buttonPictureOf("nada"), std::nullopt);
}

}  // namespace
}  // namespace quilmera::catalogue

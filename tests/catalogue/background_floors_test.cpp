// The floor line a background's sprite name leads to: packaged backgrounds
// by their number, anything else (an imported picture, a name of another
// set, a number past the sets) none.
#include "catalogue/background_floors.h"

#include <gtest/gtest.h>

namespace quilmera::catalogue {
namespace {

TEST(BackgroundFloors, ByTheSpritesNameOrPath) {
  struct Case {
    const char* sprite;
    std::optional<double> row;
  };
  for (const Case& c : {Case{"fondo_0", 515}, Case{"Sprites/fondo/fondo_7", 525}, Case{"fondo_3", std::nullopt},
                        Case{"LoadedFondo", std::nullopt}, Case{"fondo_12", std::nullopt}, Case{"fondo_", std::nullopt},
                        Case{"fondo_x", std::nullopt}, Case{"fondoCompra_0", std::nullopt},
                        Case{"mascara", std::nullopt}, Case{"", std::nullopt}})
    EXPECT_EQ(backgroundFloorRow(c.sprite), c.row) << c.sprite;
}

}  // namespace
}  // namespace quilmera::catalogue

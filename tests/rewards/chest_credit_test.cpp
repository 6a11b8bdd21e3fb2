// The scene's extra chest credit: one opening while the chest is locked,
// with the timer left alone and the advert button shown; then "SORRY!".
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_scene_fixture.h"
#include "platform/engine/render/label.h"
#include "platform/system/local_clock.h"
#include "records/manejador_datos.h"
#include "rewards/chest_opening.h"
#include "rewards/chest_script.h"
#include "rewards/currency_controller.h"

namespace quilmera {
namespace {

using editor::testing::EditorSceneFixture;

// The object must already carry a Label, since the pointer is used unchecked.
std::string text(platform::SceneObject& o) { return o.get<platform::Label>()->text(); }

TEST(ChestCredit, OpensOnceWhileLockedWithoutTouchingTheTimer) {
  EditorSceneFixture s;
  // The clock is set by hand, so the wait is fixed: opened at 9:00 and now 10:00 leaves 23 of the
  // 24 hours.
  s.engine->services().clock().set(platform::ticksFromCivil({2026, 5, 1, 10, 0, 0}));
  // Opened an hour ago: locked.
  const std::string opened = std::to_string(platform::ticksFromCivil({2026, 5, 1, 9, 0, 0}));
  ASSERT_TRUE(ManejadorDatos::Instance().actualizarCofre(opened));

  platform::SceneObject& tienda = s.object("tienda");
  tienda.setActive(true);
  auto& chest = tienda.add<ChestScript>();
  chest.price = &tienda.createChild("price");
  chest.price->add<platform::Label>();
  chest.chestTimer = &tienda.createChild("chestTimer");
  chest.chestTimer->add<platform::Label>();
  chest.adButton = &tienda.createChild("adButton");
  chest.adButton->setActive(false);
  // One credit: the first call uses it up, and the second finds 0.
  chest.addchest = 1;
  s.object("panelCofre").createChild("texto1").add<platform::Label>();
  s.object("panelCofre").createChild("texto2").add<platform::Label>();
  s.object("botones").add<CurrencyController>();
  // Lets the scene run briefly so that the shop's labels are filled in before they are read.
  s.runSeconds(0.1);
  EXPECT_EQ(text(*chest.price.get()), "30");
  EXPECT_EQ(text(*chest.chestTimer.get()), "23H00m00s");

  s.control->part<ChestOpening>().activarCofre("none");
  s.runSeconds(1.1);
  EXPECT_TRUE(s.shown("panelCofre"));
  EXPECT_TRUE(chest.adButton.get()->activeSelf());
  EXPECT_EQ(chest.addchest, 0);
  // The stored opening time is still the same string, so the free opening hasn't started its wait
  // again.
  EXPECT_EQ(*ManejadorDatos::Instance().obtenerCofre(), opened);
  // The coin total is held only to a lower bound, not to an exact prize.
  EXPECT_GT(*ManejadorDatos::Instance().obtenerMondeas(), 100);

  // Returns to the shop first, so the panels checked below reflect the second call and not the
  // first.
  s.showOverlays({"tienda"});
  s.control->part<ChestOpening>().activarCofre("none");
  s.runSeconds(1.1);
  EXPECT_TRUE(s.shown("panelConfirmacion"));
  EXPECT_FALSE(s.shown("panelCofre"));
  EXPECT_EQ(text(*s.object("panelConfirmacion").findDescendant("texto1")), "SORRY!");
  // Other names than "none" do nothing.
  s.showOverlays({"tienda"});
  s.control->part<ChestOpening>().activarCofre("moneda");
  s.runSeconds(1.1);
  EXPECT_FALSE(s.shown("panelConfirmacion"));
  EXPECT_FALSE(s.shown("panelCofre"));
}

}  // namespace
}  // namespace quilmera

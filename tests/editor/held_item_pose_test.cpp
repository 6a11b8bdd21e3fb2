// The held item taken to the other hand by its turns is drawn there as its
// mirror image and back in the first hand upright, while its kept rotation
// goes the 120-degree steps it always did.
#include <gtest/gtest.h>

#include "editor/held_item_pose.h"
#include "editor/part_turns.h"
#include "editor_scene_fixture.h"
#include "platform/engine/render/drawn_turn.h"
#include "platform/engine/render/image.h"

namespace quilmera::editor::testing {
namespace {

TEST(HeldItemPose, TheOtherHandShowsTheMirrorImageAndTheKeptTurnStays) {
  EditorSceneFixture s;
  platform::SceneObject& figure = s.engine->scenes().createRoot("personaje");
  platform::SceneObject& held = figure.createChild(kHeldItem);
  held.add<platform::Image>();
  figure.add<HeldItemPose>();
  auto drawn = [&] {
    s.engine->runFrame(1.0 / 60);
    const platform::DrawnTurn* turn = held.get<platform::DrawnTurn>();
    return turn ? turn->rotation() : std::nullopt;
  };
  EXPECT_EQ(drawn(), std::nullopt) << "unturned: drawn as it stands";

  struct Step {
    float angle;                         // the kept turn after the press
    std::optional<platform::Quat> pose;  // how it is drawn
  };
  for (const Step step : {Step{120, platform::Quat::mirror()}, Step{240, platform::Quat{}},
                          Step{120, platform::Quat::mirror()}, Step{240, platform::Quat{}}}) {
    turnAboutZ(held, loggedZAngle(held) <= 121 ? 120 : -120);
    EXPECT_EQ(drawn(), step.pose) << step.angle;
    EXPECT_NEAR(loggedZAngle(held), step.angle, 0.01) << "the kept rotation is the stored one";
    EXPECT_EQ(platform::drawnLocalToParent(held).a < 0, step.pose == platform::Quat::mirror()) << step.angle;
  }
  held.setLocalRotation(platform::Quat{});
  EXPECT_EQ(drawn(), std::nullopt);
}

}  // namespace
}  // namespace quilmera::editor::testing

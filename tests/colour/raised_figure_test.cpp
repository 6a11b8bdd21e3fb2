// The figure raised above the picker's card on a portrait screen, left as it
// is in a landscape window (the card stands beside it there), and put back.
#include <gtest/gtest.h>

#include "colour/raised_figure.h"
#include "platform/engine/core/engine.h"

namespace quilmera::colour {
namespace {

TEST(RaisedFigure, RisesOnAPortraitScreenOnlyAndGoesBack) {
  struct Case {
    int width, height;
    bool raised;
  };
  for (const Case c : {Case{540, 960, true}, Case{1080, 2340, true}, Case{1920, 1080, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    auto engine = platform::Engine::headless(c.width, c.height);
    platform::SceneObject& figure = engine->scenes().createRoot("campoPersonaje");
    figure.setLocalPosition({0, -645, 0});
    platform::SceneObject& panel = engine->scenes().createRoot("panel_colorPicker");
    panel.setActive(false);
    auto& raise = panel.add<RaisedFigure>();
    raise.figure = figure.handle();
    raise.raisedY = -436;
    raise.raisedScale = 0.56f;
    engine->runFrame(1.0 / 60);
    panel.setActive(true);
    engine->runFrame(1.0 / 60);
    EXPECT_EQ(figure.localPosition().y, c.raised ? -436 : -645);
    EXPECT_EQ(figure.localScale().x, c.raised ? 0.56f : 1);
    panel.setActive(false);
    engine->runFrame(1.0 / 60);
    EXPECT_EQ(figure.localPosition().y, -645);
    EXPECT_EQ(figure.localScale().x, 1);
  }
}

}  // namespace
}  // namespace quilmera::colour

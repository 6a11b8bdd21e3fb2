// The loader on a small scene source: every frame's progress, the full bar
// at the end, and stepping aside when the scene cannot be loaded.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "shell/loading.h"

namespace quilmera::shell {
namespace {

using platform::SceneObject;

// "Next" builds one root; "Broken" exists but fails to build; nothing else exists.
class StubScenes : public platform::SceneSource {
 public:
  Result<std::vector<std::unique_ptr<SceneObject>>> build(const std::string& name, platform::Engine&) override {
    if (name == "Broken") return fail("Broken.xml:3: unknown element");
    std::vector<std::unique_ptr<SceneObject>> roots;
    roots.push_back(std::make_unique<SceneObject>("NextRoot"));
    return roots;
  }
  bool exists(const std::string& name) const override { return name == "Next" || name == "Broken"; }
};

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() : engine(platform::Engine::headless(540, 960)) {
    engine->scenes().setSource(&source);
    // Frames wait for the load's worker thread, so the frames of a load can be counted.
    engine->scenes().setRepeatableLoads(true);
    // The label and the bar live in a kept root, so they can be read after the switch.
    SceneObject& display = engine->scenes().createRoot("Display");
    label = &display.createChild("percentText").add<platform::Label>();
    bar = &display.createChild("progressImage").add<platform::Image>();
    bar->setFillAmount(0);
    engine->scenes().keepAcrossLoads(display);
  }

  SceneObject& loader(const std::string& scene) {
    SceneObject& o = engine->scenes().createRoot("Loading");
    o.setActive(false);
    auto& l = o.add<Loading>();
    l.sceneToLoad = scene;
    l.percentText = &label->object();
    l.progressImage = &bar->object();
    return o;
  }

  void frame() { engine->runFrame(1.0 / 60); }

  StubScenes source;
  std::unique_ptr<platform::Engine> engine;
  platform::Label* label = nullptr;
  platform::Image* bar = nullptr;
};

TEST_F(LoaderTest, ShowsEachFramesProgressThenAFullBarAndSwitches) {
  loader("Next").setActive(true);
  EXPECT_EQ(label->text(), "0%");
  std::vector<std::string> seen;
  for (int i = 0; i < 10 && engine->scenes().activeSceneName() != "Next"; ++i) {
    frame();
    seen.push_back(label->text());
    EXPECT_LE(bar->fillAmount(), 1.0f);
  }
  ASSERT_EQ(engine->scenes().activeSceneName(), "Next");
  EXPECT_EQ(seen.back(), "100%");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  EXPECT_EQ(engine->scenes().countByName("Loading"), 0);
  EXPECT_EQ(engine->scenes().countByName("NextRoot"), 1);
}

TEST_F(LoaderTest, StepsAsideWhenTheSceneCannotBeLoaded) {
  for (const char* scene : {"Nowhere", "Broken"}) {
    SceneObject& l = loader(scene);
    l.setActive(true);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(l.activeSelf()) << scene;
    EXPECT_NE(engine->scenes().activeSceneName(), scene);
    l.destroy();
    frame();
  }
}

}  // namespace
}  // namespace quilmera::shell

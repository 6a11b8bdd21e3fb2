// Background scene loads from files: the file read and its sprites loaded off
// the interface thread, the objects built over several frames while the
// current scene runs, progress that grows with the work, the same tree as a
// build at once, faults ending the load, and a load stopped by the engine's end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/engine.h"
#include "platform/scenes/file_scene_source.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Ticker : BehaviourOf<Ticker> {
  int updates = 0;
  void update() override { ++updates; }
};

// 10 groups of 20 objects; every object shows one of `pictures` sprites, the
// third group is hidden and the last object holds a scroll view whose content
// is found by path once the whole tree exists.
std::string bigScene(int pictures) {
  std::string xml = "<scene name=\"Big\">\n";
  for (int g = 0; g < 10; ++g) {
    xml += "<object name=\"Group" + std::to_string(g) + "\"" + (g == 3 ? " shown=\"false\"" : "") + ">\n";
    for (int i = 0; i < 20; ++i)
      xml += "  <object name=\"Item" + std::to_string(i) + "\"><image sprite=\"pic/" +
             std::to_string((g * 20 + i) % pictures) + "\"/></object>\n";
    xml += "</object>\n";
  }
  xml += "<object name=\"View\"><scroll-view content=\"Group0/Item0\"/></object>\n</scene>\n";
  return xml;
}

std::string treeOf(const SceneObject& o) {
  std::string out = o.name() + (o.activeSelf() ? "" : "(hidden)") + "[";
  for (const auto& c : o.children()) out += treeOf(*c);
  return out + "]";
}

class BackgroundLoadTest : public ::testing::Test {
 protected:
  BackgroundLoadTest() {
    std::filesystem::create_directories(folder);
    write("Big", bigScene(50));
    assets.sprite = [this](const std::string& path) {
      if (std::this_thread::get_id() == interfaceThread) ++onInterfaceThread;
      ++spriteCalls;
      while (holdSprites) std::this_thread::sleep_for(std::chrono::microseconds(200));
      if (slowSprites) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return Sprite::fromBitmap(path, Bitmap(2, 2));
    };
    source = std::make_unique<FileSceneSource>(folder, assets);
    engine->scenes().setSource(source.get());
    ticker = &engine->scenes().createRoot("Current").add<Ticker>();
    setLogEcho(false);
    takeLoggedLines();
  }
  ~BackgroundLoadTest() override {
    setLogEcho(true);
    std::filesystem::remove_all(folder);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder / (name + ".xml")) << text; }
  // Frames until the load holds at 0.9 (or is over), each one's progress kept.
  std::vector<float> runUntilHeld(SceneLoad& load) {
    std::vector<float> seen;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (load.progress() < 0.9f && !load.isDone() && std::chrono::steady_clock::now() < giveUp) {
      engine->runFrame(kFrame);
      seen.push_back(load.progress());
    }
    return seen;
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quilmera-background-load-" + std::to_string(::getpid()));
  std::thread::id interfaceThread = std::this_thread::get_id();
  std::atomic<int> spriteCalls{0}, onInterfaceThread{0};
  std::atomic<bool> holdSprites{false}, slowSprites{false};
  SceneAssets assets;
  std::unique_ptr<FileSceneSource> source;
  std::unique_ptr<Engine> engine = Engine::headless(108, 192);
  Ticker* ticker = nullptr;
};

TEST_F(BackgroundLoadTest, BuildsOverSeveralFramesWithGrowingProgressWhileTheCurrentSceneRuns) {
  engine->scenes().setRepeatableLoads(true, 64);
  auto load = engine->scenes().loadSceneAsync("Big");
  ASSERT_NE(load, nullptr);
  load->allowSceneActivation = false;
  const std::vector<float> seen = runUntilHeld(*load);
  // 211 objects at 64 a frame: four frames of building after the sprites.
  ASSERT_EQ(seen.size(), 4u);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_GT(seen.front(), 0.0f);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_EQ(spriteCalls, 50) << "each sprite once, loaded ahead and kept for the build";
  EXPECT_EQ(onInterfaceThread, 0) << "sprites are loaded on the worker";
  for (int i = 0; i < 10; ++i) engine->runFrame(kFrame);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_EQ(engine->scenes().find("Group0"), nullptr);
  EXPECT_EQ(ticker->updates, 14) << "the current scene ran every frame";

  load->allowSceneActivation = true;
  engine->runFrame(kFrame);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "Big");
  std::string loaded;
  for (const auto& r : engine->scenes().roots()) loaded += treeOf(*r);
  auto built = source->build("Big", *engine);
  ASSERT_TRUE(built) << built.error();
  std::string atOnce;
  for (const auto& r : *built) atOnce += treeOf(*r);
  EXPECT_EQ(loaded, atOnce) << "built in slices, the tree is the one built at once";
  EXPECT_EQ(engine->scenes().find("Item5")->parent()->name(), "Group0");
}

TEST_F(BackgroundLoadTest, FramesGoOnWhileTheWorkerIsStillReading) {
  holdSprites = true;
  auto load = engine->scenes().loadSceneAsync("Big");
  for (int i = 0; i < 20; ++i) engine->runFrame(kFrame);
  EXPECT_EQ(ticker->updates, 20);
  EXPECT_LT(load->progress(), 0.9f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "");
  holdSprites = false;
  runUntilHeld(*load);
  engine->runFrame(kFrame);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(engine->scenes().activeSceneName(), "Big");
  EXPECT_EQ(engine->scenes().find("Current"), nullptr) << "the old scene is gone";
}

TEST_F(BackgroundLoadTest, AFaultyFileFailsTheLoadAtOnceOrInTheBackgroundWithItsLineAndTheCurrentSceneStays) {
  write("Faulty", "<scene name=\"Faulty\">\n<object name=\"A\">\n<wobble/>\n</object>\n</scene>\n");
  write("Torn", "<scene name=\"Torn\">\n<object name=\"A\">\n");
  for (const char* name : {"Faulty", "Torn"}) {
    // One object a frame: the faulty component is read in the frame after its
    // object, and the load must not look built (0.9) before that.
    engine->scenes().setRepeatableLoads(true, 1);
    // Loaded at once, the failure comes back to the caller with its line.
    const Status atOnce = engine->scenes().loadScene(name);
    ASSERT_FALSE(atOnce) << name;
    EXPECT_NE(atOnce.error().find(std::string(name) + ".xml:"), std::string::npos) << atOnce.error();
    engine->runFrame(kFrame);
    EXPECT_NE(engine->scenes().find("Current"), nullptr) << name;
    takeLoggedLines();

    auto load = engine->scenes().loadSceneAsync(name);
    runUntilHeld(*load);
    EXPECT_TRUE(load->isDone()) << name;
    EXPECT_NE(load->error().find(std::string(name) + ".xml:"), std::string::npos) << load->error();
    const auto lines = takeLoggedLines();
    ASSERT_FALSE(lines.empty()) << name;
    EXPECT_NE(lines.back().find("Scene '" + std::string(name) + "' couldn't be loaded: "), std::string::npos);
    EXPECT_NE(engine->scenes().find("Current"), nullptr) << name;
  }
}

TEST_F(BackgroundLoadTest, AnEngineThatGoesStopsItsLoadsWorker) {
  slowSprites = true;
  write("Huge", bigScene(200));
  engine->scenes().loadSceneAsync("Huge");
  engine->runFrame(kFrame);
  engine.reset();
  const int asked = spriteCalls;
  EXPECT_LT(asked, 200) << "the worker stopped between sprites";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(spriteCalls, asked) << "and is gone";
}

}  // namespace
}  // namespace quilmera::platform

// Deferred calls, routines and scene loading against the frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/engine.h"

namespace quilmera::platform {
namespace {

// At 1/60 s a step, the frame counts below read as time: 30 frames are half a second, 60 are one
// second.
constexpr double kFrame = 1.0 / 60;

// Shared by the routines and tests here, and it outlives each test, so a test that reads it clears
// it first.
std::vector<std::string> g_log;

// Each line marks a stretch between two waits, so the log's length tells how far the routine got
// before it ended or was stopped.
Routine waitsThenLogs(double seconds) {
  g_log.push_back("begin");
  co_await waitSeconds(seconds);
  g_log.push_back("after seconds");
  co_await waitNextFrame();
  g_log.push_back("next frame");
}

// The count is written through a pointer after the wait, so the variable must outlive the routine.
Routine waitsForDraw(Engine* engine, unsigned long long* drawnAtResume) {
  co_await waitFrameDrawn();
  *drawnAtResume = engine->framesDrawn();
}

// Takes a pointer so that the condition sees a change the test makes after the start; a bool
// passed by value would be frozen.
Routine waitsFor(const bool* flag) {
  co_await waitUntil([flag] { return *flag; });
  g_log.push_back("condition");
}

// The calls are registered out of order of their delays: 0.7 s falls due at frame 42, 1.0 s at
// frame 60, so the later registration runs first.
TEST(DeferredCalls, RunAfterTheirDelayInAppTimeAndCanBeCancelled) {
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  std::vector<std::string> ran;
  engine.invokeAfter(owner.handle(), 1.0, [&] { ran.push_back("one"); });
  const CallId cancelled = engine.invokeAfter(owner.handle(), 0.5, [&] { ran.push_back("cancelled"); });
  engine.invokeAfter(owner.handle(), 0.7, [&] { ran.push_back("seven"); });
  // Cancelled while still pending, hence true. Its 0.5 s would fall due at frame 30, well inside
  // the 59 frames run next.
  EXPECT_TRUE(engine.cancelInvoke(cancelled));
  for (int i = 0; i < 59; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(ran, (std::vector<std::string>{"seven"}));
  engine.runFrame(kFrame);
  EXPECT_EQ(ran, (std::vector<std::string>{"seven", "one"}));
}

TEST(DeferredCalls, TimeScaleStretchesAppTimeAndDeadOwnersDropTheirCalls) {
  Engine engine;
  engine.setTimeScale(0.5);
  SceneObject& a = engine.scenes().createRoot("A");
  SceneObject& b = engine.scenes().createRoot("B");
  int runs = 0;
  engine.invokeAfter(a.handle(), 0.5, [&] { ++runs; });
  // Adds 100 rather than 1, so a call that outlived its owner would show in the total as 100 or
  // 101.
  engine.invokeAfter(b.handle(), 0.5, [&] { runs += 100; });
  b.destroy();
  // 59 frames at half speed make about 0.492 s of app time, just short of the 0.5 s delay; the
  // 60th frame reaches it.
  for (int i = 0; i < 59; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(runs, 0) << "0.5 s of app time takes 1 s at half speed";
  engine.runFrame(kFrame);
  EXPECT_EQ(runs, 1);
  // Unscaled time ignores the 0.5 scale: 60 frames of 1/60 s are one full second.
  EXPECT_NEAR(engine.time().unscaledTime, 1.0, 1e-9);
}

TEST(Routines, WaitForSecondsThenTheNextFrame) {
  g_log.clear();
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  engine.startRoutine(owner.handle(), waitsThenLogs(0.5));
  EXPECT_EQ(g_log, (std::vector<std::string>{"begin"})) << "a routine runs at once to its first wait";
  // 29 frames are about 0.483 s, so the 0.5 s wait still holds and the log has its first entry
  // alone.
  for (int i = 0; i < 29; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(g_log.size(), 1u);
  engine.runFrame(kFrame);
  EXPECT_EQ(g_log.back(), "after seconds");
  engine.runFrame(kFrame);
  EXPECT_EQ(g_log.back(), "next frame");
  // A routine that has run to its end is dropped from the engine's count in that same frame.
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST(Routines, FrameDrawnWaitDrawsAHeadlessFrame) {
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.framesDrawn(), 0u) << "logic frames draw nothing headless";
  // 99 is a marker the drawn count cannot reach here: finding it unchanged after the start proves
  // the routine is held at its wait.
  unsigned long long drawn = 99;
  engine.startRoutine(owner.handle(), waitsForDraw(&engine, &drawn));
  EXPECT_EQ(drawn, 99u);
  engine.runFrame(kFrame);
  // The earlier frame drew nothing, so this one drawing was brought about by the waiting routine.
  EXPECT_EQ(drawn, 1u);
}

TEST(Routines, ConditionWaitsAndOwnerDestroyStops) {
  g_log.clear();
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  bool flag = false;
  engine.startRoutine(owner.handle(), waitsFor(&flag));
  engine.runFrame(kFrame);
  EXPECT_TRUE(g_log.empty());
  // Setting the flag wakes nothing by itself; the condition is looked at again when a frame runs.
  flag = true;
  engine.runFrame(kFrame);
  EXPECT_EQ(g_log, (std::vector<std::string>{"condition"}));

  g_log.clear();
  SceneObject& doomed = engine.scenes().createRoot("Doomed");
  engine.startRoutine(doomed.handle(), waitsThenLogs(0.1));
  doomed.destroy();
  // 20 frames are about 0.33 s, well past the 0.1 s wait, so a surviving routine would have logged
  // more than the "begin" written at its start.
  for (int i = 0; i < 20; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(g_log, (std::vector<std::string>{"begin"}));
}

// A scene source of named scenes, each one root with the scene's name.
class FakeSource : public SceneSource {
 public:
  // Builds a root for whatever name it is given; turning away unknown scenes is left to exists().
  Result<std::vector<std::unique_ptr<SceneObject>>> build(const std::string& name, Engine&) override {
    std::vector<std::unique_ptr<SceneObject>> roots;
    roots.push_back(std::make_unique<SceneObject>(name + "Root"));
    return roots;
  }
  bool exists(const std::string& name) const override { return name == "Start" || name == "Editor"; }
};

TEST(Scenes, LoadSwitchesAtEndOfFrameAndKeepsKeptObjects) {
  Engine engine;
  FakeSource source;
  engine.scenes().setSource(&source);
  ASSERT_TRUE(engine.scenes().loadScene("Start"));
  EXPECT_EQ(engine.scenes().find("StartRoot"), nullptr);
  engine.runFrame(kFrame);
  SceneObject* start = engine.scenes().find("StartRoot");
  ASSERT_NE(start, nullptr);
  SceneObject& music = start->createChild("Music");
  // Only the root is marked as kept. Music, its child, must come through the next load with it.
  engine.scenes().keepAcrossLoads(*start);
  (void)music;
  SceneObject& temp = engine.scenes().createRoot("Temp");
  // A handle can still be asked about the object after the load destroys it, when the reference
  // would dangle.
  ObjectHandle tempHandle = temp.handle();

  EXPECT_TRUE(engine.scenes().loadScene("Editor"));
  EXPECT_TRUE(tempHandle.alive()) << "the old scene stays until the end of the frame";
  engine.runFrame(kFrame);
  EXPECT_FALSE(tempHandle.alive());
  EXPECT_NE(engine.scenes().find("EditorRoot"), nullptr);
  EXPECT_NE(engine.scenes().find("Music"), nullptr);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Editor");
  EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  Engine engine;
  FakeSource source;
  engine.scenes().setSource(&source);
  auto load = engine.scenes().loadSceneAsync("Editor");
  ASSERT_NE(load, nullptr);
  // Set before any frame runs, so the load cannot finish ahead of the hold.
  load->allowSceneActivation = false;
  // The first half runs on a worker thread: frames go on until it is done.
  float last = load->progress();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Runs at least 30 frames even when 0.9 comes early, so a load that failed to hold would show.
  // After that it waits for the worker, and the ten-second limit makes a stuck load fail instead
  // of hanging the test.
  for (int i = 0; i < 30 || (load->progress() < 0.9f && std::chrono::steady_clock::now() < giveUp); ++i) {
    engine.runFrame(kFrame);
    EXPECT_GE(load->progress(), last);
    last = load->progress();
  }
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(engine.scenes().find("EditorRoot"), nullptr);
  load->allowSceneActivation = true;
  engine.runFrame(kFrame);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_NE(engine.scenes().find("EditorRoot"), nullptr);
}

}  // namespace
}  // namespace quilmera::platform

namespace quilmera::platform {
namespace {

// Takes the id by pointer because the first step runs inside startRoutine, before the caller has
// the id. The first wait puts the stop after that assignment.
Routine stopsItself(Engine* engine, RoutineId* self, int* steps) {
  ++*steps;
  co_await waitNextFrame();
  ++*steps;
  // The routine is still executing here, so its coroutine frame has to stay valid until the next
  // wait suspends it.
  engine->routines().stop(*self);
  co_await waitNextFrame();
  ++*steps;  // never reached
}

TEST(Routines, ARoutineMayStopItself) {
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  RoutineId id = 0;
  int steps = 0;
  id = engine.startRoutine(owner.handle(), stopsItself(&engine, &id, &steps));
  for (int i = 0; i < 5; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(engine.routines().running(id));
}

TEST(Routines, HidingTheOwnerStopsItsRoutines) {
  g_log.clear();
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  engine.startRoutine(owner.handle(), waitsThenLogs(0.05));
  // The owner is hidden but alive, unlike the destroyed one above. Ten frames, about 0.17 s, would
  // be enough for the 0.05 s wait to end.
  owner.setActive(false);
  for (int i = 0; i < 10; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(g_log, (std::vector<std::string>{"begin"}));
}

}  // namespace
}  // namespace quilmera::platform

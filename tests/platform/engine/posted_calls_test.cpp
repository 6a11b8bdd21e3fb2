// The hand-over from other threads: Engine::post from many threads at once,
// run on the interface thread at the start of the next frame, in order, none
// lost; owners that are gone drop their calls; deferred calls and routines
// refuse other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/engine.h"

namespace quilmera::platform {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(Post, CallsFromManyThreadsRunOnTheInterfaceThreadInTheOrderPosted) {
  Engine engine;
  constexpr int kThreads = 4, kCalls = 2000;
  std::vector<std::vector<int>> seen(kThreads);  // touched on the interface thread only
  std::atomic<int> offThread{0};
  std::atomic<int> finished{0};
  {
    std::vector<std::jthread> posters;
    for (int t = 0; t < kThreads; ++t)
      posters.emplace_back([&, t] {
        for (int i = 0; i < kCalls; ++i)
          engine.post([&, t, i] {
            if (!engine.onInterfaceThread()) ++offThread;
            seen[t].push_back(i);
          });
        ++finished;
      });
    // The interface thread keeps running frames while the others post.
    while (finished < kThreads) engine.runFrame(kFrame);
  }
  engine.runFrame(kFrame);
  EXPECT_EQ(offThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kCalls)) << "thread " << t;
    for (int i = 0; i < kCalls; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

struct Reader : BehaviourOf<Reader> {
  const int* value = nullptr;
  int seenInUpdate = -1;
  void update() override { seenInUpdate = *value; }
};

TEST(Post, ACallRunsAtTheStartOfTheNextFrameAndOneItPostsWaitsAFrameMore) {
  Engine engine;
  int value = 0;
  auto& reader = engine.scenes().createRoot("Reader").add<Reader>();
  reader.value = &value;
  std::jthread([&] {
    engine.post([&] {
      value = 1;
      engine.post([&] { value = 2; });
    });
  }).join();
  EXPECT_EQ(value, 0) << "nothing runs outside a frame";
  engine.runFrame(kFrame);
  EXPECT_EQ(reader.seenInUpdate, 1) << "the posted call ran before the frame's updates";
  engine.runFrame(kFrame);
  EXPECT_EQ(value, 2);
}

TEST(Post, ACallWhoseOwnerIsGoneIsDropped) {
  Engine engine;
  SceneObject& kept = engine.scenes().createRoot("Kept");
  SceneObject& gone = engine.scenes().createRoot("Gone");
  int runs = 0;
  ObjectHandle keptHandle = kept.handle(), goneHandle = gone.handle();
  std::jthread([&, keptHandle, goneHandle] {
    engine.post(keptHandle, [&] { runs += 1; });
    engine.post(goneHandle, [&] { runs += 100; });
  }).join();
  gone.destroy();
  engine.runFrame(kFrame);  // the destroy takes effect at the end of this frame, after the posted calls
  EXPECT_EQ(runs, 101) << "both owners still existed at the start of the frame";
  std::jthread([&, goneHandle] { engine.post(goneHandle, [&] { runs += 1000; }); }).join();
  engine.runFrame(kFrame);
  EXPECT_EQ(runs, 101);
}

Routine idle() { co_await waitNextFrame(); }

TEST(Post, DeferredCallsAndRoutinesRefuseOtherThreads) {
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  int refused = 0;
  std::jthread([&] {
    try {
      engine.invokeAfter(owner.handle(), 1, [] {});
    } catch (const std::logic_error&) {
      ++refused;
    }
    try {
      engine.startRoutine(owner.handle(), idle());
    } catch (const std::logic_error&) {
      ++refused;
    }
    try {
      engine.cancelInvoke(1);
    } catch (const std::logic_error&) {
      ++refused;
    }
  }).join();
  EXPECT_EQ(refused, 3);
  EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
}  // namespace quilmera::platform

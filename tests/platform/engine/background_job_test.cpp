// Background jobs: the work runs on a worker, its reports run on the
// interface thread at a frame's start and only while the owner is there (a
// gone owner's handle never matches a later object, even at its address);
// a job outliving the engine reports to nobody; stopping reaches the work.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/core/background_job.h"
#include "platform/engine/core/engine.h"
#include "platform/system/result.h"

namespace quilmera::platform {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(BackgroundJob, ProgressResultAndFailureArriveOnTheInterfaceThreadInOrder) {
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  std::vector<std::string> got;
  std::vector<std::thread::id> threads;
  std::atomic<bool> reported{false};
  BackgroundJob job;
  job.start(engine, owner.handle(), [&](const JobReports& r) {
    for (int i = 1; i <= 3; ++i)
      r.report([&got, &threads, i] {
        got.push_back("progress " + std::to_string(i));
        threads.push_back(std::this_thread::get_id());
      });
    const Status failed = fail("the disk is full");
    r.report([&got, &threads, failed] {
      got.push_back("failed: " + failed.error());
      threads.push_back(std::this_thread::get_id());
    });
    reported = true;
  });
  job.wait();
  ASSERT_TRUE(reported);
  EXPECT_TRUE(job.finished());
  EXPECT_TRUE(got.empty()) << "reports wait for the next frame";
  engine.runFrame(kFrame);
  EXPECT_EQ(got, (std::vector<std::string>{"progress 1", "progress 2", "progress 3", "failed: the disk is full"}));
  for (std::thread::id t : threads) EXPECT_EQ(t, std::this_thread::get_id());
}

TEST(BackgroundJob, ReportsOfAGoneOwnerAreDroppedOrGoToTheirFallback) {
  Engine engine;
  int delivered = 0, fallbacks = 0;
  std::optional<std::thread::id> fallbackThread;
  const auto work = [&](const JobReports& r) {
    r.report([&] { ++delivered; });
    r.report([&] { ++delivered; },
             [&] {
               ++fallbacks;
               fallbackThread = std::this_thread::get_id();
             });
  };
  BackgroundJob job;

  // Destroyed in the frame the reports run at: they still reach it.
  SceneObject& late = engine.scenes().createRoot("Late");
  job.start(engine, late.handle(), work);
  job.wait();
  late.destroy();
  engine.runFrame(kFrame);
  EXPECT_EQ(delivered, 2);
  EXPECT_EQ(fallbacks, 0);

  // Gone before: the plain report is dropped, the other runs its fallback there.
  SceneObject& early = engine.scenes().createRoot("Early");
  const ObjectHandle earlyHandle = early.handle();
  early.destroy();
  engine.runFrame(kFrame);
  job.start(engine, earlyHandle, work);
  job.wait();
  engine.runFrame(kFrame);
  EXPECT_EQ(delivered, 2);
  EXPECT_EQ(fallbacks, 1);
  EXPECT_EQ(fallbackThread, std::this_thread::get_id());
}

// Objects of one size are often made where the last one was freed: a handle
// kept from the gone object must not reach the new one there.
TEST(BackgroundJob, AGoneOwnersHandleNeverMatchesALaterObjectAtItsAddress) {
  Engine engine;
  SceneObject* first = &engine.scenes().createRoot("First");
  const ObjectHandle goneHandle = first->handle();
  const void* address = first;
  first->destroy();
  engine.runFrame(kFrame);
  ASSERT_FALSE(goneHandle.alive());

  SceneObject* later = nullptr;
  std::vector<SceneObject*> made;
  for (int i = 0; i < 64 && !later; ++i) {
    SceneObject& o = engine.scenes().createRoot("Later");
    made.push_back(&o);
    if (static_cast<const void*>(&o) == address) later = &o;
  }
  if (!later) later = made.front();  // no reuse here: the handle must still not match
  EXPECT_FALSE(goneHandle == later->handle());

  int delivered = 0;
  BackgroundJob job;
  job.start(engine, goneHandle, [&](const JobReports& r) { r.report([&] { ++delivered; }); });
  job.wait();
  engine.runFrame(kFrame);
  EXPECT_EQ(delivered, 0);
}

// Quitting: a report still waiting when the engine goes, and one made after,
// reach no owner; each runs its fallback, once.
TEST(BackgroundJob, ReportsThatOutliveTheEngineRunOnlyTheirFallbacks) {
  auto engine = std::make_unique<Engine>();
  SceneObject& owner = engine->scenes().createRoot("Owner");
  std::atomic<bool> waiting{false}, go{false};
  std::atomic<int> delivered{0}, fallbacks{0};
  BackgroundJob job;
  job.start(*engine, owner.handle(), [&](const JobReports& r) {
    r.report([&] { ++delivered; }, [&] { ++fallbacks; });
    waiting = true;
    while (!go) std::this_thread::yield();
    r.report([&] { ++delivered; }, [&] { ++fallbacks; });
    r.report([&] { ++delivered; });
  });
  while (!waiting) std::this_thread::yield();
  engine.reset();
  EXPECT_EQ(fallbacks, 1) << "the waiting report falls back as the engine goes";
  go = true;
  job.wait();
  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(fallbacks, 2);
}

TEST(BackgroundJob, StoppingReachesTheWorkAndAFreshStartReplacesTheRunUnderWay) {
  std::atomic<int> stopsSeen{0};
  auto untilStopped = [&](const JobReports& r) {
    while (!r.stopRequested()) std::this_thread::yield();
    ++stopsSeen;
  };
  BackgroundJob job;
  EXPECT_TRUE(job.finished()) << "a job that never started has nothing to wait for";
  job.start(untilStopped);
  EXPECT_FALSE(job.finished());
  job.start(untilStopped);  // stops and waits for the first run
  EXPECT_EQ(stopsSeen, 1);
  job.stop();
  EXPECT_EQ(stopsSeen, 2);
  EXPECT_TRUE(job.finished());

  // Work without an engine has nobody to report to; the job ends with a log line, not a crash.
  std::atomic<bool> refused{false};
  job.start([&](const JobReports& r) {
    try {
      r.report([] {});
    } catch (const std::logic_error&) {
      refused = true;
    }
  });
  job.wait();
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace quilmera::platform

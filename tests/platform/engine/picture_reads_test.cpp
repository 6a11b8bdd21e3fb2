// Picture readings: the decode runs on a worker while the interface thread
// goes on with its frames, the result arrives at a frame's start and only
// while its owner is there; a held gate keeps readings from starting and a
// scripted wait from hanging; going, the readings end (held ones undecoded).
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/picture_reads.h"

namespace quilmera::platform {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(PictureReads, TheDecodeRunsOffTheInterfaceThreadWhileFramesGoOn) {
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  PictureReads reads;
  std::promise<void> mayFinish;
  std::shared_future<void> finish = mayFinish.get_future().share();
  std::atomic<bool> decodedOnInterface{true};
  const std::thread::id interface = std::this_thread::get_id();
  std::optional<Result<Bitmap>> got;
  reads.start(
      engine, owner.handle(),
      [&, finish]() -> Result<Bitmap> {
        decodedOnInterface = std::this_thread::get_id() == interface;
        finish.wait();
        return Bitmap(3, 2);
      },
      [&](Result<Bitmap> r) { got = std::move(r); });
  // The decode is stuck; the interface is not.
  for (int i = 0; i < 30; ++i) engine.runFrame(kFrame);
  EXPECT_FALSE(got.has_value());
  mayFinish.set_value();
  EXPECT_EQ(reads.settle(), PictureReads::Settled::Ended);
  EXPECT_FALSE(decodedOnInterface);
  EXPECT_FALSE(got.has_value()) << "the result waits for the next frame";
  engine.runFrame(kFrame);
  ASSERT_TRUE(got.has_value());
  ASSERT_TRUE(got->ok());
  EXPECT_EQ(got->value().width, 3);
  EXPECT_EQ(reads.settle(), PictureReads::Settled::Idle);
}

TEST(PictureReads, AGoneOwnerGetsNothingAndAFailureArrivesAsOne) {
  Engine engine;
  SceneObject& stays = engine.scenes().createRoot("Stays");
  const ObjectHandle gone = engine.scenes().createRoot("Goes").handle();
  engine.destroy(*gone.get());
  engine.runFrame(kFrame);  // destroying takes effect at the end of the frame
  ASSERT_FALSE(gone.alive());
  PictureReads reads;
  int toGone = 0;
  std::optional<Result<Bitmap>> failed;
  reads.start(
      engine, gone, [] { return Result<Bitmap>(Bitmap(1, 1)); }, [&](Result<Bitmap>) { ++toGone; });
  reads.start(
      engine, stays.handle(), [] { return Result<Bitmap>(fail("not a picture")); },
      [&](Result<Bitmap> r) { failed = std::move(r); });
  ASSERT_EQ(reads.settle(), PictureReads::Settled::Ended);
  engine.runFrame(kFrame);
  EXPECT_EQ(toGone, 0);
  ASSERT_TRUE(failed.has_value());
  ASSERT_FALSE(failed->ok());
  EXPECT_EQ(failed->error(), "not a picture");
}

TEST(PictureReads, AHeldGateKeepsReadingsBackWithoutHangingAWait) {
  Engine engine;
  SceneObject& owner = engine.scenes().createRoot("Owner");
  std::atomic<int> decodes{0};
  int delivered = 0;
  const auto decode = [&] {
    ++decodes;
    return Result<Bitmap>(Bitmap(1, 1));
  };
  const auto deliver = [&](Result<Bitmap>) { ++delivered; };
  {
    PictureReads reads;
    reads.gate().hold();
    reads.start(engine, owner.handle(), decode, deliver);
    EXPECT_EQ(reads.settle(), PictureReads::Settled::Held);
    engine.runFrame(kFrame);
    EXPECT_EQ(decodes, 0);
    reads.gate().release();
    EXPECT_EQ(reads.settle(), PictureReads::Settled::Ended);
    engine.runFrame(kFrame);
    EXPECT_EQ(delivered, 1);
    // Held again when the reads go: the waiting reading ends undecoded.
    reads.gate().hold();
    reads.start(engine, owner.handle(), decode, deliver);
  }
  engine.runFrame(kFrame);
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(delivered, 1);
}

}  // namespace
}  // namespace quilmera::platform

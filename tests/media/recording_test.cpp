// Record and Recorder on a small headless screen: GIFs saved one after the
// other, and a file that cannot be written reported on the label while the
// next recording still saves. QUILMERA_RECORDING_ROUNDS sets how many GIFs
// are saved in a row (the thread-sanitizer run saves 100). An encoder gate
// held back and released; a recorder that goes while it cuts its frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "media/gif_jobs.h"
#include "media/record.h"
#include "media/recorder.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/work_gate.h"
#include "platform/engine/render/label.h"
#include "platform/system/local_clock.h"
#include "support/test_services.h"

namespace quilmera::media {
namespace {

namespace fs = std::filesystem;
constexpr const char* kSaved = "File saved on Gallery, it might take a few minutes to show";

class RecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folders.data = fs::path(::testing::TempDir()) / ("recording-" + std::to_string(::getpid()));
    fs::remove_all(folders.data);
    folders.pictures = folders.data / "pictures";
    fs::create_directories(folders.pictures);
    services->clock().set(platform::ticksFromCivil({2026, 5, 1, 10, 0, 0}));
  }
  void TearDown() override { fs::remove_all(folders.data); }

  // The camera object with its recorder and controller, and the label.
  void makeScene() {
    engine = platform::Engine::headless(108, 192);
    engine->setServices(&*services);
    platform::SceneObject& text = engine->scenes().createRoot("textoaMostrar");
    label = &text.add<platform::Label>();
    platform::SceneObject& camera = engine->scenes().createRoot("Main Camera");
    camera.setActive(false);
    recorder = &camera.add<Recorder>();
    recorder->m_Width = 32;
    recorder->setFolders(folders);
    recorder->setGifJobs(jobs.get());
    record = &camera.add<Record>();
    record->textoaMostrar = &text;
    camera.setActive(true);
    engine->runFrame(1.0 / 60);
  }

  // Runs frames until the label reads one of the texts (30 s of real time at most).
  std::string runUntilLabel(const std::string& prefix) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (label->text().rfind(prefix, 0) != 0 && std::chrono::steady_clock::now() < giveUp) {
      engine->runFrame(1.0 / 60);
      services->clock().advance(1.0 / 60);
    }
    return label->text();
  }

  void recordFor(double seconds) {
    record->empezaraCapturar();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      engine->runFrame(1.0 / 60);
      services->clock().advance(1.0 / 60);
    }
  }

  fs::path gifFolder() const { return folders.pictures / "Dovrika"; }

  platform::DataFolders folders;
  quilmera::testing::TestServices services;
  platform::WorkGate gate;
  std::unique_ptr<GifJobs> jobs = std::make_unique<GifJobs>(gate);  // outlives the engine, as in the app
  std::unique_ptr<platform::Engine> engine;
  platform::Label* label = nullptr;
  Recorder* recorder = nullptr;
  Record* record = nullptr;
};

int rounds() {
  const char* text = std::getenv("QUILMERA_RECORDING_ROUNDS");
  return text ? std::max(1, std::atoi(text)) : 3;
}

TEST_F(RecordingTest, GifsSavedOneAfterAnother) {
  makeScene();
  const int n = rounds();
  for (int i = 0; i < n; ++i) {
    recordFor(4.2);
    ASSERT_EQ(runUntilLabel(kSaved), kSaved) << "GIF " << i;
    // The saved message paused the recorder again.
    engine->runFrame(1.0 / 60);
    EXPECT_EQ(recorder->State, RecorderState::Paused);
    services->clock().advance(2);  // each GIF its own file name
  }
  int files = 0;
  for (const auto& entry : fs::directory_iterator(gifFolder())) {
    EXPECT_EQ(entry.path().extension(), ".gif") << entry.path();  // no temporary file left
    ++files;
  }
  EXPECT_EQ(files, n);
}

TEST_F(RecordingTest, AFileThatCannotBeWrittenIsReportedAndTheNextRecordingSaves) {
  std::ofstream(gifFolder()) << "a file where the folder should be";
  makeScene();
  recordFor(4.2);
  const std::string failed = runUntilLabel("Could not save the GIF: ");
  EXPECT_NE(failed.find("Dovrika"), std::string::npos) << failed;
  EXPECT_EQ(recorder->State, RecorderState::Paused);

  fs::remove(gifFolder());
  fs::create_directories(gifFolder());
  recordFor(4.2);
  EXPECT_EQ(runUntilLabel(kSaved), kSaved);
  EXPECT_EQ(std::distance(fs::directory_iterator(gifFolder()), fs::directory_iterator()), 1);
}

// A held gate keeps the encoder from starting, whatever the time; releasing
// it lets the GIF through. A recorder whose scene goes while it is still
// cutting the frames leaves the whole GIF to the app's jobs: written when the
// gate opens, or at once when the app ends (no hang, nothing dropped).
TEST_F(RecordingTest, AHeldGateKeepsTheGifBackAndARecorderThatGoesStillWritesIt) {
  gate.hold();
  makeScene();
  recordFor(4.2);
  for (int i = 0; i < 120; ++i) engine->runFrame(1.0 / 60);
  EXPECT_NE(label->text(), kSaved);
  EXPECT_FALSE(fs::exists(gifFolder()) && !fs::is_empty(gifFolder()));
  gate.release();
  EXPECT_EQ(runUntilLabel(kSaved), kSaved);

  gate.hold();
  services->clock().advance(2);
  recordFor(4.1);  // 6 of the 45 frames cut
  ASSERT_EQ(recorder->State, RecorderState::PreProcessing);
  engine.reset();
  const auto files = [&] { return std::distance(fs::directory_iterator(gifFolder()), fs::directory_iterator()); };
  EXPECT_EQ(files(), 1);
  jobs.reset();
  EXPECT_EQ(files(), 2);
}

}  // namespace
}  // namespace quilmera::media

/*
 * Moves screen bitmaps through three states. While Recording, lateUpdate fills the ring m_Frames;
 * Save switches to PreProcessing, during which cutFrames drains the ring into cut_; startEncoder
 * then gives the cut frames to the GIF jobs, and lateUpdate polls those jobs for the events that
 * call the handlers. Drained bitmaps wait in spare_ for the next recording. awake has to run
 * before recording, since it sets the frame interval and the ring's limit, and setGifJobs before
 * Save.
 */
#include "media/recorder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "gif/gif_encoder.h"
#include "media/recorder_band.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/services/services.h"
#include "platform/system/local_clock.h"
#include "platform/system/log.h"

namespace quilmera::media {
namespace {

// Frames of one GIF spread over a few cores; the interface keeps the rest.
int encoderWorkers() {
  // hardware_concurrency may answer 0 when the count is unknown. Half the cores, held between 1
  // and 4: 6 cores give 3 workers, 16 give 4.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<int>(std::clamp(cores / 2, 1u, 4u));
}

gif::Frame cutBand(const platform::Bitmap& frame, const Band& band) {
  gif::Frame out{frame.width, band.bitmapHeight,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(frame.width) * band.bitmapHeight)};
  const int top = band.topRow(frame.height);
  // The output has bitmapHeight rows whatever the frame holds; rows the frame cannot supply keep
  // the zeros they were created with.
  const int rows = std::min(band.bitmapHeight, frame.height - top);
  std::memcpy(out.pixels.data(), frame.pixel(0, top), static_cast<std::size_t>(frame.width) * rows * 4);
  return out;
}

}  // namespace

// The handlers are not copied either, so whoever uses the copy must set its own. The jobs pointer
// is shared, and awake works out the folder path and timing again.
Recorder::Recorder(const Recorder& other)
    : BehaviourOf(other),
      m_Width(other.m_Width),
      m_Height(other.m_Height),
      m_AutoAspect(other.m_AutoAspect),
      m_FramePerSecond(other.m_FramePerSecond),
      m_Repeat(other.m_Repeat),
      m_Quality(other.m_Quality),
      m_BufferSize(other.m_BufferSize),
      SaveFolder(other.SaveFolder),
      WorkerPriority(other.WorkerPriority),
      folders_(other.folders_),
      jobs_(other.jobs_) {}

void Recorder::awake() {
  State = RecorderState::Paused;
  const platform::ScreenFit& screen = engine()->screen();
  // For example, width 320 on a 1080 by 1920 screen gives 568.9, so a height of 569.
  if (m_AutoAspect) m_Height = autoAspectHeight(m_Width, screen.width, screen.height);
  // At least 1, as the interval below divides by it. With the default 15 frames a second and 3
  // seconds, the ring holds 45 frames.
  m_FramePerSecond = std::max(1, m_FramePerSecond);
  m_MaxFrameCount = roundHalfEven(m_BufferSize * static_cast<float>(m_FramePerSecond));
  m_Time = 0;
  m_TimePerFrame = 1.0f / static_cast<float>(m_FramePerSecond);
  if (SaveFolder.empty()) SaveFolder = kDefaultFolder;
  saveFolderPath_ = folders_.fromPhonePath(SaveFolder);
  std::error_code error;
  std::filesystem::create_directories(saveFolderPath_, error);
  if (error) platform::log("GIF folder " + saveFolderPath_.string() + " cannot be made: " + error.message());
}

// The scene is going: a GIF still being cut is cut at once and handed over
// (its handlers' scene is going too, so none is called), and the GIFs being
// written report their end to the log.
void Recorder::onDestroy() {
  if (cut_) {
    while (!m_Frames.empty()) cutOldestFrame();
    startEncoder();
  }
  // Comes after startEncoder, so that a job started just above under this handle is covered too.
  if (jobs_) jobs_->forget(object().handle());
  m_Frames.clear();
  spare_.clear();
  m_RecycledRenderTexture = {};
}

void Recorder::Record() {
  // A frame taken now would land in the ring that cutFrames is emptying and end up in the GIF
  // being cut.
  if (State == RecorderState::PreProcessing) {
    platform::log("Attempting to resume recording during the pre-processing step.");
    return;
  }
  State = RecorderState::Recording;
}

void Recorder::Pause() {
  if (State == RecorderState::PreProcessing) {
    platform::log(
        "Attempting to pause recording during the pre-processing step. The recorder is automatically paused when "
        "pre-processing.");
    return;
  }
  State = RecorderState::Paused;
}

std::string Recorder::GenerateFileName() const {
  const platform::CivilTime t = platform::civilFromTicks(engine()->services().clock().now());
  char text[32];
  // Zero-padded fields from year down to second make the names sort by time.
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return std::string("GifCapture-") + text;
}

void Recorder::lateUpdate() {
  // Ahead of the state check, because a GIF's progress and end must also arrive while the recorder
  // is paused.
  deliverNextEvent();
  if (State != RecorderState::Recording) return;
  m_Time += engine()->time().unscaledDeltaTime;
  if (m_Time >= m_TimePerFrame) {
    // Subtracting, rather than setting to zero, carries the overshoot into the next interval and
    // keeps the average rate. At most one frame is taken per pass.
    m_Time -= m_TimePerFrame;
    takeFrame();
  }
}

// The composed frame, scaled to the frame size, into the oldest buffer when
// the ring is full, else into one kept from an earlier recording.
void Recorder::takeFrame() {
  // The test for an empty ring matters when the limit is 0: the first frame is still added, and
  // each later one replaces it.
  if (static_cast<int>(m_Frames.size()) >= m_MaxFrameCount && !m_Frames.empty()) {
    m_RecycledRenderTexture = std::move(m_Frames.front());
    m_Frames.pop_front();
  } else if (!spare_.empty()) {
    m_RecycledRenderTexture = std::move(spare_.back());
    spare_.pop_back();
  }
  platform::Bitmap buffer = std::move(m_RecycledRenderTexture);
  m_RecycledRenderTexture = {};
  // Covers both a first recording, with no buffer to reuse, and a kept buffer of another size.
  if (buffer.width != m_Width || buffer.height != m_Height) buffer = platform::Bitmap(m_Width, m_Height);
  const platform::ScreenFit& screen = engine()->screen();
  engine()->readScreen(0, 0, screen.width, screen.height, buffer);
  m_Frames.push_back(std::move(buffer));
}

void Recorder::Save(std::string fileName) {
  if (State == RecorderState::PreProcessing) {
    platform::log("Attempting to save during the pre-processing step.");
    return;
  }
  if (m_Frames.empty()) {
    platform::log("Nothing to save. Maybe you forgot to start the recorder ?");
    return;
  }
  // Thrown before the state changes; otherwise the recorder would stay in PreProcessing and refuse
  // Record, Pause and Save.
  if (!jobs_) throw std::logic_error("the recorder was given no GIF jobs");
  State = RecorderState::PreProcessing;
  if (fileName.empty()) fileName = GenerateFileName();
  cut_ = Cut{saveFolderPath_ / (fileName + ".gif"), bandOf(m_Height, engine()->screen().height), {}};
  cut_->frames.reserve(m_Frames.size());
  engine()->startRoutine(platform::ObjectHandle(&object()), cutFrames());
}

// One frame cut per frame of the app; the cut itself lives in the recorder,
// so a recorder that goes meanwhile can finish it (onDestroy).
platform::Routine Recorder::cutFrames() {
  while (cut_ && !m_Frames.empty()) {
    cutOldestFrame();
    // No wait follows the last frame, so 45 frames take 44 waits and the encoder starts in the
    // same pass as the last cut.
    if (!m_Frames.empty()) co_await platform::waitNextFrame();
  }
  // onDestroy may have finished the cut during a wait; the encoder then has the frames already.
  if (!cut_) co_return;
  // Set before the handler is called, so that a Record() made from it is accepted.
  State = RecorderState::Paused;
  if (OnPreProcessingDone) OnPreProcessingDone();
  startEncoder();
}

// Needs cut_ set and m_Frames not empty. Taking from the front keeps the GIF in time order.
void Recorder::cutOldestFrame() {
  platform::Bitmap buffer = std::move(m_Frames.front());
  m_Frames.pop_front();
  cut_->frames.push_back(cutBand(buffer, cut_->band));
  spare_.push_back(std::move(buffer));
}

void Recorder::startEncoder() {
  Cut cut = std::move(*cut_);
  // An engaged cut_ means frames still wait to be cut; onDestroy and cutFrames both rely on that.
  cut_.reset();
  gif::EncoderOptions options;
  options.repeat = m_Repeat;
  options.quality = m_Quality;
  // Milliseconds first, then hundredths of a second, the GIF format's unit: 15 frames a second
  // give 66.7, then 67, then 6.7, so a delay of 7.
  options.delay = roundHalfEven(roundHalfEven(m_TimePerFrame * 1000.0f) / 10.0);
  options.workers = encoderWorkers();
  jobs_->start(*engine(), object().handle(), std::move(cut.frames), options, std::move(cut.path), WorkerPriority);
}

void Recorder::deliverNextEvent() {
  if (!jobs_) return;
  std::optional<GifJobEvent> event = jobs_->next(object().handle());
  if (!event) return;
  switch (event->kind) {
    case GifJobEvent::Progress:
      if (OnFileSaveProgress) OnFileSaveProgress(event->id, event->progress);
      break;
    case GifJobEvent::Saved:
      if (OnFileSaved) OnFileSaved(event->id, event->text);
      break;
    case GifJobEvent::Failed:
      if (OnFileSaveFailed) OnFileSaveFailed(event->id, event->text);
      break;
  }
}

}  // namespace quilmera::media

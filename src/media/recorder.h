// Recorder: keeps the last seconds of the screen as small frames in a ring
// buffer and, when asked to save, cuts the band of each frame (one frame of
// the app after another) and hands the GIF to the app's encoder jobs, which
// write it at a lowered priority. The encoder's progress and end are handed
// to the handlers one per interface pass, so every progress step is seen and
// OnFileSaved (or OnFileSaveFailed) comes last. A recorder that goes while
// it cuts cuts the rest at once: the GIF is written all the same.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gif/frame.h"
#include "media/gif_jobs.h"
#include "media/recorder_band.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/system/data_folders.h"

namespace quilmera::media {

enum class RecorderState { Recording = 0, Paused = 1, PreProcessing = 2 };

class Recorder : public platform::BehaviourOf<Recorder> {
 public:
  // Nice steps below the interface thread: "below normal".
  static constexpr int kBelowNormal = 5;
  static constexpr const char* kDefaultFolder = "/mnt/sdcard/DCIM/Dovrika";

  // Scene data may set these; the values at creation.
  int m_Width = 320;
  int m_Height = 200;  // replaced from the screen's aspect when m_AutoAspect
  bool m_AutoAspect = true;
  int m_FramePerSecond = 15;
  int m_Repeat = 0;  // 0 loops for ever, -1 plays once
  int m_Quality = 15;
  float m_BufferSize = 3;  // seconds of frames kept

  RecorderState State = RecorderState::Paused;
  std::string SaveFolder;  // a phone path; kDefaultFolder when none is set
  int WorkerPriority = kBelowNormal;

  std::function<void()> OnPreProcessingDone;
  std::function<void(int id, float progress)> OnFileSaveProgress;
  std::function<void(int id, const std::string& path)> OnFileSaved;
  // The file could not be made or written; OnFileSaved does not come.
  std::function<void(int id, const std::string& reason)> OnFileSaveFailed;

  Recorder() = default;
  // A copy (of a template) takes the settings, never frames or threads.
  Recorder(const Recorder& other);
  Recorder& operator=(const Recorder&) = delete;

  void Record();
  void Pause();
  void Save(std::string fileName);
  std::string GenerateFileName() const;

  // Where the phone's folders are on this machine (the program sets it).
  void setFolders(platform::DataFolders folders) { folders_ = std::move(folders); }
  // Who writes the GIFs (the program's; it outlives the recorder).
  void setGifJobs(GifJobs* jobs) { jobs_ = jobs; }

  void awake() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  // The GIF whose frames are being cut.
  struct Cut {
    std::filesystem::path path;
    Band band;
    std::vector<gif::Frame> frames;
  };

  void takeFrame();
  platform::Routine cutFrames();
  void cutOldestFrame();
  void startEncoder();
  void deliverNextEvent();

  int m_MaxFrameCount = 0;
  float m_Time = 0;
  float m_TimePerFrame = 0;
  std::deque<platform::Bitmap> m_Frames;     // oldest first
  platform::Bitmap m_RecycledRenderTexture;  // the oldest frame, being reused
  std::vector<platform::Bitmap> spare_;      // buffers cut already, for the next recording
  std::optional<Cut> cut_;                   // while PreProcessing
  platform::DataFolders folders_;
  std::filesystem::path saveFolderPath_;
  GifJobs* jobs_ = nullptr;
};

}  // namespace quilmera::media

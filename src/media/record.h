// Record: the record button's controller. It records for 4 seconds while
// its label counts them, then asks the Recorder beside it for the GIF and
// shows the saving progress and the final message (or why saving failed).
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::media {

class Recorder;

class Record : public platform::BehaviourOf<Record> {
 public:
  static constexpr double kRecordingSeconds = 4;
  // How long the saved message stays on the screen.
  static constexpr double kSavedMessageSeconds = 5;

  Recorder* m_Recorder = nullptr;
  float m_Progress = 0;  // percent
  std::string m_LastFile;
  bool m_IsSaving = false;
  platform::ObjectHandle textoaMostrar;  // the label for the counter, progress and messages
  bool contando = false;
  float timer = 0;

  void empezaraCapturar();
  void CapturarGif();
  void OnProcessingDone();
  void OnFileSaveProgress(int id, float percent);
  void OnFileSaved(int id, const std::string& filepath);
  void OnFileSaveFailed(int id, const std::string& reason);

  // The app's private data folder, named in the log at start (the program sets it).
  void setPrivateFolder(std::filesystem::path folder) { privateFolder_ = std::move(folder); }

  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  void show(const std::string& text);

  std::filesystem::path privateFolder_;
};

}  // namespace quilmera::media

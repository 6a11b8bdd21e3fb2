// The running app: data folders, the preference store, the engine (window or
// headless), the scene files, and the services seeded from the options. The
// automation driver and the window loop both step it one frame at a time.
#pragma once

#include <memory>

#include "platform/engine/engine.h"
#include "platform/scenes/file_scene_source.h"
#include "platform/store/preference_store.h"
#include "platform/system/data_folders.h"
#include "program/options.h"
#include "records/manejador_datos.h"
#include "program/picture_requests.h"

namespace quilmera {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
inline constexpr const char* kFirstScene = "Start";

class App {
 public:
  // Starts everything and loads the first scene from the scene folder;
  // throws std::runtime_error (a one-line reason) when the app cannot start.
  explicit App(const Options& options,
               const std::filesystem::path& sceneFolder = platform::packagedSceneFolder());
  ~App();

  const Options& options() const { return options_; }
  const platform::DataFolders& folders() const { return folders_; }
  platform::Engine& engine() { return *engine_; }
  platform::FileSceneSource& sceneSource() { return *sceneSource_; }
  platform::PreferenceStore& store() { return *store_; }

  // One frame of `seconds` app time; a driven local clock moves with it.
  void runFrame(double seconds = kFrameSeconds);
  // Loads a scene at once and runs its first frame, so its behaviours have
  // started; throws std::runtime_error with the reason when it does not load.
  void loadScene(const std::string& name);
  // Runs frames in the window at real time until it is closed or the app quits.
  void runWindow();

 private:
  Options options_;
  platform::DataFolders folders_;
  std::unique_ptr<platform::PreferenceStore> store_;
  std::unique_ptr<ManejadorDatos> datos_;  // bound as ManejadorDatos::Instance()
  std::unique_ptr<platform::FileSceneSource> sceneSource_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<PictureRequests> pictureRequests_;
};

}  // namespace quilmera

// The running app: its services (data folders, the preference store, clock,
// random source, ...) seeded from the options, the engine (window or
// headless) that reaches them, and the scene files. The automation driver
// and the window loop both step it one frame at a time.
#pragma once

#include <memory>
#include <optional>

#include "editor/life_switch.h"
#include "media/gif_jobs.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/work_gate.h"
#include "platform/scenes/file_scene_source.h"
#include "platform/services/services.h"
#include "platform/system/data_folders.h"
#include "program/options.h"
#include "program/picture_requests.h"
#include "program/window_size_memory.h"
#include "records/manejador_datos.h"

namespace quilmera {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
inline constexpr const char* kFirstScene = "Start";
// The desktop entry's id, which the window's class names.
inline constexpr const char* kAppId = "app.quilmera.Quilmera";

class App {
 public:
  // Starts everything and loads the first scene from the scene folder (the
  // packaged assets' scenes unless given); throws std::runtime_error (a
  // one-line reason) when the app cannot start.
  explicit App(const Options& options, std::optional<std::filesystem::path> sceneFolder = std::nullopt);
  ~App();

  const Options& options() const { return options_; }
  const platform::DataFolders& folders() const { return services_->folders(); }
  platform::Services& services() { return *services_; }
  platform::Engine& engine() { return *engine_; }
  platform::FileSceneSource& sceneSource() { return *sceneSource_; }
  // Where GIF encoders wait while a script holds them (`gif hold`).
  platform::WorkGate& encoderGate() { return encoderGate_; }
  // Whether the figures breathe and blink (`idle on|off`).
  editor::LifeSwitch& life() { return life_; }

  // One frame of `seconds` app time; a driven local clock moves with it.
  void runFrame(double seconds = kFrameSeconds);
  // Loads a scene at once and runs its first frame, so its behaviours have
  // started; throws std::runtime_error with the reason when it does not load.
  void loadScene(const std::string& name);
  // Runs frames in the window at real time until it is closed or the app quits.
  void runWindow();

 private:
  Options options_;
  platform::WorkGate encoderGate_;        // before the GIF jobs: they wait on it
  media::GifJobs gifJobs_{encoderGate_};  // before the engine: GIFs outlive the scenes that made them
  // On in the window; a script's shots stay still until it asks (`idle on`).
  editor::LifeSwitch life_{!options_.headless && !options_.script};
  std::unique_ptr<platform::Services> services_;
  std::unique_ptr<ManejadorDatos> datos_;  // bound as ManejadorDatos::Instance()
  std::unique_ptr<platform::FileSceneSource> sceneSource_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<PictureRequests> pictureRequests_;
  std::unique_ptr<WindowSizeMemory> windowSize_;
};

}  // namespace quilmera

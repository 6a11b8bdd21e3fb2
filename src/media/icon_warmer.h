// Decodes the saved characters' icons on a thread of its own while the editor
// runs, so the gallery list opens with every icon at hand instead of reading
// and decoding a hundred files in one frame. The decoding is a BackgroundJob:
// each decoded bitmap is reported to the interface thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/background_job.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/system/device_files.h"
#include "platform/system/result.h"

namespace quilmera::media {

class IconWarmer {
 public:
  // name → its icon file below the private folder
  using Job = std::vector<std::pair<std::string, std::filesystem::path>>;
  // Runs on the interface thread, once per icon, in job order.
  using Done = std::function<void(const std::string& name, Result<platform::Bitmap> bitmap)>;

  IconWarmer() = default;
  // A copy starts idle: threads are never copied.
  IconWarmer(const IconWarmer&) {}
  IconWarmer& operator=(const IconWarmer&) = delete;
  ~IconWarmer() { stop(); }

  // Starts decoding (stopping a run under way). Results for an owner that is
  // gone by the time they arrive are dropped.
  void start(platform::Engine& engine, platform::ObjectHandle owner, platform::DeviceFiles files, Job job, int minSide,
             Done done);
  // Stops and waits for the thread.
  void stop();

 private:
  platform::BackgroundJob job_;
};

}  // namespace quilmera::media

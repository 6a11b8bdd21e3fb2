// The warming thread: read, decode, hand over; it checks for a stop between icons.
#include "media/icon_warmer.h"

#include "media/icon_decode.h"

namespace quilmera::media {

void IconWarmer::start(platform::Engine& engine, platform::ObjectHandle owner, platform::DeviceFiles files, Job job,
                       int minSide, Done done) {
  stop();
  if (job.empty()) return;
  thread_ = std::jthread([&engine, owner = std::move(owner), files = std::move(files), job = std::move(job), minSide,
                          done = std::move(done)](std::stop_token stopping) {
    for (const auto& [name, file] : job) {
      if (stopping.stop_requested()) return;
      Result<std::vector<std::uint8_t>> bytes = files.readPrivate(file);
      Result<platform::Bitmap> bitmap =
          bytes ? decodeJpgForSide(*bytes, minSide) : Result<platform::Bitmap>(fail(bytes.error()));
      auto result = std::make_shared<Result<platform::Bitmap>>(std::move(bitmap));
      engine.post(owner, [done, name = name, result] { done(name, std::move(*result)); });  // a copy: clang cannot capture a structured binding
    }
  });
}

void IconWarmer::stop() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

}  // namespace quilmera::media

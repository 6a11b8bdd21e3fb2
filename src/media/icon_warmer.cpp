// The warming thread: read, decode, hand over; it checks for a stop between icons.
#include "media/icon_warmer.h"

#include "media/icon_decode.h"

namespace quilmera::media {

void IconWarmer::start(platform::Engine& engine, platform::ObjectHandle owner, platform::DeviceFiles files, Job job,
                       int minSide, Done done) {
  stop();
  if (job.empty()) return;
  job_.start(engine, std::move(owner),
             [files = std::move(files), job = std::move(job), minSide,
              done = std::move(done)](const platform::JobReports& reports) {
               for (const auto& [name, file] : job) {
                 if (reports.stopRequested()) return;
                 Result<std::vector<std::uint8_t>> bytes = files.readPrivate(file);
                 Result<platform::Bitmap> bitmap =
                     bytes ? decodeJpgForSide(*bytes, minSide) : Result<platform::Bitmap>(fail(bytes.error()));
                 auto result = std::make_shared<Result<platform::Bitmap>>(std::move(bitmap));
                 reports.report([done, name = name, result] {
                   done(name, std::move(*result));
                 });  // a copy: clang cannot capture a structured binding
               }
             });
}

void IconWarmer::stop() { job_.stop(); }

}  // namespace quilmera::media

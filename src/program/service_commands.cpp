// Phone services and the rest: pick, ad, permission, clipboard, shot, quit,
// and the print forms log, clipboard, files, picture, clock, resource, set and pixel.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "catalogue/sprites.h"
#include "platform/engine/core/camera.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/services/advert_service.h"
#include "platform/services/services.h"
#include "program/command_support.h"

namespace quilmera {
namespace {

// Answers the advert being shown, as its viewer would: watched to the end,
// closed early, or failed.
void ad(DriverSession& s, Arguments a) {
  platform::AdvertService& adverts = driver::app(s).services().adverts();
  bool answered = false;
  if (a[0] == "completed") answered = adverts.finish(platform::AdvertCompletion::Completed);
  else if (a[0] == "skipped") answered = adverts.finish(platform::AdvertCompletion::Skipped);
  else if (a[0] == "failed") answered = adverts.fail("the advert could not be played");
  else throw CommandFailure("ad wants completed, skipped or failed, not \"" + a[0] + "\"");
  if (!answered) throw CommandFailure("no advert is being shown");
  driver::runFrames(s, 1);
}

void pick(DriverSession& s, Arguments a) {
  std::optional<std::filesystem::path> picture;
  // The path goes to the app as a person's choice would, whatever it names.
  if (a[0] != "cancel") picture = std::filesystem::absolute(a[0]);
  if (!driver::app(s).services().picker().answer(picture)) throw CommandFailure("no picture request is pending");
  // As a person would, the script waits for the picked picture to be read
  // (unless `picture hold` keeps it back); the next frame shows the outcome.
  (void)driver::app(s).services().pictureReads().settle();
  driver::runFrames(s, 1);
}

// `picture hold` keeps picture readings from starting until `picture
// release`, so a script can look at the app while a picture is being read.
void holdPictureReads(DriverSession& s, Arguments a) {
  platform::PictureReads& reads = driver::app(s).services().pictureReads();
  if (a[0] == "hold") {
    reads.gate().hold();
  } else if (a[0] == "release") {
    reads.gate().release();
    if (reads.settle() == platform::PictureReads::Settled::Ended) driver::runFrames(s, 1);
  } else {
    throw CommandFailure("picture wants hold or release, not \"" + a[0] + "\"");
  }
}

void clipboard(DriverSession& s, Arguments a) {
  if (a[0] != "set") throw CommandFailure("clipboard wants set TEXT, not \"" + a[0] + "\"");
  driver::app(s).services().clipboard().setText(a[1]);
}

std::string clipboardText(DriverSession& s, Arguments) { return driver::app(s).services().clipboard().text(); }

void permission(DriverSession& s, Arguments a) {
  if (a[0] != "grant" && a[0] != "deny") throw CommandFailure("permission wants grant or deny, not \"" + a[0] + "\"");
  driver::app(s).services().permission().setAnswer(a[0] == "grant");
}

void shot(DriverSession& s, Arguments a) {
  const Status written = driver::app(s).engine().saveScreenPng(a[0]);
  if (!written) throw CommandFailure(written.error());
}

std::string logLines(DriverSession& s, Arguments) {
  return driver::joined(driver::app(s).services().log().takeLines(), '\n');
}

// SQLite's own transient files come and go with its checkpoints.
bool transient(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (name.ends_with(suffix)) return true;
  }
  return false;
}

std::string files(DriverSession& s, Arguments) {
  const auto& data = driver::app(s).folders().data;
  std::vector<std::string> lines;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(data, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error) || transient(it->path())) continue;
    lines.push_back(std::filesystem::relative(it->path(), data).generic_string() + " " +
                    std::to_string(it->file_size(error)));
  }
  std::sort(lines.begin(), lines.end());
  return driver::joined(lines, '\n');
}

std::string clock(DriverSession& s, Arguments) {
  return platform::formatIsoLocalTime(platform::civilFromTicks(driver::app(s).services().clock().now()));
}

// A picture file's size in pixels "W H", or none when it is not a readable
// picture. A relative path is under the data folder, as `print files` lists it.
std::string picture(DriverSession& s, Arguments a) {
  const std::filesystem::path file = driver::app(s).folders().data / a[0];
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<platform::Bitmap> bitmap = platform::decodePicture(bytes);
  return bitmap ? std::to_string(bitmap->width) + " " + std::to_string(bitmap->height) : "none";
}

// A single sprite's size "W H", or none.
std::string resource(DriverSession& s, Arguments a) {
  const platform::SpritePtr sprite = catalogue::Sprites::of(driver::app(s).engine()).single(a[0]);
  return sprite ? std::to_string(sprite->width()) + " " + std::to_string(sprite->height()) : "none";
}

// How many sprites a whole set holds (0: none).
std::string spriteSet(DriverSession& s, Arguments a) {
  return std::to_string(catalogue::Sprites::of(driver::app(s).engine()).set(a[0]).size());
}

// The composed screen's pixel at X Y (origin lower-left, as `tap` takes it)
// as "R G B", 0 to 255.
std::string screenPixel(DriverSession& s, Arguments a) {
  platform::Engine& engine = driver::app(s).engine();
  const long long x = driver::integerArgument(a[0], "X"), y = driver::integerArgument(a[1], "Y");
  const platform::ScreenFit fit = engine.screen();
  if (x < 0 || y < 0 || x >= fit.width || y >= fit.height)
    throw CommandFailure("pixel " + a[0] + " " + a[1] + " is off the " + std::to_string(fit.width) + "x" +
                         std::to_string(fit.height) + " screen");
  const platform::Bitmap one = engine.readScreen(static_cast<int>(x), static_cast<int>(y), 1, 1);
  const std::uint8_t* p = one.pixel(0, 0);
  return std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]);
}

}  // namespace

void addServiceCommands(CommandTable& table) {
  table.addCommand("pick", {"pick FILE | pick cancel", 1, 1, pick});
  table.addCommand("picture", {"picture hold|release", 1, 1, holdPictureReads});
  table.addCommand("ad", {"ad completed|skipped|failed", 1, 1, ad});
  table.addCommand("permission", {"permission grant|deny", 1, 1, permission});
  table.addCommand("clipboard", {"clipboard set TEXT", 2, 2, clipboard});
  table.addCommand("shot", {"shot FILE", 1, 1, shot});
  table.addCommand("quit", {"quit", 0, 0, [](DriverSession& s, Arguments) { s.quit = true; }});
  table.addPrintForm("log", {"log", 0, 0, logLines});
  table.addPrintForm("clipboard", {"clipboard", 0, 0, clipboardText});
  table.addPrintForm("files", {"files", 0, 0, files});
  table.addPrintForm("picture", {"picture FILE", 1, 1, picture});
  table.addPrintForm("clock", {"clock", 0, 0, clock});
  table.addPrintForm("resource", {"resource PATH", 1, 1, resource});
  table.addPrintForm("set", {"set PATH", 1, 1, spriteSet});
  table.addPrintForm("pixel", {"pixel X Y", 2, 2, screenPixel});
}

}  // namespace quilmera

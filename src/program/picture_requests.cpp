// Wiring of the picture picker to the desktop.
#include "program/picture_requests.h"

#include "platform/system/fallback_chooser.h"
#include "platform/system/find_on_path.h"
#include "platform/system/log.h"
#include "platform/system/portal_chooser.h"
#include "platform/system/zenity_chooser.h"

namespace quilmera {

// Chooses how picture requests are answered in this run, then passes the answers on. The
// constructor gives the picker a file dialog, or leaves it without one. After that, a call in each
// frame offers dropped files to the picker first and to the drop handler second, polls the picker
// and keeps the window title in step.
PictureRequests::PictureRequests(platform::PicturePicker& picker, const Options& options) : picker_(picker) {
  // Scripted runs answer with `pick` unless they ask for the desktop's dialog.
  if ((options.headless || options.script) && !options.handToDesktop) return;
  std::unique_ptr<platform::PictureChooser> portal = platform::portalChooser();
  std::unique_ptr<platform::PictureChooser> zenity;
  if (std::optional<std::filesystem::path> program = platform::findOnPath("zenity"))
    zenity = platform::zenityChooser(*program);
  if (portal && zenity) {
    picker.setChooser(platform::fallbackChooser(std::move(portal), std::move(zenity)));
  } else if (portal || zenity) {
    picker.setChooser(portal ? std::move(portal) : std::move(zenity));
  } else {
    platform::log("no file dialog (desktop portal or zenity): drop a picture file onto the window to import it");
  }
}

void PictureRequests::answer(platform::Engine& engine) {
  platform::PicturePicker& picker = picker_;
  for (const std::string& file : engine.input().takeDroppedFiles()) {
    if (picker.answer(std::filesystem::path(file))) continue;
    if (!dropHandler_ || !dropHandler_(file)) platform::log("dropped file ignored, no picture was asked for: " + file);
  }
  picker.poll();
  // Worked out after the drops and the poll, so a request settled in this frame no longer counts.
  const bool hint = picker.pending() && !picker.hasChooser();
  // Compared with the state of the last call, so the title is set on a change and not in every
  // frame.
  if (hint != hinting_) engine.setWindowTitle(hint ? "Quilmera: drop a picture file onto this window" : "Quilmera");
  hinting_ = hint;
}

}  // namespace quilmera

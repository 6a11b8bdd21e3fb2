// How gallery picture requests are answered in this run: when a person uses
// the window, the desktop portal's file dialog when a portal runs (zenity's
// when the portal cannot show it), else zenity's when it is installed, else a
// picture file dropped onto the window
// (the title bar says so while a request waits); scripted runs answer with
// `pick` unless they hand requests to the desktop (--hand-to-desktop).
#pragma once

#include <filesystem>
#include <functional>

#include "platform/engine/core/engine.h"
#include "platform/system/picture_picker.h"
#include "program/options.h"

namespace quilmera {

class PictureRequests {
 public:
  // Gives the picker its chooser for this run.
  PictureRequests(platform::PicturePicker& picker, const Options& options);
  // Once a frame: the dialog's answer, or a dropped file for the pending
  // request; a file dropped while none is pending goes to the drop handler.
  void answer(platform::Engine& engine);
  // Takes a file dropped with no picture asked for; true when it was used.
  using DropHandler = std::function<bool(const std::filesystem::path&)>;
  void setDropHandler(DropHandler handler) { dropHandler_ = std::move(handler); }

 private:
  platform::PicturePicker& picker_;
  DropHandler dropHandler_;
  bool hinting_ = false;  // the title bar asks for a dropped file
};

}  // namespace quilmera

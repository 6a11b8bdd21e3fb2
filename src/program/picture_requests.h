// How gallery picture requests are answered in this run: the desktop's file
// dialog when a person uses the window and zenity is installed, else a
// picture file dropped onto the window (the title bar says so while a request
// waits); scripted runs answer with `pick`.
#pragma once

#include "platform/engine/engine.h"
#include "platform/system/picture_picker.h"
#include "program/options.h"

namespace quilmera {

class PictureRequests {
 public:
  // Gives the picker its chooser for this run.
  PictureRequests(platform::PicturePicker& picker, const Options& options);
  // Once a frame in the window: the dialog's answer, or a dropped file for
  // the pending request.
  void answer(platform::Engine& engine);

 private:
  platform::PicturePicker& picker_;
  bool hinting_ = false;  // the title bar asks for a dropped file
};

}  // namespace quilmera

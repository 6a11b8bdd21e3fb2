// How gallery picture requests are answered in this run: the desktop's file
// dialog when a person uses the window and zenity is installed, else a
// picture file dropped onto the window; scripted runs answer with `pick`.
#pragma once

#include "platform/engine/engine.h"
#include "program/options.h"

namespace quilmera {

void setUpPictureChooser(const Options& options);
// Once a frame in the window: the dialog's answer, or a dropped file for the
// pending request.
void answerPictureRequests(platform::Engine& engine);

}  // namespace quilmera

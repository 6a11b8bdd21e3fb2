// The desktop portal's file dialog for a picture request:
// org.freedesktop.portal.FileChooser.OpenFile over the session bus (GDBus),
// which a sandbox lets through and which shows the desktop's own dialog. The
// answer comes as the request object's Response signal; the bus's messages
// are handled on a main context of the chooser's own, turned once a frame by
// poll(), so nothing blocks the frame loop and no callback runs elsewhere.
#pragma once

#include <memory>

#include "platform/system/picture_picker.h"

namespace quilmera::platform {

// A chooser through the portal when one runs on the session bus (it is not
// started for us), else nothing.
std::unique_ptr<PictureChooser> portalChooser();

}  // namespace quilmera::platform

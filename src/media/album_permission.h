// Writing to the album needs the storage permission: the check and the
// message every album writer shows without it, in one place.
#pragma once

#include "editor/control_juego.h"

namespace quilmera::media {

// True when the storage permission is granted; otherwise the message panel
// says so ("NOT PERMISSION FOR THIS") and nothing may be written.
bool albumWritable(ControlJuego& juego);

}  // namespace quilmera::media

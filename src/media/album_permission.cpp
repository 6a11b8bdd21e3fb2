/*
 * Asks the engine's permission service about storage access and, when it is not granted, raises
 * the message panel before answering false, so a caller only has to stop.
 */
#include "media/album_permission.h"

#include "platform/engine/core/engine.h"
#include "platform/services/services.h"
#include "platform/system/translations.h"

namespace quilmera::media {

bool albumWritable(ControlJuego& juego) {
  if (juego.engine()->services().permission().isGranted(platform::kStoragePermission)) return true;
  juego.PonerTextoPanel("panelConfirmacion", platform::tr("NOT PERMISSION FOR THIS"),
                        platform::tr("Go to your settings to set up storage permission"), "btnCerrar", {}, false);
  return false;
}

}  // namespace quilmera::media

/*
 * Carries out the two actions of a palette swatch: tinting the open part, and deleting the swatch
 * from the store first and from the scene second.
 */
#include "colour/color_controller.h"

#include <exception>
#include <string>

#include "colour/colour_at_hand.h"
#include "colour/tint_target.h"
#include "editor/scene_access.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"
#include "platform/system/log.h"
#include "records/manejador_datos.h"

namespace quilmera {

void colorController::AplicarColor() {
  const platform::Image* source = editor::imageOf(imgColor.get());
  if (source == nullptr) return;
  colour::tintOpenPart(*engine(), source->colour(), true);
}

void colorController::BorrarColor() {
  if (editor::findShownWithTag(*engine(), "ColorPicker") == nullptr) return;
  const platform::Image* own = editor::imageOf(&object());
  // The swatch's own image, not imgColor, gives the colour that names the stored entry, so it must
  // equal the colour that was saved.
  if (own == nullptr) return;
  const platform::Colour c = own->colour();
  if (Status deleted = ManejadorDatos::Instance().borrarColor({c.r, c.g, c.b, c.a}); !deleted) {
    // The swatch stays while its stored entry does.
    engine()->failures().report("colour could not be deleted", deleted.error());
    return;
  }
  object().destroy();
  // Reached only after the store has dropped the entry.
  if (auto* atHand = colour::ColourAtHand::instance.get()) atHand->paletteChanged();
}

}  // namespace quilmera

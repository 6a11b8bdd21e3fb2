/*
 * Turns the HSB picker's reports into tints for the open part and codes in the hex field,
 * remembering the last colour for the apply button.
 */
#include "colour/example_color_receiver.h"

#include "colour/colour_math.h"
#include "colour/hex_field.h"
#include "colour/tint_target.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/hsb_picker.h"

namespace quilmera {

void ExampleColorReceiver::start() {
  platform::SceneObject* o = picker.get();
  if (auto* widget = o != nullptr ? o->get<platform::HsbPicker>() : nullptr)
    widget->addHandler([this](platform::Colour hsba) { OnColorChange(hsba); });
}

void ExampleColorReceiver::OnColorChange(platform::Colour hsba) {
  // The r, g and b of the report carry hue, saturation and brightness, so they must be converted
  // before use; the reported alpha is dropped.
  color = colour::hsvToRgb({hsba.r, hsba.g, hsba.b});
  // Live tinting goes to the part named like the category, eyes included.
  colour::tintOpenPart(*engine(), color, false);
  if (auto* field = colour::HexField::instance.get()) field->show(color);
}

void ExampleColorReceiver::AplicarColor() { colour::tintOpenPart(*engine(), color, true); }

}  // namespace quilmera

/*
 * Makes the colour behaviours known to the registry, tying each type, field and method to a name.
 * The strings are separate from the C++ identifiers, so renaming a member does not rename its
 * entry. What is not listed, such as private state and handlers attached in start, is reached from
 * code alone.
 */
#include "colour/register_colour.h"

#include "colour/color_controller.h"
#include "colour/color_picker_v.h"
#include "colour/colour_at_hand.h"
#include "colour/colour_dice.h"
#include "colour/example_color_receiver.h"
#include "colour/eyedropper.h"
#include "colour/hair_link.h"
#include "colour/hex_field.h"
#include "colour/raised_figure.h"
#include "editor/control_juego.h"
#include "platform/engine/ui/hsb_picker.h"

namespace quilmera::colour {

void registerBehaviours(platform::BehaviourRegistry& registry) {
  registry.add<ColorPickerV>("ColorPickerV")
      .field("colorPallete", &ColorPickerV::colorPallete)
      .field("colorPicker", &ColorPickerV::colorPicker)
      .field("colorShow", &ColorPickerV::colorShow)
      .field("colorPalleteDark", &ColorPickerV::colorPalleteDark)
      .field("colorPickerDark", &ColorPickerV::colorPickerDark)
      .field("panel_colorPicker", &ColorPickerV::panel_colorPicker)
      .field("prefab_color", &ColorPickerV::prefab_color)
      .field("panel_color", &ColorPickerV::panel_color)
      .field("slider_sat", &ColorPickerV::slider_sat)
      .method("addColor", &ColorPickerV::addColor)
      .method("changeColor", &ColorPickerV::changeColor)
      .method("changeSaturation", &ColorPickerV::changeSaturation)
      .method("openPicker", &ColorPickerV::openPicker)
      .method("closePicker", &ColorPickerV::closePicker);
  // The type's own name starts with a small letter, and the registered string keeps that spelling.
  registry.add<colorController>("colorController")
      .field("imgColor", &colorController::imgColor)
      .method("AplicarColor", &colorController::AplicarColor)
      .method("BorrarColor", &colorController::BorrarColor);
  // OnColorChange has no entry because start attaches it to the picker directly; color has none
  // either and begins as opaque white.
  registry.add<ExampleColorReceiver>("ExampleColorReceiver")
      .field("picker", &ExampleColorReceiver::picker)
      .method("AplicarColor", &ExampleColorReceiver::AplicarColor);
  // A platform widget, registered along with the colour types because ExampleColorReceiver looks
  // for it on the object its picker field refers to.
  registry.add<platform::HsbPicker>("HsbPicker")
      .field("hueStrip", &platform::HsbPicker::hueStrip)
      .field("hueHandle", &platform::HsbPicker::hueHandle)
      .field("square", &platform::HsbPicker::square)
      .field("squareHandle", &platform::HsbPicker::squareHandle);
  // The toggle's handler is added in HairLink::start, so no method is needed here.
  registry.add<HairLink>("HairLink").field("toggle", &HairLink::toggle);
  // Has fields only: lateUpdate does the work, and paletteChanged is called from code. rowsHeight
  // is a plain number with a default of 240, while the others are object handles.
  registry.add<ColourAtHand>("ColourAtHand")
      .field("options", &ColourAtHand::options)
      .field("rows", &ColourAtHand::rows)
      .field("curated", &ColourAtHand::curated)
      .field("saved", &ColourAtHand::saved)
      .field("savedHint", &ColourAtHand::savedHint)
      .field("swatchTemplate", &ColourAtHand::swatchTemplate)
      .field("rowTemplate", &ColourAtHand::rowTemplate)
      .field("hairLink", &ColourAtHand::hairLink)
      .field("rowsHeight", &ColourAtHand::rowsHeight);
  // Typed text reaches the field through the callback set in start, which leaves copyCode as the
  // one method to bind by name.
  registry.add<HexField>("HexField")
      .field("invalidMark", &HexField::invalidMark)
      .method("copyCode", &HexField::copyCode);
  // The toggle is no field because Eyedropper reads it from its own object, so both have to sit on
  // the same one.
  registry.add<Eyedropper>("Eyedropper").field("figure", &Eyedropper::figure);
  // With raisedY and raisedScale at their defaults of 0 and 1, the figure would be put at local y
  // 0 and scale 1, whatever its rest values are.
  registry.add<RaisedFigure>("RaisedFigure")
      .field("figure", &RaisedFigure::figure)
      .field("raisedY", &RaisedFigure::raisedY)
      .field("raisedScale", &RaisedFigure::raisedScale);
  // The entry stands under ControlJuego although the method belongs to ColourDice: the part
  // accessor leads from the controller to its dice, on which randomColours is then called.
  registry.add<ControlJuego>("ControlJuego")
      .method("randomColours", &ControlJuego::part<ColourDice>, &ColourDice::randomColours);
}

}  // namespace quilmera::colour

// ColorPickerV: the picker panel (a main colour strip and a shade strip, a
// handle on each, a saturation slider and a preview) and the saved palette
// (a grid of swatches under `panel_color`, kept in the store).
//
// The preview is always the product of the two strips' pixels under their
// handles, its saturation replaced by the slider's value, in 8-bit steps;
// the handles move along their strips by touch (each strip is a slider whose
// handle is the picker), so a handle's local x runs from 0 at the strip's
// left edge across its width.
#pragma once

#include "colour/colour_math.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class ColorPickerV : public platform::BehaviourOf<ColorPickerV> {
 public:
  // The scene's instance (the first one; a later copy goes).
  static platform::SingleInstance<ColorPickerV> instance;

  // --- scene references
  platform::ObjectHandle colorPallete;      // main strip (image, slider)
  platform::ObjectHandle colorPicker;       // its handle
  platform::ObjectHandle colorShow;         // preview (image)
  platform::ObjectHandle colorPalleteDark;  // shade strip (image, slider)
  platform::ObjectHandle colorPickerDark;   // its handle
  platform::ObjectHandle panel_colorPicker;
  platform::ObjectHandle prefab_color;  // template of one swatch
  platform::ObjectHandle panel_color;   // palette grid
  platform::ObjectHandle slider_sat;    // slider 0..1

  void awake() override;
  void start() override;
  void onDestroy() override;

  void handleColor(platform::Colour c);
  void addColor();
  void changeColor(bool isDark);
  void changeSaturation();
  platform::Colour changeColorDarker(bool isDark);
  platform::Colour getStaturation(colour::Colour8 color_Actual);

  // Opens and closes the picker panel (the colour button and the panel's close button).
  void openPicker();
  void closePicker();
  // A colour picked outside the strips (a typed code, the eyedropper): the
  // preview takes it in 8-bit steps, so "Add" keeps it, and the open part is
  // tinted with it; the code field shows its code unless it came from there.
  void takeColour(platform::Colour c, bool fromCodeField = false);
  // The preview's colour (white when there is none).
  platform::Colour previewColour() const;

 private:
  void showPreview(platform::Colour product);
};

}  // namespace quilmera

// ColourAtHand: the colours under the options grid while a colour category
// is open. Above, the suggested rows for that category ("panel_curated",
// curated_colours.h); below, the saved palette again ("panel_colorRow",
// newest first, as in the picker), so a swatch tints the part without
// opening the picker. Both hold copies of the palette's swatch template
// (named "swatch_" + position, their "btnAplicar" tinting the open part);
// their delete crosses are hidden, since the picker covers these rows while
// it shows and deleting belongs to it. The open options panel is shortened
// to end above the rows. The hair link toggle shows with the hair.
//
// It looks at the options area's own children each frame (a handful), and
// rebuilds when the open panel changes or the palette did (paletteChanged).
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera::colour {

class ColourAtHand : public platform::BehaviourOf<ColourAtHand> {
 public:
  platform::ObjectHandle options;         // the area that holds the options panels
  platform::ObjectHandle rows;            // shown while a colour category is open
  platform::ObjectHandle curated;         // "panel_curated": one row object per curated row
  platform::ObjectHandle saved;           // "panel_colorRow": the saved swatches
  platform::ObjectHandle savedHint;       // shown while the palette is empty
  platform::ObjectHandle swatchTemplate;  // the palette's swatch
  platform::ObjectHandle rowTemplate;     // a titled, scrolling row with a "Swatches" grid
  platform::ObjectHandle hairLink;        // the hair link toggle
  float rowsHeight = 240;                 // room the rows take under the grid

  // The scene's instance (the first one; a later copy goes).
  static platform::SingleInstance<ColourAtHand> instance;

  void awake() override;
  void onDestroy() override;
  void lateUpdate() override;

  // The stored palette changed: the saved row is built again.
  void paletteChanged() { paletteDirty_ = true; }

 private:
  platform::SceneObject* openPanel() const;
  void show(platform::SceneObject* panel);
  void buildCurated(const std::string& category);
  void buildSaved();
  platform::SceneObject* addSwatch(platform::SceneObject& grid, int position, platform::Colour c);

  platform::ObjectHandle shownPanel_;
  bool known_ = false;
  bool paletteDirty_ = true;
};

}  // namespace quilmera::colour

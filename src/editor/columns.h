// The editor in a landscape window. The editor is laid out for a portrait
// screen, its reference layout hanging from the screen's top; when the screen
// is wider than it is tall it shows as two columns: the figure and its tools
// (and in the scene mode the stage) in a column of the reference width at the
// left, the categories and the options in the rest.
//
// ColumnView (on the camera) aims the camera so that the reference layout's
// top hangs from the screen's top and, in two columns, its figure column is
// the screen's left one, lowered by kLandscapeDrop (the stage's scene points,
// which the kept scene stores, stay what they are), and keeps the objects
// that cover the screen (the interface and the backgrounds) over the screen;
// the figure column's own objects take the same drop through their `top`.
//
// ColumnPlace (on an object of the interface) moves it into its column there,
// centred in it or stretched over its width, and with `top` set it hangs that
// far below the screen's top (an object stretched over the height then ends
// there instead); on a portrait screen it keeps the layout its scene gives it.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/scene_object.h"

namespace quilmera::editor {

// Width of the figure's column, in reference units.
inline constexpr float kFigureColumnWidth = 1080;
// How far the stage and the figure stand lower in a landscape window, where
// no options are below them: about the middle of the column's height.
inline constexpr float kLandscapeDrop = 330;

// Whether a screen of that visible size (reference units) shows two columns.
inline bool twoColumns(platform::Vec2 visible) { return visible.x > visible.y; }

class ColumnView : public platform::BehaviourOf<ColumnView> {
 public:
  platform::ObjectHandle interface;  // the interface's root
  platform::ObjectHandle backdrop;   // the backgrounds' roots
  platform::ObjectHandle picture;

  void onEnable() override { aim(); }
  void lateUpdate() override { aim(); }

  // Where the camera looks for a screen of that visible size.
  static platform::Vec2 aimFor(platform::Vec2 visible);

 private:
  void aim();
};

class ColumnPlace : public platform::BehaviourOf<ColumnPlace> {
 public:
  std::string column = "figure";  // "figure" or "options"
  bool stretch = false;           // spans its column's width
  float top = 0;                  // landscape: room above it (0: its own place)

  void awake() override;
  void onEnable() override { place(); }
  void update() override { place(); }

 private:
  void place();
  platform::RectLayout portraitLayout_;
  float portraitX_ = 0;
  bool landscape_ = false;
};

}  // namespace quilmera::editor

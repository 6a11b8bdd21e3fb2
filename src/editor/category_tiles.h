// CategoryTiles: while no options panel is open, the options area shows the
// categories of the shown category bar as large labelled tiles ("Tile" +
// category, copies of `tileTemplate`: the bar button's picture over the
// category's name). A tile does what its bar button does: the button is
// pressed (it becomes the selection and opens its panel), and the bar
// scrolls so that button shows. The tiles are made again when the other bar
// shows (the editor's and the scene mode's offer different categories).
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/behaviour_registry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::editor {

class CategoryTiles : public platform::BehaviourOf<CategoryTiles> {
 public:
  platform::ObjectHandle options;    // the area the options panels are made in
  platform::ObjectHandle view;       // the tiles' scroll view, a child of `options`
  platform::ObjectHandle grid;       // holds the tiles
  platform::ObjectHandle editorBar;  // the button strips ("PanelPartes") of the two bars
  platform::ObjectHandle sceneBar;
  platform::ObjectHandle tileTemplate;  // a button with a "Picture" image and a "Name" label

  void lateUpdate() override;

  // Presses the bar's button of `category`, as its tile does.
  void open(const std::string& category);

  // The tile template's button gets its handler here.
  static const platform::BehaviourRegistry::CodeWiredButton kWiredButtons[1];

 private:
  platform::SceneObject* shownBar() const;
  bool panelOpen() const;
  void build(platform::SceneObject& bar);
  void scrollTo(platform::SceneObject& button);

  platform::ObjectHandle builtFor_;
};

}  // namespace quilmera::editor

// ControlBotones: the switch between the editor mode ("editor") and the scene
// mode ("multi"). The mode is nothing but the visibility of its seven scene
// references; the scene mode is on while the character container is shown.
#pragma once

#include <span>
#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class ControlBotones : public platform::BehaviourOf<ControlBotones> {
 public:
  // The scene's single instance (set when the editor scene wakes).
  static platform::SingleInstance<ControlBotones> instance;
  // The scene references below, in declared order, for the registration.
  static std::span<const platform::SceneReference<ControlBotones>> sceneReferences();

  void awake() override;
  void onDestroy() override;

  // "editor" or "multi"; any other text changes nothing.
  void verEditorMulti(const std::string& tipo);

  // The mode test: true while the scene's character container is shown.
  bool sceneModeOn() const;

  // The editor's own figure, the scene's character container (the parent of
  // every character copy) and the scene mode's buttons; null when not set.
  platform::SceneObject* editorFigure() const { return personaje.get(); }
  platform::SceneObject* characterContainer() const { return personajes.get(); }
  platform::SceneObject* sceneButtons() const { return botonesMulti.get(); }
  // The scene mode's category bar, under (or beside) its stage.
  platform::SceneObject* sceneBar() const { return PanelPartesMulti.get(); }
  // Hides the editor's own figure, leaving the rest of the mode as it is.
  void hideEditorFigure();

 private:
  platform::ObjectHandle PanelPartesEditor;
  platform::ObjectHandle PanelPartesMulti;
  platform::ObjectHandle botonesMulti;
  platform::ObjectHandle botonesEditor;
  platform::ObjectHandle botonesColor;
  platform::ObjectHandle personaje;   // the editor's own figure
  platform::ObjectHandle personajes;  // the scene's character container
};

}  // namespace quilmera

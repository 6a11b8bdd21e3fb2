// ControlBotones: the switch between the editor mode ("editor") and the scene
// mode ("multi"). The mode is nothing but the visibility of its seven scene
// references; the scene mode is on while the character container is shown.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class ControlBotones : public platform::BehaviourOf<ControlBotones> {
 public:
  // The scene's single instance (set when the editor scene wakes).
  static platform::SingleInstance<ControlBotones> instance;

  platform::ObjectHandle PanelPartesEditor;
  platform::ObjectHandle PanelPartesMulti;
  platform::ObjectHandle botonesMulti;
  platform::ObjectHandle botonesEditor;
  platform::ObjectHandle botonesColor;
  platform::ObjectHandle personaje;   // the editor's own figure
  platform::ObjectHandle personajes;  // the scene's character container

  void awake() override;
  void onDestroy() override;

  // "editor" or "multi"; any other text changes nothing.
  void verEditorMulti(const std::string& tipo);

  // The mode test: true while the scene's character container is shown.
  static bool sceneModeOn();
};

}  // namespace quilmera

// The editor/scene mode switch.
#include "editor/control_botones.h"

#include "editor/scene_access.h"

namespace quilmera {

platform::SingleInstance<ControlBotones> ControlBotones::instance;

void ControlBotones::awake() { instance.bind(*this); }

void ControlBotones::onDestroy() { instance.release(*this); }

void ControlBotones::verEditorMulti(const std::string& tipo) {
  bool multi;
  if (tipo == "editor") multi = false;
  else if (tipo == "multi") multi = true;
  else return;
  // Set in this order: the scene-mode bar first, the containers last.
  editor::setShown(PanelPartesMulti, multi);
  editor::setShown(botonesMulti, multi);
  editor::setShown(PanelPartesEditor, !multi);
  editor::setShown(botonesEditor, !multi);
  editor::setShown(botonesColor, !multi);
  editor::setShown(personaje, !multi);
  editor::setShown(personajes, multi);
}

bool ControlBotones::sceneModeOn() { return instance != nullptr && editor::isShown(instance->personajes); }

}  // namespace quilmera

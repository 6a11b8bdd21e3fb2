// The editor/scene mode switch.
#include "editor/control_botones.h"

#include "editor/scene_access.h"

namespace quilmera {

platform::SingleInstance<ControlBotones> ControlBotones::instance;

std::span<const platform::SceneReference<ControlBotones>> ControlBotones::sceneReferences() {
  // Static, because the returned span only points at this table and must stay valid after the
  // call.
  static constexpr platform::SceneReference<ControlBotones> kReferences[] = {
      {"PanelPartesEditor", &ControlBotones::PanelPartesEditor},
      {"PanelPartesMulti", &ControlBotones::PanelPartesMulti},
      {"botonesMulti", &ControlBotones::botonesMulti},
      {"botonesEditor", &ControlBotones::botonesEditor},
      {"botonesColor", &ControlBotones::botonesColor},
      {"personaje", &ControlBotones::personaje},
      {"personajes", &ControlBotones::personajes},
  };
  return kReferences;
}

void ControlBotones::awake() { instance.bind(*this); }

void ControlBotones::onDestroy() { instance.release(*this); }

// Unknown text returns before anything is shown or hidden. As personajes is switched last,
// sceneModeOn still answers with the previous mode during the earlier calls.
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

// Reads the mode from the container itself rather than a stored flag, so showing or hiding
// personajes elsewhere also changes the answer.
bool ControlBotones::sceneModeOn() const { return editor::isShown(personajes); }

// Leaves sceneModeOn's answer unchanged, since that depends on personajes alone; the next switch
// to "editor" shows the figure again.
void ControlBotones::hideEditorFigure() { editor::setShown(personaje, false); }

}  // namespace quilmera

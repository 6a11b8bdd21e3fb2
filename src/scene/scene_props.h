// Props (animal, food and extra pictures) and text boxes (speech-bubble
// frames with a typed text) on the composed scene: creating them from the
// prop panels, collecting those on the scene into the controller's prop list
// (`ObjetosD`), and placing a stored list again.
#pragma once

#include <string>

#include "editor/control_juego.h"
#include "editor/controller_parts.h"

namespace quilmera::scene {

// A part of ControlJuego.
class SceneProps : public ControllerPart {
 public:
  // Creates a prop or text box of `categoria` ("animal", "comida", "extra",
  // "texto") from the pressed option button, at a free place near the props
  // container's origin.
  // The new prop or text box is stored at once, and so is every change of a
  // text box's text.
  void CrearDragables(const std::string& categoria);
  // Collects every shown object tagged "dragable" into `ObjetosD` (not
  // stored), followed by the entries of the last placed list that could not
  // be placed, so they stay in the stored list.
  void agregarObjetoDragrable();
  // Empties the props container and places the list's props and text boxes;
  // a prop whose picture this version lacks is kept aside, not placed.
  void colocarObjetoDragrable(const ListaDragables& objetosDragables);

  // While the delete mode is on, the text boxes' fields let taps through to
  // the box, so a tap on the text deletes the box as on any prop.
  void afterStart() override;

 private:
  // Stored props of the last placed list that show nothing here (a picture
  // another version ships): written back with every collection.
  ListaDragables unplaced_;
};

}  // namespace quilmera::scene

// The character layer of the composed scene: saved characters put on the
// scene from the gallery, the rebuild of the stored scene at start-up, and
// the one entry that stores every change of the scene's characters and props.
// A part of ControlJuego: it acts on the controller's scene record
// (`personajeslista`) and on the character container of ControlBotones.
#pragma once

#include <span>
#include <string>

#include "editor/control_juego.h"
#include "editor/controller_parts.h"

namespace quilmera::scene {

class SceneCharacters : public ControllerPart {
 public:
  // Rebuilds the stored scene: props, background, then one copy per map
  // entry in map order (a later entry draws over an earlier one).
  void cargarEscenaPersonajes();
  // Puts the saved character `per` on the scene at a free place near the
  // container's origin and stores the scene; nothing when it already stands
  // there (shown or not).
  void CargarPersonajeMulti(const std::string& per);
  // Enters the character in the scene map where its copy stands (the
  // container's origin without one) and stores the scene.
  void AgregarEscenaPersonajes(const Personaje& p);
  // Moves a new character, prop or speech bubble to a free place near the
  // stage's centre, clear of the characters and props already there.
  void standAtFreePlace(platform::SceneObject& item);
  // Moves a new character or prop to stand on the shown background's floor
  // line, its feet (the height `feetY` in its own space) on it, at the first
  // free place along the line from the stage's middle; without a floor, to
  // a free place as a speech bubble goes.
  void standOnFloor(platform::SceneObject& item, float feetY);
  // Stores a change: a prop or text box name stores the whole prop list;
  // "guardar" stores a character copy's position; anything else removes it.
  void ActualizarEscenaPersonajes(const std::string& nombre, const std::string& tipo);
  // Brings the copies in line with the scene map (an undone or redone step):
  // copies of names no longer entered go, missing ones are made and dressed
  // from their records, and each stands at its entry's place, in map order.
  void showMap();

  // The start-up rebuild (an empty stored scene rebuilds nothing), left
  // hidden behind the editor's own figure until the scene mode is entered.
  void afterStart() override;
  // A restored scene is built as at start, in either mode; the mode and the
  // character being edited stay.
  void storedSceneReloaded() override;
  // A character deleted from the gallery leaves the scene and the stored scene.
  void personajeBorrado(const std::string& nombre) override;
  // The editor's reset empties the props layer.
  void characterReset() override;
  // A character loaded into the editor, or a new one, clears the background.
  void editorCharacterOpened() override;
  // Entering the scene mode shows the stored props and background.
  void sceneModeEntered(bool propsStored) override;

 private:
  // The scene height of the top of the scene's bar where it covers the foot
  // of the stage (`layers`); minus infinity where it does not.
  float barTop(std::span<const platform::SceneObject* const> layers) const;
  platform::SceneObject* newCopy(const std::string& nombre, platform::Vec3 position);
  bool nameTaken(const std::string& nombre) const;
};

}  // namespace quilmera::scene

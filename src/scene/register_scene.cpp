// Registration of DragScript, BorrarScript, DragButton, ControlFondo and of
// the scene's operations on ControlJuego (its parts SceneCharacters,
// SceneProps and BackgroundImport).
#include "scene/register_scene.h"

#include "editor/control_juego.h"
#include "scene/background_floor.h"
#include "scene/background_import.h"
#include "scene/borrar_script.h"
#include "scene/control_fondo.h"
#include "scene/drag_button.h"
#include "scene/drag_script.h"
#include "scene/scene_characters.h"
#include "scene/scene_history.h"
#include "scene/scene_props.h"

namespace quilmera::scene {

// Binds each behaviour type, and the fields and methods reached by name, to text keys. The keys
// are separate from the C++ identifiers, so renaming a member here leaves its key as it was, and
// changing a key breaks whatever looks it up.
void registerBehaviours(platform::BehaviourRegistry& registry) {
  // These three methods live on parts, so each is bound with the accessor that gets its part from
  // the controller. The part fetched in whenCreated is discarded on purpose: the call is there so
  // that SceneCharacters is in place before hooks such as afterStart or personajeBorrado are due.
  registry.add<ControlJuego>("ControlJuego")
      .method("CargarPersonajeMulti", &ControlJuego::part<SceneCharacters>, &SceneCharacters::CargarPersonajeMulti)
      .method("CrearDragables", &ControlJuego::part<SceneProps>, &SceneProps::CrearDragables)
      .method("PickImage", &ControlJuego::part<BackgroundImport>, &BackgroundImport::PickImage)
      // The start-up rebuild and the gallery's deletions reach the scene through its hooks.
      .whenCreated([](ControlJuego& c) { c.part<SceneCharacters>(); });
  registry.add<DragScript>("DragScript")
      .field("deltaX", &DragScript::deltaX)
      .field("deltaY", &DragScript::deltaY)
      .field("btnBorrar", &DragScript::btnBorrar)
      .field("entroAqui", &DragScript::entroAqui)
      .field("moveAllowed", &DragScript::moveAllowed)
      .method("Actualizar", &DragScript::Actualizar);
  registry.add<BackgroundFloor>("BackgroundFloor")
      .field("background", &BackgroundFloor::background)
      .field("platform", &BackgroundFloor::platform);
  registry.add<BorrarScript>("BorrarScript").field("buttonClick", &BorrarScript::buttonClick);
  registry.add<DragButton>("DragButton")
      .field("deltaX", &DragButton::deltaX)
      .field("deltaY", &DragButton::deltaY)
      .field("moveAllowed", &DragButton::moveAllowed)
      .method("Delete", &DragButton::Delete);
  // undoTrashDrop runs the same undo as the button, which first commits a pending change; a drop
  // not yet recorded by update is therefore still the step taken back. All three do nothing
  // outside the scene mode.
  registry.add<SceneHistory>("SceneHistory")
      .field("btnUndo", &SceneHistory::btnUndo)
      .field("btnRedo", &SceneHistory::btnRedo)
      .field("panelUndo", &SceneHistory::panelUndo)
      .method("undo", &SceneHistory::undo)
      .method("redo", &SceneHistory::redo)
      .method("undoTrashDrop", &SceneHistory::undoTrashDrop);
  // The cast selects the ponerFondo that takes a string, since the bare address of an overloaded
  // member has no single type to deduce.
  registry.add<ControlFondo>("ControlFondo")
      .field("fondo", &ControlFondo::fondo)
      .field("mascara", &ControlFondo::mascara)
      .method("QuitarFondo", &ControlFondo::QuitarFondo)
      .method("ponerFondo", static_cast<void (ControlFondo::*)(const std::string&)>(&ControlFondo::ponerFondo));
}

}  // namespace quilmera::scene

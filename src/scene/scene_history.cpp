// SceneHistory: steps of the composed scene as its kept state changes, and
// undo and redo written back through the data manager.
#include "scene/scene_history.h"

#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "editor/store_action.h"
#include "editor/undo_controls.h"
#include "platform/engine/core/engine.h"
#include "scene/background_import.h"
#include "scene/scene_characters.h"
#include "scene/scene_props.h"

namespace quilmera::scene {

ControlJuego* SceneHistory::juego() const { return object().get<ControlJuego>(); }

bool SceneHistory::sceneModeOn() const { return ControlBotones::instance && ControlBotones::instance->sceneModeOn(); }

SceneState SceneHistory::read() {
  const ControlJuego* j = juego();
  if (j == nullptr) return {};
  readRevision_ = j->sceneRevision();
  return {j->sceneRecord().PersonajesLista, j->sceneProps(), j->sceneRecord().Fondo.value_or("")};
}

bool SceneHistory::changedSinceRead() const {
  const ControlJuego* j = juego();
  return j != nullptr && j->sceneRevision() != readRevision_;
}

void SceneHistory::start() { showButtons(); }

void SceneHistory::update() {
  if (juego() == nullptr) return;
  if (!watching_) {
    // The first frame: the stored scene has been read and rebuilt.
    watching_ = true;
    last_ = read();
    return;
  }
  // The keys do what the buttons do, while a touch could reach them.
  const editor::UndoKey key = editor::undoKeyPressed(*engine(), btnUndo, btnRedo);
  if (key == editor::UndoKey::Undo) undo();
  if (key == editor::UndoKey::Redo) redo();
  // The kept state is copied and compared only after a write of it.
  if (sceneModeOn()) {
    if (changedSinceRead() && !editor::touchHeld(*engine()) && commit()) showButtons();
  } else if (changedSinceRead()) {
    // The editor mode's changes (its background, a gallery deletion) are no scene steps.
    last_ = read();
  }
  if (undoBarUntil_ && engine()->time().time >= *undoBarUntil_) showUndoBar(false);
}

bool SceneHistory::commit() {
  SceneState now = read();
  SceneChange change = difference(last_, now);
  last_ = std::move(now);
  if (change.empty()) return false;
  // A character deleted from the gallery is gone for good: no step brings it back.
  ControlJuego& j = *juego();
  for (const std::string& name : change.charactersRemoved()) {
    Result<std::optional<Personaje>> record = j.dataManager().Cargar(name);
    if (record && !*record) return false;
  }
  const std::string burst = typingBurst(change);
  history_.push(std::move(change), burst, engine()->time().time);
  // The bar undoes the trash drop only while that is the latest step.
  if (trashStepDue_) trashStepDue_ = false;
  else showUndoBar(false);
  return true;
}

bool SceneHistory::apply(const SceneChange& change, bool undoing) {
  ControlJuego& j = *juego();
  const auto side = [undoing](const auto& pair) -> const auto& { return undoing ? pair->first : pair->second; };
  platform::ActionFailures& failures = engine()->failures();
  j.sonidoClick();
  if (change.characters || change.background) {
    Personajes scene = j.sceneRecord();
    if (change.characters) {
      scene.PersonajesLista = side(change.characters);
      // Only saved characters stand on the scene.
      for (const auto& [name, place] : scene.PersonajesLista.entries())
        if (Result<std::optional<Personaje>> record = j.dataManager().Cargar(name); record && !*record)
          scene.PersonajesLista.remove(name);
    }
    if (change.background) scene.Fondo = side(change.background);
    if (!editor::storeSucceeded(failures, "undo", j.dataManager().guardarPersonajes(scene))) return false;
    j.setSceneRecord(std::move(scene));
  }
  if (change.props) {
    if (!editor::storeSucceeded(failures, "undo", j.dataManager().guardarDrags(side(change.props)))) return false;
    j.setSceneProps(side(change.props));
  }
  if (change.characters) j.part<SceneCharacters>().showMap();
  if (change.props) j.part<SceneProps>().colocarObjetoDragrable(j.sceneProps());
  if (change.background) j.part<BackgroundImport>().mostrarFondo(j.sceneRecord().Fondo.value_or(""));
  last_ = read();
  return true;
}

void SceneHistory::undo() {
  if (!sceneModeOn() || juego() == nullptr) return;
  commit();
  showUndoBar(false);
  if (const SceneChange* step = history_.undo())
    if (!apply(*step, true)) history_.redo();
  showButtons();
}

void SceneHistory::redo() {
  if (!sceneModeOn() || juego() == nullptr) return;
  commit();
  showUndoBar(false);
  if (const SceneChange* step = history_.redo())
    if (!apply(*step, false)) history_.undo();
  showButtons();
}

void SceneHistory::undoTrashDrop() { undo(); }

void SceneHistory::trashDropped() {
  trashStepDue_ = true;
  showUndoBar(true);
}

void SceneHistory::showButtons() {
  editor::setAvailable(btnUndo, history_.canUndo());
  editor::setAvailable(btnRedo, history_.canRedo());
}

void SceneHistory::showUndoBar(bool shown) {
  editor::setShown(panelUndo, shown);
  if (shown) undoBarUntil_ = engine()->time().time + kUndoBarSeconds;
  else undoBarUntil_.reset();
}

}  // namespace quilmera::scene

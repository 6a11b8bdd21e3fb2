// SceneHistory: undo and redo of everything the user does to the composed
// scene in the scene mode: a character put on the scene, moved or taken by
// the trash, a prop or text box made, moved or deleted, a text typed (one
// step per burst of typing), a background chosen.
//
// Like the editor's history it watches the kept state (the controller's
// scene map, prop list and background name, which every change of the
// scene rewrites at once) and records a step once no touch is held, so a
// drag ending on the trash is one step. Undo and redo write the state back
// through the same stored writes as the actions, then bring the scene's
// objects in line with it. A character deleted from the gallery is no step
// (it asks first and cannot come back), and a step never puts back a
// character whose record is gone.
//
// After a trash drop the bar `panelUndo` offers the undo for a few seconds.
#pragma once

#include <optional>

#include "editor/edit_history.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "scene/scene_state.h"

namespace quilmera {
class ControlJuego;
}  // namespace quilmera

namespace quilmera::scene {

class SceneHistory : public platform::BehaviourOf<SceneHistory> {
 public:
  // Set by the scene.
  platform::ObjectHandle btnUndo;
  platform::ObjectHandle btnRedo;
  platform::ObjectHandle panelUndo;

  // How long the trash's undo bar stays (app seconds).
  static constexpr double kUndoBarSeconds = 5;

  void start() override;
  void update() override;

  // --- buttons (and Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y in the scene mode)
  void undo();
  void redo();
  // The undo bar's button: takes the trash drop back.
  void undoTrashDrop();

  // The trash took something: its step follows when the touch ends.
  void trashDropped();

  const editor::EditHistory<SceneChange>& history() const { return history_; }

 private:
  ControlJuego* juego() const;
  bool sceneModeOn() const;
  // The kept state, noting the scene revision it was read at.
  SceneState read();
  bool changedSinceRead() const;
  bool commit();
  // Writes one side of a change back and rebuilds the objects; false (the
  // failure reported) when the store refused it.
  bool apply(const SceneChange& change, bool undoing);
  void showButtons();
  void showUndoBar(bool shown);

  bool watching_ = false;
  SceneState last_;
  unsigned long long readRevision_ = 0;
  editor::EditHistory<SceneChange> history_;
  bool trashStepDue_ = false;
  std::optional<double> undoBarUntil_;
};

}  // namespace quilmera::scene

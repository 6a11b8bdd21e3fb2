// CharacterHistory: undo and redo of everything the user does to the
// character in the editor mode, and the keeping of unsaved work.
//
// It watches rather than being told: each frame in the editor mode it reads
// the figure, the bio and the background (FigureState) and, once no touch is
// held (a tint dragged or a part moved is one step, not one per frame),
// records what changed since the last reading as one step. The controller
// tells it only about the moments that are not the user's changes: a save
// (the record's name is cleared) and a character opened or started, after
// which the work equals what is saved.
//
// After every change the character and its history are written, debounced,
// to the kept file (kept_character.h) by a background job of its own
// (kept_file_writer.h); once it equals what is saved the file goes. At the
// next start a readable kept file is offered back on `panelRestore` without
// blocking anything, and moves aside as an offered file
// (kept_character.h), so the new session's work is kept beside it. The offer
// stays until the user answers: its button restores the character, with its
// history when nothing was changed yet, else as one step over the new work
// (so undo goes back to that work); its close button lets it go. Only an
// answer removes the offered file, and the next offered file, if any, is
// offered then: an offer left unanswered is made again at the next start,
// the oldest first. A damaged kept file is moved aside with a log line.
#pragma once

#include <filesystem>
#include <optional>

#include "editor/edit_history.h"
#include "editor/figure_state.h"
#include "editor/kept_character.h"
#include "editor/kept_file_writer.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera {
class ControlJuego;
}  // namespace quilmera

namespace quilmera::editor {

class CharacterHistory : public platform::BehaviourOf<CharacterHistory> {
 public:
  // Set by the scene.
  platform::ObjectHandle btnUndo;
  platform::ObjectHandle btnRedo;
  platform::ObjectHandle panelRestore;

  // How long the kept file waits after a change (app seconds).
  static constexpr double kKeepDelay = 0.3;

  void start() override;
  void update() override;
  void onDestroy() override;

  // --- buttons (and Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y in the editor mode)
  void undo();
  void redo();
  void restore();
  void dismissRestore();

  // --- told by the controller
  // The character was stored: the work equals what is saved (its name cleared).
  void characterSaved();
  // A character was loaded or a new one started: recorded as a step, and the
  // work then equals what is saved.
  void characterOpened();
  // The stored scene was replaced and read again (a backup restored): its
  // background is taken as it now is, as no step, so no undo writes it back.
  void storedSceneReloaded();

  const EditHistory<FigureChange>& history() const { return history_; }

 private:
  ControlJuego* juego() const;
  bool editorModeOn() const;
  // Records what changed since the last reading as one step (nothing when
  // nothing did); true when a step was recorded.
  bool commit();
  void apply(const FigureChange& change, bool undoing);
  void changed();
  void keepNow();
  void showButtons();
  Result<KeptCharacter> readKept(const std::filesystem::path& path) const;
  // At start: the last session's kept file becomes the newest offered file.
  void setKeptFileAside();
  // Offers the oldest readable offered file that differs from the figure.
  void offerNext();

  bool watching_ = false;
  FigureState last_;
  // What is saved; none after a kept character came back (it is unsaved).
  std::optional<FigureState> saved_;
  EditHistory<FigureChange> history_;
  std::optional<double> keepAt_;
  std::optional<KeptCharacter> offered_;
  std::filesystem::path offeredFile_;  // the offer's file, removed once answered
  std::filesystem::path keptFile_;     // set at start, so leaving needs no services
  KeptFileWriter writer_;
};

}  // namespace quilmera::editor

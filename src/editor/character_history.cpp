// CharacterHistory: the editor's steps as the figure changes, undo and redo,
// and the kept file of unsaved work with its restore offer.
#include "editor/character_history.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/undo_controls.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/services/services.h"
#include "platform/system/log.h"

namespace quilmera::editor {

namespace {

// The character itself: the background is the scene's, not the character's.
bool sameCharacter(const FigureState& a, const FigureState& b) { return a.parts == b.parts && a.bio == b.bio; }

std::string readWhole(const std::filesystem::path& path, std::error_code& error) {
  std::string text;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    error = std::error_code(errno, std::generic_category());
    return text;
  }
  char buffer[8192];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  if (std::ferror(f)) error = std::error_code(EIO, std::generic_category());
  std::fclose(f);
  return text;
}

}  // namespace

ControlJuego* CharacterHistory::juego() const { return object().get<ControlJuego>(); }

bool CharacterHistory::editorModeOn() const {
  return ControlBotones::instance && !ControlBotones::instance->sceneModeOn();
}

void CharacterHistory::start() {
  keptFile_ = engine()->services().folders().data / kKeptCharacterFile;
  showButtons();
}

void CharacterHistory::update() {
  ControlJuego* j = juego();
  if (j == nullptr) return;
  if (!watching_) {
    // The first frame: the controller has started and the stored scene is rebuilt.
    watching_ = true;
    last_ = readFigure(*j);
    saved_ = last_;
    offerKept();
    showButtons();
    return;
  }
  // The keys do what the buttons do, while the buttons are there; not while
  // a field takes typing (the bio, a name): nothing typed there is a step.
  if (isShown(btnUndo) && !isShown(engine()->focusedInput())) {
    const UndoKey key = undoKeyPressed(*engine());
    if (key == UndoKey::Undo) undo();
    if (key == UndoKey::Redo) redo();
  }
  if (editorModeOn()) {
    if (!touchHeld(*engine()) && commit()) changed();
  } else {
    // Backgrounds chosen in the scene mode are the scene's steps.
    last_.backdrop = readFigure(*j).backdrop;
  }
  if (keepAt_ && engine()->time().time >= *keepAt_) keepNow();
}

void CharacterHistory::onDestroy() {
  if (keepAt_) keepNow();
  // What is asked is on disk before the scene goes (a quit, "Main menu").
  writer_.stop();
}

bool CharacterHistory::commit() {
  ControlJuego* j = juego();
  if (j == nullptr) return false;
  FigureState now = readFigure(*j);
  FigureChange change = difference(last_, now);
  last_ = std::move(now);
  if (change.empty()) return false;
  // A shown field being typed into (the colour code) tints as it goes: its
  // edits are one step, as a drag is.
  const platform::SceneObject* typing = engine()->focusedInput();
  history_.push(std::move(change), isShown(typing) ? "typing " + typing->name() : std::string(), engine()->time().time);
  // New work takes the kept file's place: the old one is no longer offered.
  if (offered_) dismissRestore();
  return true;
}

void CharacterHistory::apply(const FigureChange& change, bool undoing) {
  ControlJuego* j = juego();
  if (j == nullptr) return;
  j->sonidoClick();
  applyChange(*j, change, undoing);
  last_ = readFigure(*j);
  changed();
}

void CharacterHistory::undo() {
  if (!editorModeOn()) return;
  if (commit()) changed();
  if (const FigureChange* step = history_.undo()) apply(*step, true);
}

void CharacterHistory::redo() {
  if (!editorModeOn()) return;
  if (commit()) changed();
  if (const FigureChange* step = history_.redo()) apply(*step, false);
}

void CharacterHistory::characterSaved() {
  if (ControlJuego* j = juego()) last_ = readFigure(*j);
  saved_ = last_;
  changed();
}

void CharacterHistory::characterOpened() {
  if (commit()) changed();
  saved_ = last_;
  changed();
}

void CharacterHistory::storedSceneReloaded() {
  if (ControlJuego* j = juego()) last_.backdrop = readFigure(*j).backdrop;
}

void CharacterHistory::changed() {
  keepAt_ = engine()->time().time + kKeepDelay;
  showButtons();
}

void CharacterHistory::keepNow() {
  keepAt_.reset();
  if (saved_ && sameCharacter(last_, *saved_))
    writer_.remove(keptFile_);
  else
    writer_.write(keptFile_, keptCharacterText(last_, history_));
}

void CharacterHistory::showButtons() {
  setAvailable(btnUndo, history_.canUndo());
  setAvailable(btnRedo, history_.canRedo());
}

void CharacterHistory::offerKept() {
  const std::filesystem::path& path = keptFile_;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  const std::string text = readWhole(path, error);
  Result<KeptCharacter> kept = fail(error ? error.message() : std::string());
  if (!error) {
    const catalogue::Sprites sprites = catalogue::Sprites::of(*engine());
    kept = readKeptCharacter(text, [&sprites](const std::string& part, const std::string& sprite) {
      return sprite == catalogue::kEmptySprite ? sprites.empty() : sprites.option(part, sprite);
    });
  }
  if (!kept) {
    std::filesystem::path aside = path;
    aside += ".damaged";
    std::string where = "moved aside as " + aside.string();
    if (std::error_code moveError; std::filesystem::rename(path, aside, moveError), moveError) {
      std::filesystem::remove(path, moveError);
      where = "removed";
    }
    platform::log("the unsaved character file " + path.string() + " is damaged (" + kept.error() + "): " + where);
    return;
  }
  if (sameCharacter(kept->now, last_)) return;
  offered_ = std::move(*kept);
  setShown(panelRestore, true);
}

void CharacterHistory::restore() {
  ControlJuego* j = juego();
  if (j == nullptr || !offered_ || !editorModeOn()) return;
  FigureState target = std::move(offered_->now);
  target.backdrop = last_.backdrop;
  j->sonidoClick();
  applyChange(*j, difference(last_, target), false);
  last_ = readFigure(*j);
  history_.assign(std::move(offered_->steps), offered_->done);
  // Unsaved work again: it stays kept until it is saved.
  saved_.reset();
  dismissRestore();
  changed();
}

void CharacterHistory::dismissRestore() {
  offered_.reset();
  setShown(panelRestore, false);
}

}  // namespace quilmera::editor

// CharacterHistory: the editor's steps as the figure changes, undo and redo,
// and the kept file of unsaved work with its restore offer.
#include "editor/character_history.h"

#include <cstdint>
#include <map>
#include <system_error>
#include <utility>

#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "editor/undo_controls.h"
#include "platform/engine/core/engine.h"
#include "platform/services/services.h"
#include "platform/system/file_read.h"
#include "platform/system/log.h"

namespace quilmera::editor {

namespace {

// A full history's file is about 400 KiB; anything far larger is not ours.
constexpr std::uintmax_t kMaxKeptFileBytes = 64u << 20;

// The character itself: the background is the scene's, not the character's.
bool sameCharacter(const FigureState& a, const FigureState& b) { return a.parts == b.parts && a.bio == b.bio; }

// A kept file that cannot be read goes aside (or, failing that, away) with a log line.
void setDamagedAside(const std::filesystem::path& path, const std::string& why) {
  std::filesystem::path aside = path;
  aside += ".damaged";
  std::string where = "moved aside as " + aside.string();
  if (std::error_code error; std::filesystem::rename(path, aside, error), error) {
    std::filesystem::remove(path, error);
    where = "removed";
  }
  platform::log("the unsaved character file " + path.string() + " is damaged (" + why + "): " + where);
}

// The offered files beside the kept one, by their number, oldest first.
std::map<long, std::filesystem::path> offeredFiles(const std::filesystem::path& kept) {
  std::map<long, std::filesystem::path> found;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(kept.parent_path(), error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(kOfferedCharacterPrefix) || !name.ends_with(".xml")) continue;
    const std::string number =
        name.substr(kOfferedCharacterPrefix.size(), name.size() - kOfferedCharacterPrefix.size() - 4);
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) continue;
    found.emplace(std::stol(number), it->path());
  }
  return found;
}

void removeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!path.empty() && !std::filesystem::remove(path, error) && error)
    platform::log("the unsaved character file " + path.string() + " could not be removed: " + error.message());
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
    setKeptFileAside();
    offerNext();
    showButtons();
    return;
  }
  // The keys do what the buttons do, while a touch could reach them; not
  // while a field takes typing (the bio, a name): nothing typed there is a step.
  if (!engine()->focusedInput()) {
    const UndoKey key = undoKeyPressed(*engine(), btnUndo, btnRedo);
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
  // A field being typed into (the colour code) tints as it goes: its edits
  // are one step, as a drag is.
  const platform::SceneObject* typing = engine()->focusedInput();
  history_.push(std::move(change), typing ? "typing " + typing->name() : std::string(), engine()->time().time);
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
  if (saved_ && sameCharacter(last_, *saved_)) writer_.remove(keptFile_);
  else writer_.write(keptFile_, keptCharacterText(last_, history_));
}

void CharacterHistory::showButtons() {
  setAvailable(btnUndo, history_.canUndo());
  setAvailable(btnRedo, history_.canRedo());
}

Result<KeptCharacter> CharacterHistory::readKept(const std::filesystem::path& path) const {
  const Result<std::vector<std::uint8_t>> bytes = platform::readWholeFile(path, kMaxKeptFileBytes);
  if (!bytes) return fail(bytes.error());
  const std::string text(bytes->begin(), bytes->end());
  const catalogue::Sprites sprites = catalogue::Sprites::of(*engine());
  return readKeptCharacter(text, [&sprites](const std::string& part, const std::string& sprite) {
    return sprite == catalogue::kEmptySprite ? sprites.empty() : sprites.option(part, sprite);
  });
}

void CharacterHistory::setKeptFileAside() {
  std::error_code error;
  if (!std::filesystem::exists(keptFile_, error)) return;
  if (Result<KeptCharacter> kept = readKept(keptFile_); !kept) {
    setDamagedAside(keptFile_, kept.error());
    return;
  }
  const std::map<long, std::filesystem::path> offered = offeredFiles(keptFile_);
  const std::filesystem::path aside =
      keptFile_.parent_path() / (std::string(kOfferedCharacterPrefix) +
                                 std::to_string(offered.empty() ? 1 : offered.rbegin()->first + 1) + ".xml");
  if (std::filesystem::rename(keptFile_, aside, error); error)
    platform::log("the unsaved character file " + keptFile_.string() + " could not be set aside (" + error.message() +
                  "): it is not offered");
}

void CharacterHistory::offerNext() {
  for (const auto& [number, path] : offeredFiles(keptFile_)) {
    Result<KeptCharacter> kept = readKept(path);
    if (!kept) {
      setDamagedAside(path, kept.error());
      continue;
    }
    // Nothing in it that the editor does not show already.
    if (sameCharacter(kept->now, last_)) {
      removeFile(path);
      continue;
    }
    offered_ = std::move(*kept);
    offeredFile_ = path;
    setShown(panelRestore, true);
    return;
  }
}

void CharacterHistory::restore() {
  ControlJuego* j = juego();
  if (j == nullptr || !offered_ || !editorModeOn()) return;
  FigureState target = std::move(offered_->now);
  target.backdrop = last_.backdrop;
  j->sonidoClick();
  FigureChange change = difference(last_, target);
  applyChange(*j, change, false);
  last_ = readFigure(*j);
  // Over new work it is one more step, so undo goes back to that work.
  if (history_.size() == 0) history_.assign(std::move(offered_->steps), offered_->done);
  else if (!change.empty()) history_.push(std::move(change));
  // Unsaved work again: it stays kept until it is saved.
  saved_.reset();
  dismissRestore();
  changed();
}

void CharacterHistory::dismissRestore() {
  removeFile(std::exchange(offeredFile_, {}));
  offered_.reset();
  setShown(panelRestore, false);
  offerNext();
}

}  // namespace quilmera::editor

// Picking, reading, writing and restoring the imported background.
#include "scene/background_import.h"

#include "editor/scene_access.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/picture_file.h"
#include "platform/services/services.h"
#include "platform/system/device_files.h"
#include "platform/system/log.h"
#include "platform/system/picture_picker.h"
#include "platform/system/translations.h"
#include "scene/control_fondo.h"

namespace quilmera::scene {

namespace {

// Both the sprite's name and the name handed to guardarFondo; mostrarFondo searches for it to tell
// an import from a packaged background, so a changed spelling would send names already stored to
// the packaged branch.
constexpr const char* kPictureName = "LoadedFondo";
// In the private data folder; one file, replaced by each import.
constexpr const char* kPictureFile = "LoadedFondo.JPG";

platform::Image* backgroundImage(ControlJuego& juego) {
  return editor::imageOf(editor::findShown(*juego.engine(), "fondo"));
}

// Null when the controller has no background control or that object lacks the behaviour;
// mostrarFondo then shows nothing new.
ControlFondo* controlFondo(ControlJuego& juego) {
  const platform::ObjectHandle& control = juego.backgroundControl();
  return control ? control->get<ControlFondo>() : nullptr;
}

platform::SceneObject* messagePanel(ControlJuego& juego) {
  return editor::findShown(*juego.engine(), "panelConfirmacion");
}

platform::Button* closeButton(ControlJuego& juego) {
  platform::SceneObject* panel = messagePanel(juego);
  platform::SceneObject* close = panel ? panel->findDescendant("btnCerrar") : nullptr;
  return close ? close->get<platform::Button>() : nullptr;
}

// Runs fn on the import of the controller that `owner` is, while it lives.
template <class Fn>
auto onImport(const platform::ObjectHandle& owner, Fn fn) {
  // The handle is resolved again at each call and the import fetched from the controller found, so
  // an answer that arrives after the controller is gone does nothing instead of reaching a dead
  // object. The lambda is not mutable, so fn must be callable as const.
  return [owner, fn = std::move(fn)](auto&&... args) {
    auto* juego = owner ? owner->get<ControlJuego>() : nullptr;
    if (juego != nullptr) fn(juego->part<BackgroundImport>(), std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

void BackgroundImport::PickImage(int maxSize) {
  // The answer comes through a callback; without a path it is only logged, and a reading already
  // under way goes on.
  controller().engine()->services().picker().request(
      {platform::tr("Select a PNG image"), "image/png"},
      onImport(controller().object().handle(),
               [maxSize](BackgroundImport& import, const std::optional<std::filesystem::path>& path) {
                 platform::log("Image path: " + (path ? path->string() : std::string()));
                 if (path) import.importPicture(*path, maxSize);
               }));
}

void BackgroundImport::importPicture(const std::filesystem::path& path, int maxSize) {
  // The old reading is ended before shownCall_ and limitCall_ are overwritten below. Otherwise
  // their ids would be lost and the old calls could no longer be cancelled.
  if (reading_ != 0) {
    platform::log("the picture still being read is left for a newer one");
    endReading();
  }
  // Counted up before use, so the first reading is 1 and 0 stays free to mean none. If picture 2
  // is picked while 1 is still being read, reading_ becomes 2, and the late result of 1 is dropped
  // in pictureRead because 1 differs from 2.
  const std::uint64_t reading = ++readings_;
  reading_ = reading;
  platform::Engine& engine = *controller().engine();
  const platform::ObjectHandle owner = controller().object().handle();
  // The reading step captures only copies of the path and size and touches no scene object; the
  // scene changes in pictureRead alone. Ending an import does not stop this work, it only makes
  // its result out of date.
  engine.services().pictureReads().start(
      engine, owner, [path, maxSize] { return platform::loadPictureFitting(path, maxSize); },
      onImport(owner, [reading, path](BackgroundImport& import, Result<platform::Bitmap> loaded) {
        import.pictureRead(reading, path, std::move(loaded));
      }));
  shownCall_ =
      engine.invokeAfter(owner, kReadingShownAfterSeconds,
                         onImport(owner, [reading](BackgroundImport& import) { import.showReading(reading); }));
  limitCall_ = engine.invokeAfter(owner, kReadingTimeLimitSeconds,
                                  onImport(owner, [reading](BackgroundImport& import) { import.giveUp(reading); }));
}

void BackgroundImport::pictureRead(std::uint64_t reading, const std::filesystem::path& path,
                                   Result<platform::Bitmap> loaded) {
  if (reading != reading_) {
    platform::log("a picture read after its import was stopped is dropped: " + path.string());
    return;
  }
  // Ended before either outcome, so the time limit is cancelled and the reading panel is hidden
  // before a failure message can appear; the other order could hide that message.
  endReading();
  if (!loaded) {
    platform::log("Couldn't load texture from " + path.string());
    platform::log("  " + loaded.error());
    controller().mostrarFallo(platform::tr("This file is not a picture Quilmera can read: {}.", {loaded.error()}));
    return;
  }
  showPicture(*loaded);
}

void BackgroundImport::showPicture(const platform::Bitmap& loaded) {
  ControlJuego& juego = controller();
  platform::SpritePtr picture = platform::Sprite::fromBitmap(kPictureName, loaded);
  // Shown before it is written, because guardarFondoPersonaje encodes the sprite on the background
  // image and is not given the bitmap loaded here.
  if (auto* image = backgroundImage(juego)) image->setSprite(picture);
  if (Status written = guardarFondoPersonaje(); !written) {
    platform::log("the imported background could not be kept: " + written.error());
    juego.mostrarFallo(
        platform::tr("The picture shows, but it could not be kept for the next start: {}.", {written.error()}));
    return;
  }
  // Reached only once the file is written, so the stored name does not switch to an import that
  // could not be kept.
  juego.guardarFondo(kPictureName);
  if (auto* label = editor::findShown(*juego.engine(), "TestText"))
    if (auto* text = label->get<platform::Label>()) text->setText("si se guardo¨?");
}

// The reading has taken a moment: the message panel says so, and its close
// button stops the import.
void BackgroundImport::showReading(std::uint64_t reading) {
  // This call has now run, so its id is dropped and endReading will not try to cancel it.
  shownCall_.reset();
  if (reading != reading_) return;
  ControlJuego& juego = controller();
  juego.PonerTextoPanel("panelConfirmacion", platform::tr("READING THE PICTURE"),
                        platform::tr("This can take a moment. Press OK to stop the import."), "btnCerrar", {}, false);
  if (platform::Button* close = closeButton(juego))
    cancelHandler_ =
        close->addHandler(onImport(juego.object().handle(), [](BackgroundImport& import) { import.cancel(); }));
}

void BackgroundImport::giveUp(std::uint64_t reading) {
  limitCall_.reset();
  if (reading != reading_) return;
  platform::log("the picture took too long to read; the import is given up");
  // Also clears reading_, so a result that still arrives after the limit is dropped and cannot
  // replace the background.
  endReading();
  controller().mostrarFallo(platform::tr("The picture took too long to read, so it was not imported."));
}

void BackgroundImport::cancel() {
  if (reading_ == 0) return;
  platform::log("the picture import was stopped");
  // The close button's own handlers close the panel.
  if (platform::Button* close = closeButton(controller()); close && cancelHandler_)
    close->removeHandler(*cancelHandler_);
  // Emptied before endReading, which takes a set handler as its sign to hide the panel; here the
  // closing is left to the button.
  cancelHandler_.reset();
  endReading();
}

// The common way out for a reading that finished, was replaced, was stopped or ran out of time.
// Ids already reset are skipped, so it works at any stage of the import.
void BackgroundImport::endReading() {
  ControlJuego& juego = controller();
  platform::Engine& engine = *juego.engine();
  for (std::optional<platform::CallId>* call : {&shownCall_, &limitCall_}) {
    if (*call) engine.cancelInvoke(**call);
    call->reset();
  }
  // Set only once showReading has found the close button. A picture read in 0.2 seconds ends
  // before the 0.5 second call, so the message panel is left alone.
  if (cancelHandler_) {
    if (platform::Button* close = closeButton(juego)) close->removeHandler(*cancelHandler_);
    cancelHandler_.reset();
    // The panel said the picture was being read: what comes next replaces it.
    editor::setShown(platform::ObjectHandle(messagePanel(juego)), false);
  }
  // Readings are numbered from 1, so none matches 0 and whatever still arrives for the ended one
  // is ignored.
  reading_ = 0;
}

Status BackgroundImport::guardarFondoPersonaje() {
  platform::Image* image = backgroundImage(controller());
  if (image == nullptr || !image->sprite()) return fail("no background picture is shown");
  const std::vector<std::uint8_t> jpg = platform::encodeJpg(duplicateTexture(*image->sprite()), 75);
  // Checked before the write, so a failed encoding does not replace the earlier file with an empty
  // one.
  if (jpg.empty()) return fail("the picture could not be encoded");
  return controller().engine()->services().files().writePrivate(kPictureFile, jpg);
}

platform::SpritePtr BackgroundImport::cargarFondoPersonaje() {
  Result<std::vector<std::uint8_t>> bytes = controller().engine()->services().files().readPrivate(kPictureFile);
  // A failed read becomes nullopt here, so the single test below covers both a missing file and
  // bytes that do not decode; the log line tells them apart.
  std::optional<platform::Bitmap> decoded = bytes ? platform::decodeJpg(*bytes) : std::nullopt;
  if (!decoded) {
    platform::log(std::string("the imported background could not be read from ") + kPictureFile +
                  (bytes ? ": not a readable JPG" : ": " + bytes.error()));
    return nullptr;
  }
  return platform::Sprite::fromBitmap(kPictureName, *decoded);
}

void BackgroundImport::mostrarFondo(const std::string& fondo) {
  ControlFondo* control = controlFondo(controller());
  if (control == nullptr) return;
  // A match anywhere in the name counts: "LoadedFondo" and "LoadedFondo.JPG" both lead to the
  // private file, while a name without that text goes to the packaged pictures.
  if (fondo.find(kPictureName) == std::string::npos) {
    control->ponerFondo(fondo);
  } else if (platform::SpritePtr picture = cargarFondoPersonaje()) {
    control->ponerFondo(picture);
  }
}

platform::Bitmap BackgroundImport::duplicateTexture(const platform::Sprite& picture) { return picture.toBitmap(); }

}  // namespace quilmera::scene

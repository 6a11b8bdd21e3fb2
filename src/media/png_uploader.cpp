// The picture routine and the icons of the gallery list.
#include "media/png_uploader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <limits>

#include "catalogue/editor_icons.h"
#include "catalogue/sprites.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "media/icon_decode.h"
#include "media/icon_file_name.h"
#include "media/icon_stamp.h"
#include "media/screen_picture.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/label.h"
#include "platform/services/services.h"
#include "platform/system/device_files.h"
#include "platform/system/log.h"
#include "platform/system/permission.h"
#include "platform/system/share_sheet.h"
#include "platform/system/translations.h"
#include "records/manejador_datos.h"

namespace quilmera {

using platform::SceneObject;

namespace {

// Only capturarImagen waits this long; a share goes straight to the routine.
constexpr double kPictureDelaySeconds = 2;
constexpr const char* kAlbum = "Quilmera";
constexpr const char* kShareFile = "sendFile";
constexpr const char* kWaitText = platform::translatable("Please wait, do not touch any button");
// The icons warmed at start: the list's first entries, those that show when
// it opens; the others are decoded when they are first drawn.
constexpr std::size_t kWarmedIcons = 24;

// A missing object or one without a Label is passed over, so a scene may leave these references
// unset.
void setLabel(const platform::ObjectHandle& h, const std::string& text) {
  if (SceneObject* o = h.get())
    if (auto* label = o->get<platform::Label>()) label->setText(text);
}

void setLabelBelow(SceneObject* panel, const char* name, const std::string& text) {
  SceneObject* o = panel ? panel->findDescendant(name) : nullptr;
  if (auto* label = o ? o->get<platform::Label>() : nullptr) label->setText(text);
}

}  // namespace

void PNGUploader::start() {
  // Only a kept list: reading an absent one through ObtenerPersonajes would write an empty one.
  const Result<std::optional<std::vector<std::string>>> names = ManejadorDatos::Instance().storedNames();
  if (!names) platform::log("icons are not warmed, the character list could not be read: " + names.error());
  media::IconWarmer::Job job;
  // Two layers to check: the read may fail, or succeed with no list stored. Both leave the job
  // empty.
  if (names && *names) {
    for (const std::string& name : **names) {
      // Checked for every name, though only the first 24 are queued, and before queueing, so the
      // warmer does not pick up a picture about to be removed.
      removeStaleIcon(name);
      if (job.size() < kWarmedIcons) job.emplace_back(name, media::iconFileName(name));
    }
  }
  // Cleared before the warmer starts: from here on, a name in the set means its icon was taken
  // after the warming began and the warmed picture is the older one.
  takenSinceWarming_.clear();
  warmer_.start(*engine(), object().handle(), engine()->services().files(), std::move(job), iconSideInPixels(),
                [this](const std::string& name, Result<platform::Bitmap> picture) {
                  // An icon that did not decode is left to the list, which says so when it shows it.
                  if (!picture || icons_.count(name) || takenSinceWarming_.count(name)) return;
                  icons_.emplace(name, iconSprite(name, std::move(picture)));
                });
}

void PNGUploader::onDestroy() {
  // The warmer's callback uses this object's maps, so it is stopped first. Releasing the life
  // switch last keeps the figures from staying held when the object goes in the middle of a
  // picture.
  warmer_.stop();
  share_.job.stop();
  holdLife(false);
}

// Only prepares the screen and stores the request; metodoPngUpload reads `tipo` when the delay is
// over, and deliver reads `nombreArchivo` later still.
void PNGUploader::capturarImagen(const std::string& kind, const std::string& name) {
  nombreArchivo = name;
  nombre = name;
  tipo = kind;
  editor::setShown(botones, false);
  editor::setShown(principal, false);
  editor::setShown(objetosItems, true);
  administrarAnimaciones(true);
  const bool icon = kind == "icon";
  setLabel(icon ? textomostrarPersonaje : textomostrar, platform::tr(kWaitText));
  // Both labels share the wait strip: the other one (a capture's "Done") is cleared.
  setLabel(icon ? textomostrar : textomostrarPersonaje, "");
  engine()->invokeAfter(object().handle(), kPictureDelaySeconds, [this] { metodoPngUpload(); });
}

// Unlike capturarImagen it leaves `tipo` alone, passing "send" straight to the routine, and does
// not show objetosItems.
void PNGUploader::enviarImagen() {
  nombreArchivo = kShareFile;
  // The animators keep running, but no figure is caught mid-blink.
  holdLife(true);
  editor::setShown(botones, false);
  editor::setShown(principal, false);
  engine()->startRoutine(object().handle(), UploadPNG("send"));
}

void PNGUploader::metodoPngUpload() { engine()->startRoutine(object().handle(), UploadPNG(tipo)); }

// The kind is taken by value because the routine goes on after its caller has returned. Waiting
// for a drawn frame lets the hiding of the buttons reach the screen before it is read.
platform::Routine PNGUploader::UploadPNG(std::string kind) {
  co_await platform::waitFrameDrawn();
  const std::vector<std::uint8_t> jpg =
      media::screenPictureJpg(*engine(), kind == "icon" ? media::PictureKind::Icon : media::PictureKind::Band);
  // Read: the figures live again while the picture is delivered.
  holdLife(false);
  // An empty JPG counts as a failed delivery, so it takes the same path to the log and the info
  // panel as a failed write.
  const Status delivered = jpg.empty() ? Status(fail("the picture could not be encoded")) : deliver(kind, jpg);
  if (!delivered) platform::log("picture \"" + nombreArchivo + "\" not saved: " + delivered.error());
  // Stays a success unless a share was tried, so showResult looks at it only for "send".
  Status shared;
  if (delivered && kind == "send") {
    // The desktop's opener answers on a worker, the frames going on
    // meanwhile; a sheet that only logs answers at once.
    share_.outcome.reset();
    // The outcome is emptied before the hand-off; one left from an earlier share would end the
    // wait below at once. When the sheet answers directly, the condition already holds.
    handToShareSheet();
    co_await platform::waitUntil([this] { return share_.outcome.has_value(); });
    shared = *share_.outcome;
  }

  // The screen is restored whatever the outcome, so a failure does not leave the buttons hidden.
  // For a share, administrarAnimaciones also sets the animators' flag, and its release does
  // nothing as the figures were let go above.
  setLabel(textomostrar, platform::tr("Done"));
  administrarAnimaciones(false);
  editor::setShown(botones, true);
  editor::setShown(principal, true);
  setLabel(textomostrarPersonaje, "");
  editor::setShown(objetosItems, false);
  editor::setShown(infoGuardado, true);
  showResult(kind, delivered, shared);
}

Status PNGUploader::deliver(const std::string& kind, const std::vector<std::uint8_t>& jpg) {
  platform::Services& services = engine()->services();
  const platform::DeviceFiles& files = services.files();
  if (kind == "capture") {
    // Without the permission nothing is saved, yet success is returned; showResult asks for the
    // permission again and gives that case its own message.
    if (!services.permission().isGranted(platform::kStoragePermission)) return {};
    // "captureN": a picture already there under N (a store set aside, a copied
    // album) is kept, and this one takes the next free number.
    const std::size_t digits = nombreArchivo.find_first_of("0123456789");
    // For "capture7" the stem is "capture" and `first` is 7, so try 0 is "capture7.JPG" and try 2
    // is "capture9.JPG". A name without digits is all stem, with numbers counted from 0.
    const std::string stem = nombreArchivo.substr(0, digits);
    const long first = digits == std::string::npos ? 0 : std::stol(nombreArchivo.substr(digits));
    Result<std::filesystem::path> saved = files.saveToAlbum(
        kAlbum, [&](int n) { return n == 0 ? nombreArchivo + ".JPG" : stem + std::to_string(first + n) + ".JPG"; },
        jpg);
    if (!saved) return fail(saved.error());
    // A differing name means a later number was taken. After "capture9" the name is updated and 10
    // is stored as the next number, so the following capture need not step over the same files. A
    // failure to store it is only logged, since the picture itself is saved.
    if (saved->stem() != nombreArchivo) {
      nombreArchivo = saved->stem().string();
      const long next = std::stol(nombreArchivo.substr(stem.size())) + 1;
      // Checked before the cast, as a number read as long may not fit an int.
      if (next <= std::numeric_limits<int>::max())
        if (Status counted = ManejadorDatos::Instance().aumentarIndiceFotos(static_cast<int>(next)); !counted)
          platform::log("the next picture number could not be kept: " + counted.error());
    }
    return {};
  }
  if (kind == "icon") {
    // The old picture goes whether or not the new one is written.
    icons_.erase(nombreArchivo);
    // Marks the name so that a picture the warmer decoded from the older file is dropped when it
    // arrives.
    takenSinceWarming_.insert(nombreArchivo);
    return writeIcon(nombreArchivo, jpg);
  }
  return files.writePrivate(nombreArchivo + ".JPG", jpg);
}

// Made absolute because the path is shown to the user and handed to the share sheet. It follows
// `nombreArchivo`, so it names the share only while that still holds "sendFile".
std::filesystem::path PNGUploader::sharedFile() const {
  return std::filesystem::absolute(engine()->services().files().privateFolder() / (nombreArchivo + ".JPG"));
}

void PNGUploader::handToShareSheet() {
  const platform::ShareSheet& sheet = engine()->services().shareSheet();
  platform::ShareRequest request{"share", "Here is my anime oc i made with: Quilmera", sharedFile(),
                                 "Dress up your anime oc!"};
  // A sheet that opens no files is called right here, and the outcome is set before this returns.
  if (!sheet.opensFiles()) {
    share_.outcome = sheet.share(request);
    return;
  }
  // The request is captured by value because this function returns before the worker is done. The
  // worker does not write share_.outcome itself but passes the assignment to `reports`.
  share_.job.start(*engine(), object().handle(), [this, &sheet, request](const platform::JobReports& reports) {
    Status shared = sheet.share(request);
    reports.report([this, shared] { share_.outcome = shared; });
  });
}

// The order of the branches matters: a capture without permission arrives as delivered, so it has
// to be caught before the general cases. The later branches can then take `delivered` as true.
void PNGUploader::showResult(const std::string& kind, const Status& delivered, const Status& shared) {
  SceneObject* panel = infoGuardado.get();
  const auto show = [panel](const std::string& title, const std::string& text) {
    setLabelBelow(panel, "texto1", title);
    setLabelBelow(panel, "texto2", text);
  };
  if (kind == "icon") {
    if (delivered) {
      platform::log("Se guardo correctamente el personaje");
      show(platform::tr("CHARACTER SAVED!"), platform::tr("Your character has been saved sucessfully"));
    } else {
      // The title stays the same when the icon fails, and only the second line tells of the
      // missing picture.
      show(platform::tr("CHARACTER SAVED!"), platform::tr("But its picture could not be written to the disk."));
    }
    SceneObject* close = panel ? panel->findDescendant("btnCerrar") : nullptr;
    if (auto* button = close ? close->get<platform::Button>() : nullptr) giveSavedHandler(*button);
  } else if (kind == "capture" && !engine()->services().permission().isGranted(platform::kStoragePermission)) {
    show(platform::tr("NOT PERMISSION FOR THIS"), platform::tr("Go to your settings to set up storage permission"));
  } else if (!delivered) {
    show(platform::tr("NOT SAVED"), platform::tr("The picture could not be written to the disk."));
  } else if (kind == "send" && !shared) {
    show(platform::tr("COULD NOT SHARE"), platform::tr("The desktop did not take it: {}. The picture is kept in {}",
                                                       {shared.error(), sharedFile().string()}));
  } else if (kind == "send") {
    show(platform::tr("Saved successfully"), platform::tr("Save direction:{}", {sharedFile().string()}));
  } else {
    show(platform::tr("Saved successfully"), platform::tr("Save direction:{}", {"Quilmera"}));
  }
}

void PNGUploader::giveSavedHandler(platform::Button& closeButton) {
  // Bindings are copied only when action1 is not on the button. On a second icon in a row the
  // button holds action1 alone, and copying then would lose the handlers the scene gave it.
  if (!action1_) {
    replacedBindings_.clear();
    for (const platform::ClickBinding* b : closeButton.bindings()) replacedBindings_.push_back(*b);
  }
  // Clearing also takes off an earlier action1, so the handler is not run twice; its new id
  // replaces the old one.
  closeButton.clearHandlers();
  // Closing "CHARACTER SAVED!" enters the scene mode.
  action1_ = closeButton.addHandler([this] {
    if (SceneObject* o = editor::findShown(*engine(), "ControlJuego"))
      if (auto* control = o->get<ControlJuego>()) control->cambioMenu("exit1");
  });
}

void PNGUploader::removeSavedHandler(platform::Button& closeButton) {
  // Does nothing unless giveSavedHandler ran before, so it may be called for a button that was
  // never changed.
  if (!action1_) return;
  closeButton.removeHandler(*action1_);
  // Emptied so that the next giveSavedHandler copies the restored bindings afresh.
  action1_.reset();
  // The close button closes again, as the scene made it.
  for (platform::ClickBinding& b : replacedBindings_) closeButton.addBinding(std::move(b));
  replacedBindings_.clear();
}

// True means hold still, so the animators' flag gets the opposite value. Parts that are not shown
// or have no Animator are skipped.
void PNGUploader::administrarAnimaciones(bool si) {
  holdLife(si);
  for (const char* part : {"ojos", "alas", "pupila"})
    if (SceneObject* o = editor::findShown(*engine(), part))
      if (auto* animator = o->get<platform::Animator>()) animator->setBool("Cicloo", !si);
}

// Acts only on a change, which keeps hold and release paired: enviarImagen holds once, and of the
// two releases in UploadPNG only the first reaches the switch.
void PNGUploader::holdLife(bool hold) {
  if (!life_ || hold == holdingLife_) return;
  holdingLife_ = hold;
  if (hold) life_->hold();
  else life_->release();
}

void PNGUploader::cerrarInfoGuardado() { editor::setShown(infoGuardado, false); }

// Rounded up so that the icon is not decoded smaller than shown: 250 units at a scale of 0.75 are
// 187.5 pixels, giving 188.
int PNGUploader::iconSideInPixels() const {
  return static_cast<int>(std::ceil(listIconSize * engine()->screen().scale()));
}

// Gives the cached sprite when there is one. Placeholders are cached too, so a missing icon is
// read and logged once, until its entry is erased by a new picture, a remake or a removal.
platform::SpritePtr PNGUploader::colocarIcono(const std::string& name) {
  if (auto cached = icons_.find(name); cached != icons_.end()) return cached->second;
  // Only the header now: the pixels are decoded when the entry first shows,
  // so a list of a thousand opens at once and holds only what was seen.
  const platform::DeviceFiles files = engine()->services().files();
  // The decoding function below captures copies of these values and not this object, so the sprite
  // may be drawn after the uploader is gone.
  const std::filesystem::path file = media::iconFileName(name);
  const int side = iconSideInPixels();
  const Result<std::vector<std::uint8_t>> bytes = files.readPrivate(file);
  const Result<platform::PixelSize> size =
      bytes ? media::jpgSizeForSide(*bytes, side) : Result<platform::PixelSize>(fail(bytes.error()));
  if (!size) return icons_.emplace(name, iconSprite(name, fail(size.error()))).first->second;
  const platform::PixelSize shown = *size;
  platform::SpritePtr icon = platform::Sprite::deferred(
      "icon " + name, shown.width, shown.height, {0, 0, shown.width, shown.height},
      [files, file, side, shown, name]() -> std::optional<platform::Bitmap> {
        // The file is read again when the sprite is first drawn, as keeping the bytes would hold
        // every listed icon in memory.
        Result<std::vector<std::uint8_t>> now = files.readPrivate(file);
        Result<platform::Bitmap> picture =
            now ? media::decodeJpgForSide(*now, side) : Result<platform::Bitmap>(fail(now.error()));
        // The sprite was made with the size found in the header. If the file was replaced since by
        // one of another size, the picture no longer fits that rectangle and nothing is shown.
        if (picture && picture->width == shown.width && picture->height == shown.height) return std::move(*picture);
        platform::log("icon of \"" + name +
                      "\" shows nothing: " + (picture ? std::string("its file changed size") : picture.error()));
        return std::nullopt;
      });
  icons_.emplace(name, icon);
  return icon;
}

Status PNGUploader::writeIcon(const std::string& name, std::span<const std::uint8_t> jpg) {
  // A record that cannot be read stops the write, because the stamp would then not tell which look
  // the icon shows.
  Result<std::optional<std::string>> record = ManejadorDatos::Instance().storedCharacterDocument(name);
  if (!record) return fail(record.error());
  // Without a record (deleted meanwhile) the stamp fits no record to come.
  return engine()->services().files().writePrivate(media::iconFileName(name),
                                                   media::stampedJpg(jpg, media::recordDigest(record->value_or(""))));
}

// Reads just the first kStampBytes of the file, which keeps the check cheap for a long list at
// start.
void PNGUploader::removeStaleIcon(const std::string& name) {
  const std::filesystem::path file = engine()->services().files().privateFolder() / media::iconFileName(name);
  std::array<std::uint8_t, media::kStampBytes> start{};
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  in.read(reinterpret_cast<char*>(start.data()), start.size());
  // Only the bytes really read are passed on, as a file may be shorter than the stamp.
  const std::optional<std::string> stamp =
      media::jpgStamp(std::span(start.data(), static_cast<std::size_t>(in.gcount())));
  // An icon without a stamp cannot be compared and is left in place.
  if (!stamp) return;
  Result<std::optional<std::string>> record = ManejadorDatos::Instance().storedCharacterDocument(name);
  // Kept when the record cannot be read or its digest equals the stamp. Removed when the digest
  // differs or when no record is stored at all.
  if (!record || (*record && media::recordDigest(**record) == *stamp)) return;
  const Status removed = engine()->services().files().removePrivate(media::iconFileName(name));
  platform::log("icon of \"" + name + "\" shows another look than its record" +
                (removed ? ": removed, made again when the character is next opened" : ": " + removed.error()));
}

void PNGUploader::remakeMissingIcon(const std::string& name) {
  const std::filesystem::path file = engine()->services().files().privateFolder() / media::iconFileName(name);
  std::error_code error;
  // An error while looking also ends here: the icon is made again only when it is known to be
  // absent.
  if (std::filesystem::exists(file, error) || error) return;
  engine()->startRoutine(object().handle(), remakeIcon(name));
}

// The name is taken by value, since the routine resumes after remakeMissingIcon has returned.
platform::Routine PNGUploader::remakeIcon(std::string name) {
  // Once the opened figure is drawn, its look is the record's.
  co_await platform::waitFrameDrawn();
  const SceneObject* figure = editor::findShown(*engine(), "personaje");
  Result<std::vector<std::uint8_t>> jpg = figure ? media::figureIconJpg(*figure) : fail("no figure is shown");
  // Both failures, no JPG or no write, end in the same log line and leave the cached sprite as it
  // was.
  const Status written = jpg ? writeIcon(name, *jpg) : Status(fail(jpg.error()));
  if (!written) {
    platform::log("the icon of \"" + name + "\" could not be made again: " + written.error());
    co_return;
  }
  // Drops the placeholder that may be cached, so the next colocarIcono reads the new file, and
  // marks the name against an older warmed picture.
  icons_.erase(name);
  takenSinceWarming_.insert(name);
  platform::log("icon of \"" + name + "\" made again from its figure");
}

Status PNGUploader::removeIcon(const std::string& nombre) {
  // The cached sprite goes even if removing the file fails, so the next request reads what is
  // really on the disk.
  icons_.erase(nombre);
  return engine()->services().files().removePrivate(media::iconFileName(nombre));
}

// Serves the warmer's pictures and the failures of colocarIcono alike; it does not store the
// sprite, which is left to the caller.
platform::SpritePtr PNGUploader::iconSprite(const std::string& name, Result<platform::Bitmap> picture) const {
  if (picture) return platform::Sprite::fromBitmap("icon " + name, *picture);
  // A missing or damaged icon shows the camera: the entry stays usable.
  platform::log("icon of \"" + name + "\" shows a placeholder: " + picture.error());
  return catalogue::Sprites::of(*engine()).single(catalogue::icon::kCamera);
}

}  // namespace quilmera

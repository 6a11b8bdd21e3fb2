// Picking, writing and reading the imported background.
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

constexpr const char* kPictureName = "LoadedFondo";
// In the private data folder; one file, replaced by each import.
constexpr const char* kPictureFile = "LoadedFondo.JPG";

platform::Image* backgroundImage(ControlJuego& juego) {
  return editor::imageOf(editor::findShown(*juego.engine(), "fondo"));
}

ControlFondo* controlFondo(ControlJuego& juego) {
  const platform::ObjectHandle& control = juego.backgroundControl();
  return control ? control->get<ControlFondo>() : nullptr;
}

}  // namespace

void BackgroundImport::PickImage(int maxSize) {
  platform::ObjectHandle owner = controller().object().handle();
  controller().engine()->services().picker().request(
      {platform::tr("Select a PNG image"), "image/png"},
      [owner, maxSize](const std::optional<std::filesystem::path>& path) {
        platform::log("Image path: " + (path ? path->string() : std::string()));
        auto* juego = owner ? owner->get<ControlJuego>() : nullptr;
        if (!path || juego == nullptr) return;
        juego->part<BackgroundImport>().importPicture(*path, maxSize);
      });
}

void BackgroundImport::importPicture(const std::filesystem::path& path, int maxSize) {
  ControlJuego& juego = controller();
  Result<platform::Bitmap> loaded = platform::loadPictureFitting(path, maxSize);
  if (!loaded) {
    platform::log("Couldn't load texture from " + path.string());
    platform::log("  " + loaded.error());
    juego.mostrarFallo(platform::tr("This file is not a picture Quilmera can read: {}.", {loaded.error()}));
    return;
  }
  platform::SpritePtr picture = platform::Sprite::fromBitmap(kPictureName, *loaded);
  if (auto* image = backgroundImage(juego)) image->setSprite(picture);
  if (Status written = guardarFondoPersonaje(); !written) {
    platform::log("the imported background could not be kept: " + written.error());
    juego.mostrarFallo(
        platform::tr("The picture shows, but it could not be kept for the next start: {}.", {written.error()}));
    return;
  }
  juego.guardarFondo(kPictureName);
  if (auto* label = editor::findShown(*juego.engine(), "TestText"))
    if (auto* text = label->get<platform::Label>()) text->setText("si se guardo¨?");
}

Status BackgroundImport::guardarFondoPersonaje() {
  platform::Image* image = backgroundImage(controller());
  if (image == nullptr || !image->sprite()) return fail("no background picture is shown");
  const std::vector<std::uint8_t> jpg = platform::encodeJpg(duplicateTexture(*image->sprite()), 75);
  if (jpg.empty()) return fail("the picture could not be encoded");
  return controller().engine()->services().files().writePrivate(kPictureFile, jpg);
}

platform::SpritePtr BackgroundImport::cargarFondoPersonaje() {
  Result<std::vector<std::uint8_t>> bytes = controller().engine()->services().files().readPrivate(kPictureFile);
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
  if (fondo.find(kPictureName) == std::string::npos) {
    control->ponerFondo(fondo);
  } else if (platform::SpritePtr picture = cargarFondoPersonaje()) {
    control->ponerFondo(picture);
  }
}

platform::Bitmap BackgroundImport::duplicateTexture(const platform::Sprite& picture) { return picture.toBitmap(); }

}  // namespace quilmera::scene

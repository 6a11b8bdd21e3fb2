// PNGUploader's scene fields and bindable methods.
#include "media/register_behaviours.h"

#include "editor/control_juego.h"
#include "media/character_export.h"
#include "media/png_uploader.h"

namespace quilmera::media {

// The strings are the names scene data binds to, so each must keep its spelling even if the member
// behind it is renamed. The uploader's hook holds life by reference, so life must outlive every
// creation made through the registry. The ControlJuego methods really belong to its
// CharacterExport part: each entry pairs the accessor that reaches the part with the method to
// call on it, and the hook asks for the part at creation.
void registerBehaviours(platform::BehaviourRegistry& registry, editor::LifeSwitch& life) {
  registry.add<PNGUploader>("PNGUploader")
      .field("botones", &PNGUploader::botones)
      .field("principal", &PNGUploader::principal)
      .field("infoGuardado", &PNGUploader::infoGuardado)
      .field("objetosItems", &PNGUploader::objetosItems)
      .field("textomostrar", &PNGUploader::textomostrar)
      .field("textomostrarPersonaje", &PNGUploader::textomostrarPersonaje)
      .field("listIconSize", &PNGUploader::listIconSize)
      .method("enviarImagen", &PNGUploader::enviarImagen)
      .method("metodoPngUpload", &PNGUploader::metodoPngUpload)
      .method("cerrarInfoGuardado", &PNGUploader::cerrarInfoGuardado)
      .whenCreated([&life](PNGUploader& u) { u.setLifeSwitch(&life); });
  // The exports answer the menu's words, so the part is made with the controller.
  registry.add<ControlJuego>("ControlJuego")
      .method("exportarPng", &ControlJuego::part<CharacterExport>, &CharacterExport::exportarPng)
      .method("cerrarExportar", &ControlJuego::part<CharacterExport>, &CharacterExport::cerrarExportar)
      .method("importarPersonaje", &ControlJuego::part<CharacterExport>, &CharacterExport::importarPersonaje)
      .whenCreated([](ControlJuego& c) { c.part<CharacterExport>(); });
}

}  // namespace quilmera::media

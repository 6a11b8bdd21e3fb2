// PNGUploader's scene fields and bindable methods.
#include "media/register_behaviours.h"

#include "media/png_uploader.h"

namespace quilmera::media {

// The strings are the names that scene data and bindings use, separate from the C++ members they
// point to. A member renamed in C++ must keep its string here, or existing scenes no longer find
// it.
void registerBehaviours(platform::BehaviourRegistry& registry) {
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
      .method("cerrarInfoGuardado", &PNGUploader::cerrarInfoGuardado);
}

}  // namespace quilmera::media

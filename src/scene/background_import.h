// The background picture imported from the gallery: picking it, showing it,
// writing it to "LoadedFondo.JPG" in the private data folder, and reading it
// back when the scene is restored. A picked file that cannot be read changes
// nothing: not the shown background, not the stored name, not the file.
// A part of ControlJuego (the gallery's import option calls PickImage).
#pragma once

#include <filesystem>
#include <string>

#include "editor/control_juego.h"
#include "editor/controller_parts.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/sprite.h"
#include "platform/system/result.h"

namespace quilmera::scene {

class BackgroundImport : public ControllerPart {
 public:
  // Asks the gallery for one picture; its answer imports it with `maxSize`
  // as the largest side.
  void PickImage(int maxSize);
  // Imports the picture at `path` (the gallery's answer).
  void importPicture(const std::filesystem::path& path, int maxSize);
  // Writes the picture now shown as the background to its file.
  Status guardarFondoPersonaje();
  // The imported picture read from its file; null (with a log line) when it cannot be.
  platform::SpritePtr cargarFondoPersonaje();
  // Shows the background stored under `fondo`: the imported picture when the
  // name holds "LoadedFondo" (the shown one stays when its file is
  // unreadable), else the packaged background of that name.
  void mostrarFondo(const std::string& fondo);
  // A copy of a picture's pixels that the app may read and encode.
  static platform::Bitmap duplicateTexture(const platform::Sprite& picture);
};

}  // namespace quilmera::scene

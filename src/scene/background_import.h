// The background picture imported from the gallery: picking it, reading it
// off the interface thread, showing it, writing it to "LoadedFondo.JPG" in
// the private data folder, and reading it back when the scene is restored.
// A picked file that cannot be read changes nothing: not the shown
// background, not the stored name, not the file. While a picture is being
// read the interface goes on; after a moment the message panel says so and
// its close button stops the import, and a reading that takes too long is
// given up, saying so. A part of ControlJuego (the gallery's import option
// calls PickImage).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/control_juego.h"
#include "editor/controller_parts.h"
#include "platform/engine/core/deferred_calls.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/system/result.h"

namespace quilmera::scene {

// App seconds before the panel says a picture is being read, and before a
// reading is given up.
inline constexpr double kReadingShownAfterSeconds = 0.5;
inline constexpr double kReadingTimeLimitSeconds = 30.0;

class BackgroundImport : public ControllerPart {
 public:
  // Asks the gallery for one picture; its answer imports it with `maxSize`
  // as the largest side.
  void PickImage(int maxSize);
  // Starts importing the picture at `path` (the gallery's answer); a newer
  // answer replaces a reading still under way.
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

 private:
  void pictureRead(std::uint64_t reading, const std::filesystem::path& path, Result<platform::Bitmap> loaded);
  void showPicture(const platform::Bitmap& loaded);
  void showReading(std::uint64_t reading);
  void giveUp(std::uint64_t reading);
  void cancel();
  // The reading under way ends: its panel and its calls go.
  void endReading();

  std::uint64_t readings_ = 0;  // counts the readings started
  std::uint64_t reading_ = 0;   // the one under way, 0 when none
  std::optional<platform::CallId> shownCall_, limitCall_;
  std::optional<platform::HandlerId> cancelHandler_;  // on the message panel's close button
};

}  // namespace quilmera::scene

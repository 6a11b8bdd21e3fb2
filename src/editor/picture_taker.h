// What the editor asks of the picture taker on its scene (PNGUploader, in the
// pictures module built on the editor): icons, gallery captures, shares, and
// the icons read back for the gallery list. The editor finds it as a
// component of its `uploader` object.
#pragma once

#include <string>

#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/system/result.h"

namespace quilmera::editor {

class PictureTaker {
 public:
  virtual ~PictureTaker() = default;
  // Takes a picture of `tipo` ("icon" or "capture") named `nombre`, 2 seconds from now.
  virtual void capturarImagen(const std::string& tipo, const std::string& nombre) = 0;
  // Takes a picture at once and hands it to the share sheet.
  virtual void enviarImagen() = 0;
  // The saved character's icon as a picture (a placeholder when it cannot be read).
  virtual platform::SpritePtr colocarIcono(const std::string& nombre) = 0;
  // Removes the saved character's icon file (a deleted character's).
  virtual Status removeIcon(const std::string& nombre) = 0;
  // A saved character just opened whose icon is missing (never taken, or
  // removed as stale) gets it made again from its figure once drawn.
  virtual void remakeMissingIcon(const std::string& nombre) = 0;
  // Takes the handler that enters the scene mode after an icon off the close button.
  virtual void removeSavedHandler(platform::Button& closeButton) = 0;
};

}  // namespace quilmera::editor

// PNGUploader: turns what is on the screen into JPG pictures. One routine
// waits for the frame to be drawn, reads the character square (an icon,
// written to the private folder under the character's encoded name) or the
// upper band (a capture, saved to the gallery album "Quilmera"; or a share,
// written as "sendFile.JPG" and handed to the share sheet), then tells the
// user on the info panel. It also reads icons back for the gallery list,
// decoded at the size they are shown when their entry first shows (the
// list's first entries ahead, at start) and kept until the character's icon
// is taken again.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "editor/life_switch.h"
#include "editor/picture_taker.h"
#include "media/icon_warmer.h"
#include "platform/engine/core/background_job.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/click_binding.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/system/result.h"

namespace quilmera {

class PNGUploader : public platform::BehaviourOf<PNGUploader>, public editor::PictureTaker {
 public:
  using ObjectHandle = platform::ObjectHandle;

  // --- scene references
  ObjectHandle botones;                // hidden while a picture is taken
  ObjectHandle principal;              // hidden while a picture is taken
  ObjectHandle infoGuardado;           // the info panel shown when it is done
  ObjectHandle objetosItems;           // shown while an icon or capture is taken
  ObjectHandle textomostrar;           // label: wait and done text of captures and shares
  ObjectHandle textomostrarPersonaje;  // label: wait text of icons
  // The side, in reference units, at which the gallery list shows icons.
  int listIconSize = 250;

  // --- the picture under way
  std::string tipo;
  std::string nombre;
  std::string nombreArchivo;

  // The figures' idle life, held still while a picture is taken.
  void setLifeSwitch(editor::LifeSwitch* life) { life_ = life; }
  // Starts decoding the saved characters' icons in the background.
  void start() override;
  void onDestroy() override;

  void capturarImagen(const std::string& tipo, const std::string& nombre) override;
  void enviarImagen() override;
  void metodoPngUpload();
  platform::Routine UploadPNG(std::string tipo);
  void administrarAnimaciones(bool si);
  void cerrarInfoGuardado();
  platform::SpritePtr colocarIcono(const std::string& nombre) override;
  Status removeIcon(const std::string& nombre) override;
  void remakeMissingIcon(const std::string& nombre) override;
  void removeSavedHandler(platform::Button& closeButton) override;

 private:
  // An icon is written stamped with the digest of its stored record.
  Status writeIcon(const std::string& name, std::span<const std::uint8_t> jpg);
  // An icon whose stamp is not its record's is removed, with a log line.
  void removeStaleIcon(const std::string& name);
  platform::Routine remakeIcon(std::string name);
  // Stores, saves or writes the share's JPG; the message to show when that failed.
  Status deliver(const std::string& kind, const std::vector<std::uint8_t>& jpg);
  // The share's picture, handed to the share sheet on a worker; its answer
  // lands in share_.outcome.
  std::filesystem::path sharedFile() const;
  void handToShareSheet();
  void showResult(const std::string& kind, const Status& delivered, const Status& shared);
  // The info panel's close button now runs action1 alone; the handlers it
  // had are kept to be given back when action1 is taken off.
  void giveSavedHandler(platform::Button& closeButton);
  int iconSideInPixels() const;
  platform::SpritePtr iconSprite(const std::string& name, Result<platform::Bitmap> picture) const;
  void holdLife(bool hold);

  // action1 on the close button, and the bindings it replaced.
  std::optional<platform::HandlerId> action1_;
  std::vector<platform::ClickBinding> replacedBindings_;
  // Decoded icons by character name.
  std::map<std::string, platform::SpritePtr> icons_;
  media::IconWarmer warmer_;
  // The share's hand-off to the desktop; a copy of the behaviour starts without one.
  struct ShareHandOff {
    ShareHandOff() = default;
    ShareHandOff(const ShareHandOff&) {}
    ShareHandOff& operator=(const ShareHandOff&) = delete;
    platform::BackgroundJob job;
    std::optional<Status> outcome;
  };
  ShareHandOff share_;
  // Icons taken since the warming started: its older pictures of them are dropped.
  std::set<std::string> takenSinceWarming_;
  editor::LifeSwitch* life_ = nullptr;
  bool holdingLife_ = false;
};

}  // namespace quilmera

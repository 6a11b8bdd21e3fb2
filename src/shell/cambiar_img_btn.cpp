// The sound toggle's swap of picture and mute.
#include "shell/cambiar_img_btn.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/resources/resource_store.h"
#include "platform/services/services.h"
#include "shell/sound_settings.h"

namespace quilmera::shell {

namespace {
constexpr const char* kSoundOnSprite = "botones_24";

// A missing sprite counts as off, so the next press loads `spOn`.
bool showsSoundOn(const platform::SpritePtr& sprite) { return sprite && sprite->name() == kSoundOnSprite; }
}  // namespace

const char* CambiarImgBtn::targetHolder() const { return switchesMusic() ? "introController" : "ControlJuego"; }

// Looked up by name on each call and null when the holder or its sound source is absent; callers
// then leave the sound alone.
platform::SoundSource* CambiarImgBtn::target() const {
  platform::SceneObject* holder = engine()->scenes().find(targetHolder());
  return holder ? holder->get<platform::SoundSource>() : nullptr;
}

bool CambiarImgBtn::switchesMusic() const { return object().name() != "btn_Click"; }

void CambiarImgBtn::start() {
  auto* image = object().get<platform::Image>();
  platform::SoundSource* sound = target();
  // Music stopped from the start menu is off here too.
  const bool off = sound && (switchesMusic() ? !musicOn(*sound) : sound->mute());
  // Only goes from on to off: a picture that already shows off is left as it is.
  if (image && off && showsSoundOn(image->sprite())) image->setSprite(engine()->services().resources().load(spOff));
}

void CambiarImgBtn::CambiarImagen() {
  auto* image = object().get<platform::Image>();
  if (!image) return;
  // The picture holds the toggle's state, so a press still works when the sound source is not
  // found.
  const platform::SpritePtr next = engine()->services().resources().load(showsSoundOn(image->sprite()) ? spOff : spOn);
  // Read from the loaded sprite rather than the path chosen, so the mute, the picture and the kept
  // choice agree.
  const bool on = showsSoundOn(next);
  if (platform::SoundSource* sound = target()) {
    sound->setMute(!on);
    // Switched on, music the start menu stopped plays again.
    if (on && switchesMusic() && !sound->isPlaying()) sound->play();
  }
  image->setSprite(next);
  // Kept even when no sound source was found to mute.
  keepMuted(*engine(), targetHolder(), !on);
}

}  // namespace quilmera::shell

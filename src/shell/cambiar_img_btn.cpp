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

bool showsSoundOn(const platform::SpritePtr& sprite) { return sprite && sprite->name() == kSoundOnSprite; }
}  // namespace

const char* CambiarImgBtn::targetHolder() const {
  return object().name() == "btn_Click" ? "ControlJuego" : "introController";
}

platform::SoundSource* CambiarImgBtn::target() const {
  platform::SceneObject* holder = engine()->scenes().find(targetHolder());
  return holder ? holder->get<platform::SoundSource>() : nullptr;
}

void CambiarImgBtn::start() {
  auto* image = object().get<platform::Image>();
  platform::SoundSource* sound = target();
  if (image && sound && sound->mute() && showsSoundOn(image->sprite()))
    image->setSprite(engine()->services().resources().load(spOff));
}

void CambiarImgBtn::CambiarImagen() {
  auto* image = object().get<platform::Image>();
  if (!image) return;
  const platform::SpritePtr next = engine()->services().resources().load(showsSoundOn(image->sprite()) ? spOff : spOn);
  if (platform::SoundSource* sound = target()) sound->setMute(!showsSoundOn(next));
  image->setSprite(next);
  keepMuted(*engine(), targetHolder(), !showsSoundOn(next));
}

}  // namespace quilmera::shell

// The main menu's handlers.
#include "shell/start_script.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/resources/resource_store.h"
#include "platform/services/services.h"
#include "platform/system/translations.h"
#include "shell/intro_script.h"
#include "shell/sound_settings.h"

namespace quilmera::shell {

namespace {

constexpr const char* kSoundOnIcon = "Sprites/iconos/sound_on";
constexpr const char* kSoundOffIcon = "Sprites/iconos/sound_off";

platform::SoundSource* music() { return introScript::Instance ? introScript::Instance->ad() : nullptr; }

}  // namespace

void StartScript::start() {
  if (introScript::Instance && !introScript::Instance->fjoin)
    if (platform::SceneObject* logo = engine()->scenes().find("LogoPanel")) logo->setActive(false);
  // Back from the editor with the music stopped, the entry offers to start it.
  const platform::SoundSource* ad = music();
  showSoundAction(ad && musicOn(*ad));
}

void StartScript::showSoundAction(bool on) {
  // The entry sits in the menu panel, which is often hidden: search below it.
  platform::SceneObject* entry = panelMenu.get() ? panelMenu->findDescendant("btnSonido") : nullptr;
  platform::SceneObject* text = entry ? entry->findDescendant("TextS") : nullptr;
  if (auto* label = text ? text->get<platform::Label>() : nullptr)
    label->setTranslatedText(on ? "SOUND OFF" : "SOUND ON");
  // Its icon shows the music's state, as the Settings switch does.
  platform::SceneObject* icon = entry ? entry->findChild("Icon") : nullptr;
  if (auto* image = icon ? icon->get<platform::Image>() : nullptr)
    image->setSprite(engine()->services().resources().load(on ? kSoundOnIcon : kSoundOffIcon));
}

void StartScript::showMenu() {
  if (platform::SceneObject* menu = panelMenu.get()) menu->setActive(!menu->activeSelf());
}

void StartScript::exitApp() { engine()->quit(); }

void StartScript::musicControl() {
  platform::SoundSource* ad = music();
  const bool wasOn = ad && musicOn(*ad);
  if (ad && wasOn) {
    ad->stop();
  } else if (ad) {
    // Music muted in Settings is switched on here as well, and stays so.
    if (ad->mute()) {
      ad->setMute(false);
      keepMuted(*engine(), "introController", false);
    }
    if (!ad->isPlaying()) ad->play();
  }
  showSoundAction(!wasOn);
  if (platform::SceneObject* menu = panelMenu.get()) menu->setActive(false);
}

void StartScript::play() {
  if (platform::SceneObject* l = loader.get()) l->setActive(true);
}

}  // namespace quilmera::shell

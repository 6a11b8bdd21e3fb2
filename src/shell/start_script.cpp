// The main menu's handlers.
#include "shell/start_script.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/label.h"
#include "shell/intro_script.h"

namespace quilmera::shell {

namespace {

platform::SoundSource* music() { return introScript::Instance ? introScript::Instance->ad() : nullptr; }

}  // namespace

void StartScript::start() {
  if (introScript::Instance && !introScript::Instance->fjoin)
    if (platform::SceneObject* logo = engine()->scenes().find("LogoPanel")) logo->setActive(false);
  // Back from the editor with the music stopped, the entry offers to start it.
  const platform::SoundSource* ad = music();
  showSoundAction(ad && ad->isPlaying());
}

void StartScript::showSoundAction(bool musicPlaying) {
  // The label sits in the menu panel, which is often hidden: search below it.
  platform::SceneObject* text = panelMenu.get() ? panelMenu->findDescendant("TextS") : nullptr;
  if (auto* label = text ? text->get<platform::Label>() : nullptr)
    label->setText(musicPlaying ? "SOUND OFF" : "SOUND ON");
}

void StartScript::showMenu() {
  if (platform::SceneObject* menu = panelMenu.get()) menu->setActive(!menu->activeSelf());
}

void StartScript::exitApp() { engine()->quit(); }

void StartScript::musicControl() {
  platform::SoundSource* ad = music();
  const bool wasPlaying = ad && ad->isPlaying();
  if (ad) wasPlaying ? ad->stop() : ad->play();
  showSoundAction(!wasPlaying);
  if (platform::SceneObject* menu = panelMenu.get()) menu->setActive(false);
}

void StartScript::play() {
  if (platform::SceneObject* l = loader.get()) l->setActive(true);
}

}  // namespace quilmera::shell

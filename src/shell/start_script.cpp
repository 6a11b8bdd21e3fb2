// The main menu's handlers.
#include "shell/start_script.h"

#include "platform/engine/engine.h"
#include "platform/engine/label.h"
#include "platform/engine/sound_source.h"
#include "shell/intro_script.h"

namespace quilmera::shell {

void StartScript::start() {
  if (introScript::Instance && !introScript::Instance->fjoin)
    if (platform::SceneObject* logo = engine()->scenes().find("LogoPanel")) logo->setActive(false);
}

void StartScript::showMenu() {
  if (platform::SceneObject* menu = panelMenu.get()) menu->setActive(!menu->activeSelf());
}

void StartScript::exitApp() { engine()->quit(); }

void StartScript::musicControl() {
  platform::SoundSource* music = introScript::Instance ? introScript::Instance->ad() : nullptr;
  platform::Label* label = nullptr;
  if (platform::SceneObject* text = engine()->scenes().find("TextS")) label = text->get<platform::Label>();
  if (music && music->isPlaying()) {
    music->stop();
    if (label) label->setText("SOUND ON");
  } else {
    if (music) music->play();
    if (label) label->setText("SOUND OFF");
  }
  if (platform::SceneObject* menu = panelMenu.get()) menu->setActive(false);
}

void StartScript::play() {
  if (platform::SceneObject* l = loader.get()) l->setActive(true);
}

}  // namespace quilmera::shell

// Every shell behaviour class under its scene-file name.
#include "shell/register_behaviours.h"

#include "shell/cambiar_img_btn.h"
#include "shell/destroy_animation.h"
#include "shell/intro_script.h"
#include "shell/language_choice.h"
#include "shell/loading.h"
#include "shell/manejador_url.h"
#include "shell/sound_settings.h"
#include "shell/start_script.h"
#include "shell/tap_animation.h"

namespace quilmera::shell {

// Ties each behaviour class to a string name and chains onto that entry the fields and methods to
// be reached by name, given as pointers to public members. The strings are independent of the C++
// identifiers: renaming a member here leaves its string unchanged, and the compiler cannot notice
// a misspelt one.
void registerBehaviours(platform::BehaviourRegistry& registry) {
  registry.add<introScript>("introScript")
      .method("endAnimation", &introScript::endAnimation)
      .method("closeApp", &introScript::closeApp);
  // The two fields are object handles that the handlers test before use, so with an empty
  // `loader`, play() does nothing. start() needs no entry as it overrides a virtual, and
  // showSoundAction() is private, called from start() and musicControl().
  registry.add<StartScript>("StartScript")
      .field("panelMenu", &StartScript::panelMenu)
      .field("loader", &StartScript::loader)
      .method("showMenu", &StartScript::showMenu)
      .method("exitApp", &StartScript::exitApp)
      .method("musicControl", &StartScript::musicControl)
      .method("play", &StartScript::play);
  registry.add<Loading>("Loading")
      .field("sceneToLoad", &Loading::sceneToLoad)
      .field("percentText", &Loading::percentText)
      .field("progressImage", &Loading::progressImage);
  registry.add<ManejadorURL>("ManejadorURL")
      .field("policyUrl", &ManejadorURL::policyUrl)
      .field("storeUrl", &ManejadorURL::storeUrl)
      .field("socialUrl", &ManejadorURL::socialUrl)
      .method("openPolicy", &ManejadorURL::openPolicy)
      .method("openStore", &ManejadorURL::openStore)
      .method("openGamePlaystore", &ManejadorURL::openGamePlaystore)
      .method("openfbpage", &ManejadorURL::openfbpage);
  registry.add<CambiarImgBtn>("CambiarImgBtn")
      .field("spOn", &CambiarImgBtn::spOn)
      .field("spOff", &CambiarImgBtn::spOff)
      .method("CambiarImagen", &CambiarImgBtn::CambiarImagen);
  // Needs no fields or methods: its work is in start(), which finds the sounds by object name.
  registry.add<SoundSettings>("SoundSettings");
  registry.add<LanguageChoice>("LanguageChoice")
      .field("list", &LanguageChoice::list)
      .field("chosen", &LanguageChoice::chosen)
      .method("openList", &LanguageChoice::openList)
      .method("closeList", &LanguageChoice::closeList)
      .method("choose", &LanguageChoice::choose);
  // Works from update() alone and looks up the animator on its own object.
  registry.add<TapAnimation>("TapAnimation");
  registry.add<DestroyAnimation>("DestroyAnimation").field("state", &DestroyAnimation::state);
}

}  // namespace quilmera::shell

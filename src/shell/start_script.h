// StartScript: the main menu of the start scene. It hides the logo at once
// when the run has shown it already, opens and closes the menu panel, starts
// the loader, quits, and turns the background music off and on.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::shell {

class StartScript : public platform::BehaviourOf<StartScript> {
 public:
  platform::ObjectHandle panelMenu;
  // The loader's object; showing it starts the load of the editor.
  platform::ObjectHandle loader;

  void start() override;

  void showMenu();
  void exitApp();
  void musicControl();
  void play();

 private:
  // "TextS" names what the next press does; the entry's icon shows whether
  // the music is on.
  void showSoundAction(bool on);
};

}  // namespace quilmera::shell

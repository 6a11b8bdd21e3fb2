// introScript: the intro controller of the start scene. It owns the
// background music (the sound source on its own object, "introController"),
// survives scene loads with it, shows the logo once per run and asks for the
// storage permission on the first visit. A second copy, made when "Start" is
// loaded again, removes itself so the music plays on undisturbed.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/behaviour_registry.h"
#include "platform/system/single_instance.h"

namespace quilmera::platform {
class SoundSource;
}

namespace quilmera::shell {

class introScript : public platform::BehaviourOf<introScript> {
 public:
  // The single intro controller of the run (null before the first one wakes).
  static platform::SingleInstance<introScript> Instance;

  // True from the first controller's creation until the logo has been shown.
  bool fjoin = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // The background music, or null when its object has no sound source.
  platform::SoundSource* ad() const;

  void endAnimation();
  // Leaves the editor for the start scene.
  void closeApp();

 private:
  bool duplicate_ = false;
};

}  // namespace quilmera::shell

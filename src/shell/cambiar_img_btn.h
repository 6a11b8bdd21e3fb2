// CambiarImgBtn: a sound toggle button. Its picture says whether the sound is
// on ("botones_24") or off; pressing it swaps the picture and mutes or unmutes
// the click sounds (when the button is "btn_Click") or the background music,
// and keeps the choice (sound_settings.h).
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"

namespace quilmera::platform {
class SoundSource;
}

namespace quilmera::shell {

class CambiarImgBtn : public platform::BehaviourOf<CambiarImgBtn> {
 public:
  // Sprite paths of the two pictures.
  std::string spOn;
  std::string spOff;

  // Shows the "off" picture when the sound it controls is off already: muted
  // (the music keeps its mute across scenes), or music the start menu stopped.
  void start() override;
  void CambiarImagen();

 private:
  // Whether it switches the music (any button but "btn_Click").
  bool switchesMusic() const;
  // The scene object whose sound it switches.
  const char* targetHolder() const;
  platform::SoundSource* target() const;
};

}  // namespace quilmera::shell

// SoundSettings: the sound switches' choices kept in the preference store,
// so muted music or click sounds stay muted in the next editor and after a
// restart. The behaviour sits on an object of each scene and applies the
// kept choices to the sounds of the loaded scenes when it starts.
#pragma once

#include <string_view>

#include "platform/engine/core/behaviour.h"

namespace quilmera::platform {
class Engine;
class SoundSource;
}  // namespace quilmera::platform

namespace quilmera::shell {

class SoundSettings : public platform::BehaviourOf<SoundSettings> {
 public:
  void start() override;
};

// Whether the background music counts as on: playing and not muted. The start
// menu's entry stops it and Settings mutes it; either way both say "off".
bool musicOn(const platform::SoundSource& music);

// Keeps whether the sound source on the scene object `holder` (the music's
// "introController", the click sounds' "ControlJuego") is muted.
void keepMuted(platform::Engine& engine, std::string_view holder, bool muted);

}  // namespace quilmera::shell

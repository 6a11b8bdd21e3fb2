// The kept sound choices: one stored whole number per sound, 1 for muted.
#include "shell/sound_settings.h"

#include <string>

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/system/log.h"

namespace quilmera::shell {

namespace {

// Carries mute choices between the preference store and the live sounds through one table pairing
// an object's name with its key. start() reads the store and sets the sources, while keepMuted()
// only writes the store, so a caller such as StartScript::musicControl() also mutes or unmutes the
// source itself.
struct KeptSound {
  std::string_view holder;
  std::string_view key;
};
constexpr KeptSound kKeptSounds[] = {{"introController", "music_muted"}, {"ControlJuego", "click_sounds_muted"}};

}  // namespace

void SoundSettings::start() {
  platform::Engine& eng = *engine();
  for (const KeptSound& kept : kKeptSounds) {
    platform::SceneObject* holder = eng.scenes().find(kept.holder);
    auto* sound = holder ? holder->get<platform::SoundSource>() : nullptr;
    if (sound == nullptr) continue;
    // Failure and absence are separate: an error is logged, an empty optional changes nothing. A
    // stored 0 actively unmutes the sound.
    const Result<std::optional<std::int32_t>> muted = eng.services().store().getInt(kept.key);
    // An unreadable choice leaves the sound as the scene sets it.
    if (!muted) platform::log("sound setting \"" + std::string(kept.key) + "\" could not be read: " + muted.error());
    else if (*muted) sound->setMute(**muted != 0);
  }
}

bool musicOn(const platform::SoundSource& music) { return music.isPlaying() && !music.mute(); }

// A holder missing from the table stores nothing and reports nothing.
void keepMuted(platform::Engine& engine, std::string_view holder, bool muted) {
  for (const KeptSound& kept : kKeptSounds)
    if (kept.holder == holder)
      if (Status stored = engine.services().store().setInt(kept.key, muted ? 1 : 0); !stored)
        engine.failures().report("sound setting", stored.error());
}

}  // namespace quilmera::shell

// The sound toggle button: picture swap and which sound it mutes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/audio/audio.h"
#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "shell/cambiar_img_btn.h"
#include "support/test_services.h"

namespace quilmera::shell {
namespace {

using platform::SceneObject;
using platform::SoundSource;

constexpr const char* kOn = "Sprites/botones/botones_24";
constexpr const char* kOff = "Sprites/iconos/sound_off";

class SoundToggle : public ::testing::Test {
 protected:
  SoundToggle() : engine(platform::Engine::headless(540, 960)) {
    engine->setServices(&*services);
    clicks = &sound("ControlJuego");
    music = &sound("introController");
    music->play();  // as the intro controller's music does from the start
  }

  // Puts a SoundSource with a short silent clip, 4410 zero samples at a rate of 44100, on a new
  // root. The tests pass no sound to a button, so the root names set here matter.
  SoundSource& sound(const char* name) {
    SoundSource& s = engine->scenes().createRoot(name).add<SoundSource>();
    s.setClip(platform::AudioClip::fromSamples(name, std::vector<short>(4410), 44100, engine->audio()));
    return s;
  }

  // The image starts on kOn even when spOn names another sprite. A frame runs before the toggle is
  // returned, so a test must mute or stop a sound before calling this to affect the starting
  // picture.
  CambiarImgBtn& button(const char* name, const char* spOn = kOn) {
    SceneObject& o = engine->scenes().createRoot(name);
    o.add<platform::Image>().setSprite(services->resources().load(kOn));
    auto& toggle = o.add<CambiarImgBtn>();
    toggle.spOn = spOn;
    toggle.spOff = kOff;
    engine->runFrame(1.0 / 60);
    return toggle;
  }

  // Sprites are compared by name, the last part of the path: kOff reads as "sound_off".
  static std::string shows(const CambiarImgBtn& b) {
    const auto& sprite = b.object().get<platform::Image>()->sprite();
    return sprite ? sprite->name() : "none";
  }

  // Declared before engine, so it is built first and destroyed last; the constructor gives the
  // engine its address.
  quilmera::testing::TestServices services;
  std::unique_ptr<platform::Engine> engine;
  SoundSource* clicks = nullptr;
  SoundSource* music = nullptr;
};

TEST_F(SoundToggle, ClickButtonMutesTheClicksAndTheOtherTheMusic) {
  CambiarImgBtn& click = button("btn_Click");
  click.CambiarImagen();
  EXPECT_EQ(shows(click), "sound_off");
  EXPECT_TRUE(clicks->mute());
  EXPECT_FALSE(music->mute());
  click.CambiarImagen();
  EXPECT_EQ(shows(click), "botones_24");
  EXPECT_FALSE(clicks->mute());

  // The second press above left the clicks unmuted, so the last check shows that this button does
  // not touch them.
  CambiarImgBtn& musicButton = button("btn_Musica");
  musicButton.CambiarImagen();
  EXPECT_TRUE(music->mute());
  EXPECT_FALSE(clicks->mute());
}

// With an on picture other than kOn, the second press still brings the picture back but leaves the
// mute set.
TEST_F(SoundToggle, UnmutesOnlyWhenTheOnPictureIsTheSoundOnSprite) {
  CambiarImgBtn& click = button("btn_Click", "Sprites/iconos/sound_on");
  click.CambiarImagen();
  click.CambiarImagen();
  EXPECT_EQ(shows(click), "sound_on");
  EXPECT_TRUE(clicks->mute());
}

TEST_F(SoundToggle, StartsShowingOffWhenItsSoundIsMutedAlready) {
  // The music is still playing here, so the mute alone accounts for the off picture.
  music->setMute(true);
  CambiarImgBtn& musicButton = button("btn_Musica");
  EXPECT_EQ(shows(musicButton), "sound_off");
  musicButton.CambiarImagen();
  EXPECT_EQ(shows(musicButton), "botones_24");
  EXPECT_FALSE(music->mute());
}

// Music the start menu stopped is off for Settings too; switched on there it
// plays again.
TEST_F(SoundToggle, StoppedMusicShowsOffAndPlaysWhenSwitchedOn) {
  music->stop();
  CambiarImgBtn& musicButton = button("btn_Musica");
  EXPECT_EQ(shows(musicButton), "sound_off");
  musicButton.CambiarImagen();
  EXPECT_EQ(shows(musicButton), "botones_24");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->mute());
  // The click sounds are never playing between clicks: only their mute counts.
  EXPECT_EQ(shows(button("btn_Click")), "botones_24");
}

}  // namespace
}  // namespace quilmera::shell

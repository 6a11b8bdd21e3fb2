// SoundSource: plays a sound clip (SDL2_mixer). Without an audio device
// (headless) nothing is heard, but isPlaying still holds for the clip's length.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/component.h"

namespace quilmera::platform {

class Audio;
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class SoundSource : public ComponentOf<SoundSource> {
 public:
  ~SoundSource() override;
  SoundSource() = default;
  SoundSource(const SoundSource& o);
  const AudioClipPtr& clip() const { return clip_; }
  void setClip(AudioClipPtr c) { clip_ = std::move(c); }
  void play();
  void stop();
  bool isPlaying() const;
  // App time since play began (0 when not playing): a restart shows as a drop.
  double secondsPlaying() const;
  bool mute() const { return mute_; }
  void setMute(bool on);
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  float volume() const { return volume_; }
  void setVolume(float v);
  // Starts on its own when the object is first shown.
  bool playOnAwake = false;

 private:
  // The sound device of the engine the object is in; null outside any.
  Audio* audio() const;

  AudioClipPtr clip_;
  bool mute_ = false;
  bool loop_ = false;
  float volume_ = 1;
  int channel_ = -1;
  double startedAt_ = -1;    // app unscaled time when play began (-1: not playing)
  bool autoPlayed_ = false;  // playOnAwake has fired
  friend class Audio;
  friend class Engine;
};

}  // namespace quilmera::platform

// Audio: the sound device (SDL2_mixer) or none, and the clips it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/sound_source.h"

struct Mix_Chunk;

namespace quilmera::platform {

class AudioClip {
 public:
  // Loads a WAV/OGG file for `audio` (decoded for its device, if it has one);
  // null when it cannot be read. Works without a device.
  static AudioClipPtr load(const std::string& path, const Audio& audio);
  // A clip from raw 16-bit mono samples (for generated tones in tests).
  static AudioClipPtr fromSamples(std::string name, const std::vector<short>& samples, int rate, const Audio& audio);
  ~AudioClip();
  const std::string& name() const { return name_; }
  double seconds() const { return seconds_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip() = default;
  std::string name_;
  double seconds_ = 0;
  Mix_Chunk* chunk_ = nullptr;
  std::vector<std::uint8_t> pcm_;
};

class Audio {
 public:
  // Opens the device when `withDevice`; a failed open runs silent.
  explicit Audio(bool withDevice);
  ~Audio();
  bool hasDevice() const { return device_; }
  // Current app unscaled time in seconds (set by the engine each frame).
  double now() const { return now_; }
  void setNow(double t) { now_ = t; }

 private:
  bool device_ = false;
  double now_ = 0;
};

}  // namespace quilmera::platform

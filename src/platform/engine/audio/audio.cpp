// Sound through SDL2_mixer; without a device, sources keep time by the clock.
#include "platform/engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/core/engine.h"
#include "platform/system/log.h"

namespace quilmera::platform {

Audio::Audio(bool withDevice) {
  if (!withDevice) return;
  // Either call failing leaves device_ false, and sources then keep time by the clock.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log(std::string("No sound device, running silent: ") + Mix_GetError());
    return;
  }
  // At most 32 sounds are mixed at once; with all channels busy, Mix_PlayChannel returns -1 and
  // that source falls back to the clock.
  Mix_AllocateChannels(32);
  device_ = true;
}

Audio::~Audio() {
  if (device_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// The chunk goes in the body, before the members are destroyed, because a chunk made by
// fromSamples points into pcm_.
AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

AudioClipPtr AudioClip::load(const std::string& path, const Audio& audio) {
  // Decoding needs no device: read the file as WAV to learn its length.
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->name_ = path;
  if (SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // Bytes over frame size over rate: 176400 bytes of 16-bit stereo at 44100 Hz are 176400 / 4 /
    // 44100 = 1 second.
    c->seconds_ = frameBytes > 0 && spec.freq > 0 ? static_cast<double>(len) / frameBytes / spec.freq : 0;
    SDL_FreeWAV(buf);
  }
  if (audio.hasDevice()) {
    c->chunk_ = Mix_LoadWAV(path.c_str());
    // SDL_LoadWAV reads only WAV, so an OGG still has length 0 here. Its length comes from the
    // decoded chunk, which is in the device's format, hence the device's frame size and rate.
    if (c->chunk_ && c->seconds_ == 0) {
      int freq = 0, channels = 0;
      Uint16 fmt = 0;
      Mix_QuerySpec(&freq, &fmt, &channels);
      const int frameBytes = SDL_AUDIO_BITSIZE(fmt) / 8 * channels;
      if (frameBytes > 0 && freq > 0) c->seconds_ = static_cast<double>(c->chunk_->alen) / frameBytes / freq;
    }
  }
  if (c->seconds_ == 0 && !c->chunk_) {
    log("Sound " + path + " could not be read");
    return nullptr;
  }
  return c;
}

AudioClipPtr AudioClip::fromSamples(std::string name, const std::vector<short>& samples, int rate, const Audio& audio) {
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->name_ = std::move(name);
  // The samples are mono, so one sample is one frame: 22050 samples at 44100 Hz last 0.5 seconds.
  c->seconds_ = rate > 0 ? static_cast<double>(samples.size()) / rate : 0;
  if (audio.hasDevice() && !samples.empty()) {
    // Convert to the device format once so the chunk plays as it is.
    int freq = 0, channels = 0;
    Uint16 fmt = 0;
    Mix_QuerySpec(&freq, &fmt, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, fmt, static_cast<Uint8>(channels), freq) >= 0) {
      cvt.len = static_cast<int>(samples.size() * sizeof(short));
      // SDL converts in place and may need more room than the input on the way, so the buffer is
      // len_mult times the input size.
      c->pcm_.resize(static_cast<std::size_t>(cvt.len) * cvt.len_mult);
      std::memcpy(c->pcm_.data(), samples.data(), static_cast<std::size_t>(cvt.len));
      cvt.buf = c->pcm_.data();
      // Mix_QuickLoad_RAW does not copy: the chunk plays straight from pcm_, which must not be
      // resized or replaced while the chunk exists.
      if (SDL_ConvertAudio(&cvt) == 0) c->chunk_ = Mix_QuickLoad_RAW(c->pcm_.data(), static_cast<Uint32>(cvt.len_cvt));
    }
  }
  return c;
}

// Copies the settings but not the channel or start time, so the copy starts out silent and its
// destructor cannot halt the original's channel.
SoundSource::SoundSource(const SoundSource& o)
    : ComponentOf(o), playOnAwake(o.playOnAwake), clip_(o.clip_), mute_(o.mute_), loop_(o.loop_), volume_(o.volume_) {}

SoundSource::~SoundSource() { stop(); }

Audio* SoundSource::audio() const {
  Engine* e = engine();
  return e ? &e->audio() : nullptr;
}

void SoundSource::play() {
  // Stopping first frees the old channel before channel_ is overwritten and makes play() a
  // restart. Without a clip the source simply ends up stopped.
  stop();
  if (!clip_) return;
  Audio* a = audio();
  startedAt_ = a ? a->now() : 0;
  if (a && a->hasDevice() && clip_->chunk()) {
    channel_ = Mix_PlayChannel(-1, clip_->chunk(), loop_ ? -1 : 0);
    // The mixer's range is 0 to MIX_MAX_VOLUME (128), so a volume of 0.5 becomes 64.
    if (channel_ >= 0) Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME));
  }
}

void SoundSource::stop() {
  if (Audio* a = audio(); channel_ >= 0 && a && a->hasDevice()) Mix_HaltChannel(channel_);
  channel_ = -1;
  // -1 marks a stopped source because 0 is a valid start time.
  startedAt_ = -1;
}

// A loop lasts until stop(). Otherwise the mixer decides when there is a channel, and the clock
// when there is none: a 2-second clip started at 10 counts as playing until now reaches 12.
bool SoundSource::isPlaying() const {
  if (startedAt_ < 0 || !clip_) return false;
  if (loop_) return true;
  Audio* a = audio();
  if (channel_ >= 0 && a && a->hasDevice()) return Mix_Playing(channel_) != 0;
  return (a ? a->now() : 0) - startedAt_ < clip_->seconds();
}

// For a looping source this keeps growing past the clip's length; it is not the position within
// the clip.
double SoundSource::secondsPlaying() const {
  if (!isPlaying()) return 0;
  Audio* a = audio();
  return (a ? a->now() : 0) - startedAt_;
}

// Muting only turns the channel down, so the sound runs on and unmuting picks it up further along.
void SoundSource::setMute(bool on) {
  mute_ = on;
  if (Audio* a = audio(); channel_ >= 0 && a && a->hasDevice())
    Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME));
}

void SoundSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // Applies the new volume to a playing channel through setMute, which keeps a muted source at 0.
  setMute(mute_);
}

}  // namespace quilmera::platform

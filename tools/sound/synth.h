// A small deterministic synthesiser: a mono sample buffer, a few voice
// shapes, an attack-decay-sustain-release envelope and note placement that can
// wrap around the end (for seamless loops).
#pragma once

#include <cstdint>
#include <vector>

namespace quilmera::sound {

inline constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, SoftSquare, Bell, Pluck };

struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.2;  // seconds, level
};

struct Note {
  double start;      // seconds
  double length;     // seconds held before the release
  double frequency;  // Hz
  double gain;       // 0..1
  Wave wave = Wave::Sine;
  Envelope envelope{};
  double glide = 0;  // frequency change per second (for blips)
};

class Track {
 public:
  explicit Track(double seconds, bool loop = false);

  void add(const Note& note);
  // White noise burst (for clicks), deterministic.
  void noise(double start, double length, double gain, std::uint32_t seed);
  // Adds a quiet delayed copy of the track onto itself (a soft room).
  void echo(double delaySeconds, double feedback);
  // Scales so the loudest sample reaches `peak` (0..1).
  void normalise(double peak);

  const std::vector<float>& samples() const { return samples_; }

 private:
  void mixAt(std::size_t index, double value);
  std::vector<float> samples_;
  bool loop_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midi(int note);

}  // namespace quilmera::sound

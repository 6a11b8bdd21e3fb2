// Voices, envelopes and mixing of the sound generator.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace quilmera::sound {

Track::Track(double seconds, bool loop) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f), loop_(loop) {}

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 Hz.
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

namespace {

// held is when the release starts. The release fades by a square, so halfway through it a quarter
// of the level remains.
double envelopeAt(const Envelope& e, double t, double held) {
  if (t < e.attack) return t / e.attack;
  double level;
  if (t < e.attack + e.decay) level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
  else level = e.sustain;
  if (t > held) {
    double r = (t - held) / e.release;
    level *= r >= 1 ? 0 : (1 - r) * (1 - r);
  }
  return level;
}

// phase counts cycles, not radians; t only fades the upper partials.
double voice(Wave w, double phase, double t) {
  double s = std::sin(2 * M_PI * phase);
  switch (w) {
    case Wave::Sine: return s;
    case Wave::Triangle: {
      double p = phase - std::floor(phase);
      return 4 * std::abs(p - 0.5) - 1;
    }
    case Wave::SoftSquare: return std::tanh(3 * s) * 0.7;
    case Wave::Bell:  // inharmonic partials that fade faster than the root
      return s + 0.45 * std::exp(-t * 6) * std::sin(2 * M_PI * phase * 2.76) +
             0.25 * std::exp(-t * 9) * std::sin(2 * M_PI * phase * 5.4);
    case Wave::Pluck: return s * 0.8 + 0.3 * std::exp(-t * 12) * std::sin(2 * M_PI * phase * 2);
  }
  return s;
}

}  // namespace

// Adds to what is there, so voices overlap. Past the end, a loop wraps round to its start and
// other tracks drop the sample.
void Track::mixAt(std::size_t index, double value) {
  if (index >= samples_.size()) {
    if (!loop_) return;
    index %= samples_.size();
  }
  samples_[index] += static_cast<float>(value);
}

void Track::add(const Note& n) {
  double total = n.length + n.envelope.release;
  auto first = static_cast<std::size_t>(n.start * kRate);
  auto count = static_cast<std::size_t>(total * kRate);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = std::max(20.0, n.frequency + n.glide * t);
    // Summing the frequency step by step keeps the wave continuous while a glide changes the
    // pitch.
    phase += f / kRate;
    mixAt(first + i, n.gain * envelopeAt(n.envelope, t, n.length) * voice(n.wave, phase, t));
  }
}

void Track::noise(double start, double length, double gain, std::uint32_t seed) {
  auto first = static_cast<std::size_t>(start * kRate);
  auto count = static_cast<std::size_t>(length * kRate);
  double low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The noise depends only on the seed, so each build makes the same sound.
    seed = seed * 1664525u + 1013904223u;
    double white = (seed >> 8) / 8388608.0 - 1.0;
    low += 0.35 * (white - low);  // soften the hiss
    double fade = 1.0 - static_cast<double>(i) / count;
    mixAt(first + i, gain * low * fade * fade);
  }
}

void Track::echo(double delaySeconds, double feedback) {
  auto d = static_cast<std::size_t>(delaySeconds * kRate);
  // The copy keeps echoes from echoing again. A feedback of 0.3 gives repeats at 0.3, 0.09 and
  // 0.027.
  std::vector<float> dry = samples_;
  for (int pass = 1; pass <= 3; ++pass) {
    double g = std::pow(feedback, pass);
    for (std::size_t i = 0; i < dry.size(); ++i) mixAt(i + d * pass, dry[i] * g);
  }
}

void Track::normalise(double peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Silence stays as it is, which avoids dividing by zero. Call this last, since later mixing
  // could exceed the peak.
  if (loudest <= 0) return;
  float k = static_cast<float>(peak / loudest);
  for (float& s : samples_) s *= k;
}

}  // namespace quilmera::sound

// Build-time sound generator: the interface click, the prize jingle and the
// background music loop, written as WAV files into the folder given.
#include "synth.h"
#include "wav_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace quilmera::sound {
namespace {

// A soft, short "tock": a falling sine blip over a breath of noise.
Track click() {
  Track t(0.09);
  t.add({0, 0.012, 1500, 0.8, Wave::Sine, {0.001, 0.02, 0.2, 0.04}, -9000});
  t.add({0, 0.01, 760, 0.4, Wave::Triangle, {0.001, 0.02, 0.1, 0.03}});
  t.noise(0, 0.012, 0.25, 7);
  t.normalise(0.7);
  return t;
}

// A rising bell arpeggio with a sparkle on top.
Track prize() {
  Track t(1.8);
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) t.add({i * 0.085, 0.12, midi(notes[i]), 0.5, Wave::Bell, {0.004, 0.25, 0.35, 0.6}});
  for (int i = 0; i < 3; ++i)
    t.add({0.45 + i * 0.07, 0.05, midi(96 + i * 3), 0.18, Wave::Sine, {0.002, 0.1, 0.2, 0.3}});
  t.add({0.42, 0.6, midi(60), 0.3, Wave::Triangle, {0.01, 0.3, 0.5, 0.5}});
  t.echo(0.16, 0.3);
  t.normalise(0.8);
  return t;
}

// Sixteen bars at 92 beats a minute in C major (I vi IV V twice, then
// IV V iii vi and IV V I I), music-box melody over soft pads and a pluck bass.
// Tails wrap into the start so the loop has no seam.
Track music() {
  const double beat = 60.0 / 92.0;
  const int bars = 16;
  Track t(bars * 4 * beat, true);
  const int chords[16][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {57, 60, 64},
                             {53, 57, 60}, {55, 59, 62}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64},
                             {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {60, 64, 67}};
  // Melody: (beat offset within the bar, midi, beats long); 4 phrases of 4 bars.
  struct M {
    double at;
    int note;
    double len;
  };
  const M phrase[4][8] = {
      {{0, 76, 1}, {1, 79, 1}, {2, 81, 1.5}, {3.5, 79, 0.5}, {4, 76, 2}, {6, 72, 2}, {8, 77, 1}, {9, 76, 1}},
      {{0, 74, 1}, {1, 76, 1}, {2, 77, 1}, {3, 79, 1}, {4, 81, 1.5}, {5.5, 79, 0.5}, {6, 76, 2}, {8, 74, 2}},
      {{0, 72, 1}, {1, 74, 1}, {2, 76, 2}, {4, 79, 1}, {5, 77, 1}, {6, 76, 1}, {7, 74, 1}, {8, 72, 2}},
      {{0, 81, 1}, {1, 79, 1}, {2, 77, 1}, {3, 76, 1}, {4, 74, 2}, {6, 79, 2}, {8, 72, 3}, {11, 67, 1}}};
  for (int bar = 0; bar < bars; ++bar) {
    double at = bar * 4 * beat;
    for (int v = 0; v < 3; ++v)
      t.add({at, 3.6 * beat, midi(chords[bar][v]), 0.09, Wave::Triangle, {0.35, 0.5, 0.7, 0.9}});
    t.add({at, 1.5 * beat, midi(chords[bar][0] - 24), 0.22, Wave::Pluck, {0.005, 0.3, 0.4, 0.3}});
    t.add({at + 2 * beat, 1.5 * beat, midi(chords[bar][2] - 24), 0.16, Wave::Pluck, {0.005, 0.3, 0.4, 0.3}});
  }
  for (int p = 0; p < 4; ++p) {
    double base = p * 16 * beat;
    for (const M& m : phrase[p])
      t.add({base + m.at * beat, m.len * beat * 0.9, midi(m.note), 0.2, Wave::Bell, {0.004, 0.35, 0.35, 0.7}});
  }
  t.echo(beat * 0.75, 0.25);
  t.normalise(0.6);
  return t;
}

}  // namespace
}  // namespace quilmera::sound

int main(int argc, char** argv) {
  using namespace quilmera::sound;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOUND_DIR\n", argv[0]);
    return 2;
  }
  try {
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    writeWav(dir / "click.wav", click().samples(), kRate);
    writeWav(dir / "prize.wav", prize().samples(), kRate);
    writeWav(dir / "music.wav", music().samples(), kRate);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound generation failed: %s\n", e.what());
    return 1;
  }
  return 0;
}

// RIFF/WAVE writer (PCM, mono, 16 bit, little endian).
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace quilmera::sound {
namespace {

// Emits a 44-byte header and then the samples, splitting numbers low byte first so the output
// doesn't depend on the machine's byte order. Sizes are computed from the sample count up front,
// so the header needs no patching afterwards.
void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xff));
  out.put(static_cast<char>(v >> 8));
}

}  // namespace

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 36 more header bytes plus the data.
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate * 2));
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, bytes);
  for (float s : samples) {
    // Without the clamp, 1.2 would scale past the 16-bit range.
    double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))));
  }
  // Stream errors persist, so this also catches a failed open.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace quilmera::sound

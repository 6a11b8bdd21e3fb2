// Writes a mono 16-bit PCM WAV file.
#pragma once

#include <filesystem>
#include <vector>

namespace quilmera::sound {

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

}  // namespace quilmera::sound

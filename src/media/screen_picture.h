// A picture of the drawn screen: the icon square or the upper band read from
// the screen and encoded as JPG at quality 75.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/engine.h"

namespace quilmera::media {

enum class PictureKind { Icon, Band };

// The JPG bytes; empty when the picture could not be encoded.
std::vector<std::uint8_t> screenPictureJpg(platform::Engine& engine, PictureKind kind);

}  // namespace quilmera::media

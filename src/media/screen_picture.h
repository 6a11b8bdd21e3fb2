// A picture of the drawn screen: the icon square or the upper band read from
// the screen and encoded as JPG at quality 75.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/system/result.h"

namespace quilmera::media {

enum class PictureKind { Icon, Band };

// The JPG bytes; empty when the picture could not be encoded.
std::vector<std::uint8_t> screenPictureJpg(platform::Engine& engine, PictureKind kind);

// The icon of a figure drawn off screen from its parts' art, framed as a
// 1080 x 1920 screen frames it, on white: for an icon made again when no
// screen picture of the look can be taken.
Result<std::vector<std::uint8_t>> figureIconJpg(const platform::SceneObject& figure);

}  // namespace quilmera::media

// The window's icon drawn from the app's SVG icon (librsvg on cairo).
#pragma once

#include <filesystem>

#include "platform/engine/render/surface_ptr.h"
#include "platform/system/result.h"

struct SDL_Window;

namespace quilmera::platform {

// `svg` drawn to fill `pixels` × `pixels` (ARGB8888, straight alpha), or why
// it could not be read.
Result<SurfacePtr> drawIcon(const std::filesystem::path& svg, int pixels);

// Gives the window that icon; the window stays as it was when it fails.
Status setWindowIcon(SDL_Window* window, const std::filesystem::path& svg, int pixels = 256);

}  // namespace quilmera::platform

// SurfacePtr: an owned SDL surface, freed with SDL_FreeSurface.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace quilmera::platform {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace quilmera::platform

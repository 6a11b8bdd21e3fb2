// A character's worn parts (the elements construirPersonaje records) as the
// look a share code holds, and back. A part's height is held as whole steps
// from its start (the initial position of the editor's layout); its x and z
// come back at the start. Tints go to 8-bit steps (each channel clamped to
// 0..1, ties to even), as the colour picker makes them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "records/personaje.h"
#include "sharing/share_code.h"

namespace quilmera::sharing {

using StartPositions = std::map<std::string, platform::Vec3>;

// Parts the elements do not mention keep the default look's.
SharedLook sharedLookOf(const std::vector<Elemento>& elementos, const StartPositions& starts);

// One element per part, in the order of sharedCategories(); a part without
// a start is placed at (0, 0, 0), which leaves it where the editor has it.
std::vector<Elemento> elementosOf(const SharedLook& look, const StartPositions& starts);

}  // namespace quilmera::sharing

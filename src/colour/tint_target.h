// The part a colour goes to: the category of the open options panel (the
// shown object tagged "panel", named "PANEL" + category).
#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/geometry.h"

namespace quilmera::colour {

// The open panel's category, or nullopt when no panel is open.
std::optional<std::string> openCategory(platform::Engine& engine);
// The part the category tints: "ojos" tints the pupils when redirectEyes.
std::string tintedPart(const std::string& category, bool redirectEyes);
// Tints the shown part of that name; nothing when it is missing.
void tintPart(platform::Engine& engine, const std::string& part, platform::Colour c);
// Tints the open category's part (tintedPart) and, when the hair is linked
// and it is hair, the rest of the hair (hair_link.h). False when no panel is open.
bool tintOpenPart(platform::Engine& engine, platform::Colour c, bool redirectEyes);

}  // namespace quilmera::colour

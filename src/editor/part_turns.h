// The two turns a part can take: the mirror (a half turn about y) of every
// category, and the held item's 120-degree steps about z with a jump to the
// other side of the figure.
#pragma once

#include "platform/engine/core/scene_object.h"

namespace quilmera::editor {

// The category whose part turns about z instead of mirroring.
inline constexpr const char* kHeldItem = "sostener";

bool isMirrored(const platform::SceneObject& part);
void setMirrored(platform::SceneObject& part, bool mirrored);

// The part's angle about z in degrees, 0 up to 360, written to the log.
float loggedZAngle(const platform::SceneObject& part);
// Turns the part about its own z axis.
void turnAboutZ(platform::SceneObject& part, float degrees);

}  // namespace quilmera::editor

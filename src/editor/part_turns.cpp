// Mirror and z turns of parts.
#include "editor/part_turns.h"

#include <cmath>
#include <cstdio>

#include "platform/system/log.h"

namespace quilmera::editor {

using platform::Quat;

// An exact comparison: the same half turn stored with y at +1 would read as not mirrored.
bool isMirrored(const platform::SceneObject& part) { return part.localRotation().y == -1.0f; }

// Replaces the whole rotation, so any turn about z is lost either way.
void setMirrored(platform::SceneObject& part, bool mirrored) {
  part.setLocalRotation(mirrored ? Quat::mirror() : Quat{});
}

float loggedZAngle(const platform::SceneObject& part) {
  // fmod keeps the sign, so -120 stays -120 here and becomes 240 below.
  float angle = std::fmod(part.localRotation().zDegrees(), 360.0f);
  if (angle < 0) angle += 360.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%g", angle);
  platform::log(text);
  return angle;
}

void turnAboutZ(platform::SceneObject& part, float degrees) {
  part.setLocalRotation(part.localRotation() * Quat::aboutZ(degrees));
}

}  // namespace quilmera::editor

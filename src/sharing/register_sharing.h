// Registration of the sharing operations on ControlJuego: the share code
// (CharacterCode) and the gallery's backup (GalleryBackups).
#pragma once

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::sharing {

void registerBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera::sharing

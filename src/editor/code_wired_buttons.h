// The editor scene's buttons that ControlJuego gives their handlers at run
// time, so the scene file leaves them unbound. Each list is defined beside
// the code that sets the handlers and declared to the registry with
// ControlJuego (BehaviourRegistry::CodeWiredButton): a check of the scene
// files tells these from dead buttons.
#pragma once

#include <span>

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::editor {

using CodeWiredButtons = std::span<const platform::BehaviourRegistry::CodeWiredButton>;

extern const CodeWiredButtons kPanelButtonsWiredByCode;    // control_juego_panels.cpp
extern const CodeWiredButtons kGalleryButtonsWiredByCode;  // control_juego_gallery.cpp
extern const CodeWiredButtons kAnswerButtonsWiredByCode;   // control_juego_overlays.cpp

}  // namespace quilmera::editor

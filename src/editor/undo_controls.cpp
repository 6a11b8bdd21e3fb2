// Undo buttons' looks and the held-touch test.
#include "editor/undo_controls.h"

#include "platform/engine/core/input.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/button.h"

namespace quilmera::editor {

namespace {

constexpr float kFadedAlpha = 0.35f;

void fade(platform::SceneObject& o, bool available) {
  if (auto* image = o.get<platform::Image>()) {
    platform::Colour c = image->colour();
    c.a = available ? 1.0f : kFadedAlpha;
    image->setColour(c);
  }
  for (const auto& child : o.children()) fade(*child, available);
}

}  // namespace

void setAvailable(const platform::ObjectHandle& button, bool available) {
  platform::SceneObject* o = button.get();
  if (o == nullptr) return;
  if (auto* b = o->get<platform::Button>()) b->setInteractable(available);
  fade(*o, available);
}

bool touchHeld(platform::Engine& engine) {
  for (const platform::Touch& t : engine.input().touches())
    if (t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Cancelled) return true;
  return false;
}

UndoKey undoKeyPressed(platform::Engine& engine) {
  const platform::Input& input = engine.input();
  if (input.pressed("ctrl+z")) return UndoKey::Undo;
  if (input.pressed("ctrl+shift+z") || input.pressed("ctrl+y")) return UndoKey::Redo;
  return UndoKey::None;
}

}  // namespace quilmera::editor

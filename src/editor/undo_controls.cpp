// Undo buttons' looks and the held-touch test.
#include "editor/undo_controls.h"

#include "platform/engine/core/input.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/button.h"

namespace quilmera::editor {

namespace {

// Keeps undo and redo buttons in step with what can be done, and turns key presses into steps only
// where a tap would work too. Looks are set through the button's whole subtree; the key test asks
// the engine which control lies at the button's middle.
constexpr float kFadedAlpha = 0.35f;

// Replaces only alpha and keeps the colour, so an image that was partly transparent becomes fully
// opaque when available.
void fade(platform::SceneObject& o, bool available) {
  if (auto* image = o.get<platform::Image>()) {
    platform::Colour c = image->colour();
    c.a = available ? 1.0f : kFadedAlpha;
    image->setColour(c);
  }
  // Icons nested at any depth fade with their button.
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
  // Ended and cancelled touches can still be listed, so a non-empty list alone proves nothing.
  for (const platform::Touch& t : engine.input().touches())
    if (t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Cancelled) return true;
  return false;
}

UndoKey undoKeyPressed(platform::Engine& engine, const platform::ObjectHandle& undo,
                       const platform::ObjectHandle& redo) {
  const platform::Input& input = engine.input();
  UndoKey key = UndoKey::None;
  // If both keys arrive in one frame, undo wins.
  if (input.pressed("ctrl+z")) key = UndoKey::Undo;
  else if (input.pressed("ctrl+shift+z") || input.pressed("ctrl+y")) key = UndoKey::Redo;
  if (key == UndoKey::None) return key;
  // A touch at the button's middle reaches it, not a dialog's shade above it.
  platform::SceneObject* button = (key == UndoKey::Undo ? undo : redo).get();
  if (!button || !button->activeInHierarchy()) return UndoKey::None;
  const platform::RectF r = button->worldTransform().bounds(button->localRect());
  // For x 10 and width 40 the middle is 30, then converted to screen coordinates.
  const platform::Vec2 middle = engine.sceneToScreen({r.x + r.w / 2, r.y + r.h / 2});
  return engine.controlAt(middle) == button ? key : UndoKey::None;
}

}  // namespace quilmera::editor

// Handle-safe scene helpers of the editor.
#include "editor/scene_access.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/render/label.h"

namespace quilmera::editor {

using platform::ObjectHandle;
using platform::SceneObject;

// Lets callers pass handles or pointers whose object may be gone: these helpers then do nothing,
// or return false or null. The two searches go straight to the engine's loaded scenes.
bool isShown(const SceneObject* o) { return o != nullptr && o->activeInHierarchy(); }
bool isShown(const ObjectHandle& h) { return isShown(h.get()); }

// Sets only the object's own state, so under a hidden parent isShown stays false even after
// showing it.
void setShown(const ObjectHandle& h, bool shown) {
  if (SceneObject* o = h.get()) o->setActive(shown);
}

void playSound(const ObjectHandle& h) {
  if (SceneObject* o = h.get())
    if (auto* s = o->get<platform::SoundSource>()) s->play();
}

platform::Image* imageOf(SceneObject* o) { return o ? o->get<platform::Image>() : nullptr; }

// Without a label the text is dropped silently.
void setLabelText(SceneObject* o, const std::string& text) {
  if (auto* label = o ? o->get<platform::Label>() : nullptr) label->setText(text);
}

SceneObject* findShown(platform::Engine& engine, std::string_view name) { return engine.scenes().find(name); }

SceneObject* findShownWithTag(platform::Engine& engine, std::string_view tag) {
  return engine.scenes().findWithTag(tag);
}

}  // namespace quilmera::editor

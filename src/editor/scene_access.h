// Small helpers the editor's behaviours share for reaching scene objects
// through handles that may be empty or gone: shown tests, showing, images,
// sounds, and the plain (shown-only) searches of the running scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"

namespace quilmera::editor {

// Shown in the scene (the object and all its ancestors); false when gone.
bool isShown(const platform::ObjectHandle& h);
bool isShown(const platform::SceneObject* o);
// Shows or hides the object; nothing when gone.
void setShown(const platform::ObjectHandle& h, bool shown);
// Plays the sound source on the object, if any.
void playSound(const platform::ObjectHandle& h);
// The image on the object, or null.
platform::Image* imageOf(platform::SceneObject* o);
// Sets the text of the label on the object; nothing when there is none.
void setLabelText(platform::SceneObject* o, const std::string& text);

// First shown object with that name / tag in the engine's loaded scenes.
platform::SceneObject* findShown(platform::Engine& engine, std::string_view name);
platform::SceneObject* findShownWithTag(platform::Engine& engine, std::string_view tag);

}  // namespace quilmera::editor

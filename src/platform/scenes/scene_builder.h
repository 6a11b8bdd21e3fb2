// Building engine objects from a scene document: the object tree, its
// components, behaviours with their fields, and click bindings. Every fault
// (unknown element, attribute, behaviour class, field or method, a value that
// does not read, a path that names no object) stops the build with a
// SceneFileError naming the file and line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour_registry.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sound_source.h"
#include "platform/engine/sprite.h"
#include "platform/scenes/scene_document.h"

namespace quilmera::platform {

// Where sprites and sound clips named in scene files come from. A missing
// sprite or clip (null) leaves its image or sound source empty.
struct SceneAssets {
  std::function<SpritePtr(const std::string& path)> sprite;
  std::function<AudioClipPtr(const std::string& path)> clip;
};

std::vector<std::unique_ptr<SceneObject>> buildScene(const SceneDocument& document,
                                                     const BehaviourRegistry& registry,
                                                     const SceneAssets& assets);

}  // namespace quilmera::platform

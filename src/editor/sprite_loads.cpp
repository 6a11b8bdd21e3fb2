// The editor's sprite loads, through the packaged resource store (which
// caches, so the whole sets loaded for every panel and button look are cheap
// after the first time).
#include "editor/sprite_loads.h"

#include "catalogue/editor_icons.h"
#include "platform/resources/resource_store.h"

namespace quilmera::editor {

const std::string kImportIconPath(catalogue::icon::kImport);

platform::SpritePtr loadSprite(const std::string& path) { return platform::ResourceStore::packaged().load(path); }

std::vector<platform::SpritePtr> loadSpriteSet(const std::string& path) {
  return platform::ResourceStore::packaged().loadAll(path);
}

}  // namespace quilmera::editor

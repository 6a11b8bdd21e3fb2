// Sprites: the one way to the packaged sprites. Every picture that dresses a
// character, fills an option slot, marks a button or shows a prop comes
// through here, by resource path (single sprites and whole sets), by set and
// index (obtenerSprite), by an option's name in its category's folder, and an
// option's tile thumbnail beside it.
// It also says what is decoded ahead on the background thread: the category
// buttons' pictures at start, an options panel's sets when it opens.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/sprite.h"
#include "platform/resources/resource_store.h"

namespace quilmera::platform {
class Engine;
}

namespace quilmera::catalogue {

// The 22 part categories in their fixed order; each names the scene object of
// that part and its sprite folder.
const std::vector<std::string>& partCategories();
// The categories whose options are props on the scene, each with its own set.
inline constexpr std::array<std::string_view, 3> kPropCategories = {"animal", "comida", "extra"};

class Sprites {
 public:
  explicit Sprites(platform::ResourceStore& store) : store_(store) {}
  // The packaged sprites of the engine's services.
  static Sprites of(platform::Engine& engine);

  // The single sprite at a resource path, or null.
  platform::SpritePtr single(std::string_view path) const { return store_.load(path); }
  // The whole set at a resource path, in set order; empty when there is none.
  std::vector<platform::SpritePtr> set(std::string_view path) const { return store_.loadAll(path); }
  // Sprite `indice` of set `tema`, by its single path.
  platform::SpritePtr obtenerSprite(std::string_view tema, int indice) const;
  // The sprite named `nombre` (a sprite name) in the folder of `categoria`.
  platform::SpritePtr option(std::string_view categoria, std::string_view nombre) const;
  // The tile picture of the option `nombre` of `categoria` (drawn at the
  // tile's size, framed for its category), or null when it has none.
  platform::SpritePtr thumbnail(std::string_view categoria, std::string_view nombre) const;
  // The transparent sprite that shows nothing.
  platform::SpritePtr empty() const;

  // Decodes the category buttons' pictures on the background thread, so the
  // editor's first frame does not wait for them.
  void warmFirstScreens() const;
  // Decodes these pictures on the background thread, in order (replacing
  // any warming under way): an options panel's tiles ahead of a scroll.
  void warm(std::vector<platform::SpritePtr> pictures) const;

 private:
  platform::ResourceStore& store_;
};

}  // namespace quilmera::catalogue

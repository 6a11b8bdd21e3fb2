// The parts of a figure as they are drawn on screen, read from its scene
// objects: in drawing order, each worn part with its sprite, tint, where its
// canvas lands on the 1080 × 1920 reference screen (nudges, mirrors and the
// figure's own placement included) and the mask that cuts it (ears under a
// hat, a hat cut where the ears stand, the fists over a held item). The
// exports draw these again at any size.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite.h"

namespace quilmera::media {

// Reference screen pixels: x right, y down, origin at the top-left corner.
struct FigureMask {
  platform::SpritePtr sprite;
  platform::Affine2 canvasToReference;  // the mask sprite's canvas pixels (y down) → reference pixels
  bool inverted = false;
};

struct FigureLayer {
  std::string category;  // the part's object name ("cabelloFrente")
  platform::SpritePtr sprite;
  platform::Colour tint;
  platform::Affine2 canvasToReference;  // the sprite's canvas pixels (y down) → reference pixels
  std::optional<FigureMask> mask;
};

// The worn parts of `figure` (the editor's "personaje" or a character's copy
// on the scene): its children in tree order that are shown themselves and
// show a sprite other than the empty one with some opacity. The figure
// itself may be hidden (the scene mode hides the editor's).
std::vector<FigureLayer> figureLayers(const platform::SceneObject& figure);

// Where a layer's drawn pixels can be: its sprite's content rect through its map.
platform::RectF referenceBounds(const FigureLayer& layer);

}  // namespace quilmera::media

// Where a new character, prop or speech bubble goes on the composed scene: near the centre,
// where it covers as little as possible of what already stands there. The
// candidates lie on a sunflower spiral (golden-angle turns, radius growing
// with the square root of the step), so they stay close and evenly spread.
#pragma once

#include <span>

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/scene_object.h"

namespace quilmera::scene {

// The first candidate around `centre` at which a box of `size` (centred on
// it) stays inside `area` and overlaps what is `taken` by less than a tenth
// of its own area; failing that, the candidate that overlaps least.
platform::Vec2 freePlace(platform::Vec2 centre, platform::Vec2 size, std::span<const platform::RectF> taken,
                         const platform::RectF& area);

// A free place for a box of `size` among the shown children (their bodies)
// of `layers` but `newcomer`, near the first layer's origin and inside its
// rect, in scene space. The layers share the stage, so characters and props
// keep clear of each other.
platform::Vec2 freePlaceIn(std::span<const platform::SceneObject* const> layers, platform::Vec2 size,
                           const platform::SceneObject* newcomer = nullptr);

// Moves `item` (by its body's box; left alone without a body or layers) to
// a free place among `layers`, keeping its depth.
void moveToFreePlace(platform::SceneObject& item, std::span<const platform::SceneObject* const> layers);

// The same along a line across, for things that stand on a floor: the first
// place from `centre`, a step to the right, a step to the left, two steps to
// the right and so on, at which the box stays inside `area` across and
// overlaps what is `taken` by less than a tenth of its own area; failing
// that, the place that overlaps least. Only x changes.
platform::Vec2 freePlaceAlong(platform::Vec2 centre, platform::Vec2 size, std::span<const platform::RectF> taken,
                              const platform::RectF& area);

// Moves `item` (as moveToFreePlace does) to a free place among `layers` on
// the line where its origin has the scene height `y`.
void moveAlongLine(platform::SceneObject& item, std::span<const platform::SceneObject* const> layers, float y);

}  // namespace quilmera::scene

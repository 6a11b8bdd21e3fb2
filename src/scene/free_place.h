// Where a new character goes on the composed scene: near the centre,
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

// A free place for a box of `size` among the shown children of `layer`
// (their bodies) but `newcomer`, near the layer's origin and inside its
// rect, in scene space.
platform::Vec2 freePlaceIn(const platform::SceneObject& layer, platform::Vec2 size,
                           const platform::SceneObject* newcomer = nullptr);

}  // namespace quilmera::scene

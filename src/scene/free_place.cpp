// The spiral of candidate places.
#include "scene/free_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/physics/physics.h"

namespace quilmera::scene {

namespace {

constexpr int kCandidates = 240;
constexpr float kGoldenAngle = 2.39996323f;  // radians: pi * (3 - sqrt 5)
// Overlaps below this share of the new box's area count as free.
constexpr float kFreeShare = 0.1f;

float overlap(const platform::RectF& a, const platform::RectF& b) {
  const platform::RectF both = a.intersect(b);
  return both.empty() ? 0 : both.w * both.h;
}

// The first of the candidates (`candidate(k)`, k = 0 first) that `size`
// covers little of `taken` at, else the least covered; a candidate past
// `outside` is skipped (but for the first, so something is always found).
template <class Candidate, class Outside>
platform::Vec2 leastCovered(platform::Vec2 size, std::span<const platform::RectF> taken, Candidate candidate,
                            Outside outside) {
  const float own = std::max(1.0f, size.x * size.y);
  platform::Vec2 best = candidate(0);
  float least = -1;
  for (int k = 0; k < kCandidates; ++k) {
    const platform::Vec2 p = candidate(k);
    const platform::RectF box{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
    if (k > 0 && outside(box)) continue;
    float covered = 0;
    for (const platform::RectF& t : taken) covered += overlap(box, t);
    if (covered < kFreeShare * own) return p;
    if (least < 0 || covered < least) {
      least = covered;
      best = p;
    }
  }
  return best;
}

}  // namespace

platform::Vec2 freePlace(platform::Vec2 centre, platform::Vec2 size, std::span<const platform::RectF> taken,
                         const platform::RectF& area) {
  // Steps of about a third of the box, so neighbouring candidates differ.
  const float step = std::max(8.0f, std::min(size.x, size.y) / 3);
  return leastCovered(
      size, taken,
      [&](int k) {
        const float r = step * std::sqrt(static_cast<float>(k));
        const float a = kGoldenAngle * static_cast<float>(k);
        // Whole units, so stored places read plainly.
        return platform::Vec2{centre.x + std::round(r * std::cos(a)), centre.y + std::round(r * std::sin(a))};
      },
      // Kept inside the area where it can (a box larger than the area only at the centre).
      [&](const platform::RectF& box) {
        return box.x < area.x || box.y < area.y || box.x + box.w > area.x + area.w || box.y + box.h > area.y + area.h;
      });
}

platform::Vec2 freePlaceAlong(platform::Vec2 centre, platform::Vec2 size, std::span<const platform::RectF> taken,
                              const platform::RectF& area) {
  const float step = std::max(8.0f, size.x / 3);
  return leastCovered(
      size, taken,
      [&](int k) {
        // 0, +1, -1, +2, -2, ... steps, in whole units.
        const int steps = (k + 1) / 2 * (k % 2 ? 1 : -1);
        return platform::Vec2{centre.x + std::round(step * static_cast<float>(steps)), centre.y};
      },
      [&](const platform::RectF& box) { return box.x < area.x || box.x + box.w > area.x + area.w; });
}

namespace {

// The bodies of the shown children of `layers` but `newcomer`.
std::vector<platform::RectF> takenBoxes(std::span<const platform::SceneObject* const> layers,
                                        const platform::SceneObject* newcomer) {
  std::vector<platform::RectF> taken;
  for (const platform::SceneObject* layer : layers)
    for (const auto& child : layer->children())
      if (const auto* body = child->get<platform::BoxBody>();
          body && child.get() != newcomer && child->activeSelf() && !child->destroyPending())
        taken.push_back(platform::bodyBox(*body));
  return taken;
}

platform::RectF stageArea(const platform::SceneObject& first) {
  return first.worldTransform().bounds(first.localRect());
}

}  // namespace

platform::Vec2 freePlaceIn(std::span<const platform::SceneObject* const> layers, platform::Vec2 size,
                           const platform::SceneObject* newcomer) {
  const platform::SceneObject& first = *layers.front();
  const platform::Vec3 origin = first.worldPosition();
  return freePlace({origin.x, origin.y}, size, takenBoxes(layers, newcomer), stageArea(first));
}

void moveToFreePlace(platform::SceneObject& item, std::span<const platform::SceneObject* const> layers) {
  const auto* body = item.get<platform::BoxBody>();
  if (body == nullptr || layers.empty()) return;
  const platform::RectF box = platform::bodyBox(*body);
  const platform::Vec2 p = freePlaceIn(layers, {box.w, box.h}, &item);
  item.setWorldPosition({p.x, p.y, item.worldPosition().z});
}

void moveAlongLine(platform::SceneObject& item, std::span<const platform::SceneObject* const> layers, float y) {
  const auto* body = item.get<platform::BoxBody>();
  if (body == nullptr || layers.empty()) return;
  const platform::RectF box = platform::bodyBox(*body);
  const platform::SceneObject& first = *layers.front();
  // The body's box where the item will stand, and how far across it sits from the item's origin.
  const platform::Vec3 at = item.worldPosition();
  const platform::Vec2 offset{box.x + box.w / 2 - at.x, box.y + box.h / 2 - at.y};
  const platform::Vec2 p = freePlaceAlong({first.worldPosition().x + offset.x, y + offset.y}, {box.w, box.h},
                                          takenBoxes(layers, &item), stageArea(first));
  // Whole units, so stored places read plainly.
  item.setWorldPosition({p.x - offset.x, std::round(p.y - offset.y), at.z});
}

}  // namespace quilmera::scene

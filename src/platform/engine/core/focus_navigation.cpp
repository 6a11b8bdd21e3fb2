#include "platform/engine/core/focus_navigation.h"

#include <cmath>
#include <limits>
#include <utility>

namespace quilmera::platform {

namespace {

// A rect seen along a direction: `along` grows that way, `across` is the
// other axis.
struct Extent {
  float alongLow, alongHigh, acrossLow, acrossHigh;
  float alongMiddle() const { return (alongLow + alongHigh) / 2; }
  float acrossMiddle() const { return (acrossLow + acrossHigh) / 2; }
};

Extent seen(const RectF& r, FocusStep step) {
  switch (step) {
    case FocusStep::Right: return {r.x, r.x + r.w, r.y, r.y + r.h};
    case FocusStep::Left: return {-(r.x + r.w), -r.x, r.y, r.y + r.h};
    case FocusStep::Up: return {r.y, r.y + r.h, r.x, r.x + r.w};
    default: return {-(r.y + r.h), -r.y, r.x, r.x + r.w};
  }
}

}  // namespace

std::optional<std::size_t> stepFocus(std::span<const RectF> rects, std::optional<std::size_t> current, FocusStep step) {
  const std::size_t n = rects.size();
  if (n == 0) return std::nullopt;
  if (!current || *current >= n) return step == FocusStep::Previous ? n - 1 : 0;
  if (step == FocusStep::Next) return (*current + 1) % n;
  if (step == FocusStep::Previous) return (*current + n - 1) % n;

  const Extent from = seen(rects[*current], step);
  // The nearest that way, what lies out of the row (or column) counting its
  // sideways distance double, so a grid goes by rows and columns.
  std::optional<std::size_t> best;
  std::pair<float, float> bestScore{std::numeric_limits<float>::max(), 0};
  for (std::size_t i = 0; i < n; ++i) {
    if (i == *current) continue;
    const Extent to = seen(rects[i], step);
    // Lies that way: starts past the current one's middle, ends past its end.
    if (to.alongLow < (from.alongLow + from.alongHigh) / 2 || to.alongHigh <= from.alongHigh) continue;
    const bool inLine = to.acrossLow < from.acrossHigh && to.acrossHigh > from.acrossLow;
    const float gap = std::max(0.0f, to.alongLow - from.alongHigh);
    const float sideways = std::fabs(to.acrossMiddle() - from.acrossMiddle());
    // Out of line, only what lies within a wide cone that way.
    if (!inLine && sideways > 2 * (to.alongMiddle() - from.alongMiddle())) continue;
    const std::pair<float, float> score{inLine ? gap : gap + 2 * sideways, sideways};
    if (!best || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace quilmera::platform

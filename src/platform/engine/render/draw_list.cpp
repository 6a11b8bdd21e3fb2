#include "platform/engine/render/draw_list.h"

#include <algorithm>
#include <cstddef>

namespace quilmera::platform {

namespace {
// Beyond this many separate damaged boxes a frame recomposes the box round them.
constexpr std::size_t kMaxDamageBoxes = 64;
// How far ahead a step added to or left out of the list is looked for.
constexpr std::size_t kResync = 16;

long long area(const PixelBox& b) { return b.empty() ? 0 : static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0); }

PixelBox round(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Damaged boxes, two merged only when the box round them holds no more
// pixels than the two apart: neighbouring figures that each moved are
// recomposed as one, figures far apart stay apart.
class Damage {
 public:
  void add(PixelBox b) {
    if (b.empty()) return;
    for (bool merged = true; merged;) {
      merged = false;
      for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        const PixelBox both = round(*it, b);
        if (area(both) <= area(*it) + area(b)) {
          b = both;
          boxes_.erase(it);
          merged = true;
          break;
        }
      }
    }
    boxes_.push_back(b);
  }
  std::vector<PixelBox> take() {
    if (boxes_.size() > kMaxDamageBoxes) {
      PixelBox all = boxes_.front();
      for (const PixelBox& b : boxes_) all = round(all, b);
      boxes_ = {all};
    }
    return std::move(boxes_);
  }

 private:
  std::vector<PixelBox> boxes_;
};
}  // namespace

std::vector<PixelBox> changedBoxes(const std::vector<DrawCmd>& now, const std::vector<DrawCmd>& before) {
  // The steps of both lists are matched in order, equal to equal; every step
  // left unmatched damages its box. Outside the damage each pixel is touched
  // by the same steps in the same order in both frames, so it is unchanged.
  Damage damage;
  std::size_t i = 0, j = 0;
  while (i < now.size() && j < before.size()) {
    if (now[i] == before[j]) {
      ++i, ++j;
      continue;
    }
    // A step added or left out (an eye shut to nothing, a figure that came):
    // the lists meet again a few steps on.
    std::size_t k = 1;
    for (; k <= kResync; ++k) {
      if (j + k < before.size() && now[i] == before[j + k]) {
        for (; k > 0; --k) damage.add(before[j++].box);
        break;
      }
      if (i + k < now.size() && now[i + k] == before[j]) {
        for (; k > 0; --k) damage.add(now[i++].box);
        break;
      }
    }
    if (k > kResync) {
      damage.add(now[i++].box);
      damage.add(before[j++].box);
    }
  }
  for (; i < now.size(); ++i) damage.add(now[i].box);
  for (; j < before.size(); ++j) damage.add(before[j].box);
  return damage.take();
}

}  // namespace quilmera::platform

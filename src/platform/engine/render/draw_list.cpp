#include "platform/engine/render/draw_list.h"

#include <algorithm>
#include <cstddef>

namespace quilmera::platform {

namespace {
// Beyond this many separate damaged boxes a frame recomposes the box round them.
constexpr std::size_t kMaxDamageBoxes = 4;
}  // namespace

std::vector<PixelBox> changedBoxes(const std::vector<DrawCmd>& now, const std::vector<DrawCmd>& before) {
  std::vector<PixelBox> damage;
  auto grow = [&](PixelBox b) {
    if (b.empty()) return;
    // Merge with every box it touches, then keep it.
    for (auto it = damage.begin(); it != damage.end();) {
      if (cut(*it, b).empty()) {
        ++it;
        continue;
      }
      b = {std::min(it->x0, b.x0), std::min(it->y0, b.y0), std::max(it->x1, b.x1), std::max(it->y1, b.y1)};
      it = damage.erase(it);
    }
    damage.push_back(b);
  };
  for (std::size_t i = 0; i < now.size(); ++i)
    if (!(now[i] == before[i])) {
      grow(before[i].box);
      grow(now[i].box);
    }
  if (damage.size() > kMaxDamageBoxes) {
    PixelBox all = damage.front();
    for (const PixelBox& b : damage)
      all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
    damage = {all};
  }
  return damage;
}

}  // namespace quilmera::platform

// LRU bookkeeping of the sprite cache.
#include "platform/resources/sprite_cache.h"

namespace quilmera::platform {

std::size_t SpriteCache::costOf(const Sprite& s) {
  // The content rectangle counts, not the canvas: 100 × 50 pixels cost 100 * 50 * 4 + 256 = 20256
  // bytes, decoded or not.
  PixelRect r = s.content();
  return static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4 + 256;
}

SpritePtr SpriteCache::find(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) return nullptr;
  // Splicing moves the node itself, so the iterators in entries_ stay valid.
  order_.splice(order_.begin(), order_, it->second);
  return it->second->sprite;
}

void SpriteCache::clear() {
  entries_.clear();
  order_.clear();
  bytes_ = 0;
}

void SpriteCache::put(const std::string& path, SpritePtr sprite) {
  if (!sprite) return;
  std::size_t cost = costOf(*sprite);
  if (auto it = entries_.find(path); it != entries_.end()) {
    bytes_ -= it->second->cost;
    order_.erase(it->second);
    entries_.erase(it);
  }
  // An older sprite under this path is already gone by now, even when the new one is refused.
  if (cost > capacity_) return;
  order_.push_front({path, std::move(sprite), cost});
  entries_[path] = order_.begin();
  bytes_ += cost;
  // Stops before reaching the new front entry, whose cost alone fits the capacity.
  while (bytes_ > capacity_) {
    Entry& last = order_.back();
    bytes_ -= last.cost;
    // The map entry goes first, because its key is read from the node that pop_back destroys.
    entries_.erase(last.path);
    order_.pop_back();
  }
}

}  // namespace quilmera::platform

// CopyCache: the renderer's prepared copies (sprites scaled, tinted and
// premultiplied; rendered texts) by key, least recently used first out, within
// a byte budget of pixels. A copy used in the frame being built is never
// dropped, so a frame that needs more than the budget still draws (the cache
// then holds that frame's copies until the next one). A dropped copy is handed
// back to the caller, which keeps it alive while a draw list may point at it.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/render/surface_ptr.h"

namespace quilmera::platform {

inline std::size_t surfaceBytes(const SDL_Surface& s) { return static_cast<std::size_t>(s.pitch) * s.h; }

template <class Key, class Hash = std::hash<Key>>
class CopyCache {
 public:
  explicit CopyCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // The copy kept under `key` (now the most recent), or null.
  SDL_Surface* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    it->second->frame = frame_;
    return it->second->copy.get();
  }

  // Keeps `copy` under `key` and returns it; older copies beyond the budget
  // move into `dropped`. A copy bigger than the whole budget is not kept: it
  // moves into `dropped` too, and is still returned for this frame's drawing.
  SDL_Surface* put(const Key& key, SurfacePtr copy, std::vector<SurfacePtr>& dropped) {
    SDL_Surface* raw = copy.get();
    if (!raw) return nullptr;
    const std::size_t cost = surfaceBytes(*raw);
    if (cost > budget_) {
      dropped.push_back(std::move(copy));
      return raw;
    }
    if (auto it = index_.find(key); it != index_.end()) {
      bytes_ -= it->second->cost;
      held_.erase(it->second->copy.get());
      dropped.push_back(std::move(it->second->copy));
      order_.erase(it->second);
      index_.erase(it);
    }
    order_.push_front({key, std::move(copy), cost, frame_});
    index_.emplace(key, order_.begin());
    held_.insert(raw);
    bytes_ += cost;
    while (bytes_ > budget_ && order_.back().frame != frame_) {
      Entry& last = order_.back();
      bytes_ -= last.cost;
      held_.erase(last.copy.get());
      dropped.push_back(std::move(last.copy));
      index_.erase(last.key);
      order_.pop_back();
    }
    return raw;
  }

  // Whether `copy` is one of the kept copies.
  bool holds(const SDL_Surface* copy) const { return held_.count(copy) != 0; }

  // Moves every copy into `dropped`.
  void dropAll(std::vector<SurfacePtr>& dropped) {
    for (Entry& e : order_) dropped.push_back(std::move(e.copy));
    clear();
  }

  // A new frame is being built: copies of earlier frames may be dropped again.
  void nextFrame() { ++frame_; }

  void clear() {
    index_.clear();
    held_.clear();
    order_.clear();
    bytes_ = 0;
  }

  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }
  std::size_t size() const { return index_.size(); }

 private:
  struct Entry {
    Key key;
    SurfacePtr copy;
    std::size_t cost;
    unsigned long long frame;  // the last frame that used it
  };
  std::size_t budget_;
  std::size_t bytes_ = 0;
  unsigned long long frame_ = 0;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
  std::unordered_set<const SDL_Surface*> held_;
};

}  // namespace quilmera::platform

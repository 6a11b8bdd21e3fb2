// A least-recently-used cache of loaded sprites by resource path, bounded by
// the bytes of their pixels. Not locked: its owner serialises access.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/engine/render/sprite.h"

namespace quilmera::platform {

class SpriteCache {
 public:
  explicit SpriteCache(std::size_t capacityBytes) : capacity_(capacityBytes) {}

  // The cached sprite (now the most recent), or null.
  SpritePtr find(const std::string& path);
  // Keeps the sprite, dropping the least recently used ones beyond capacity.
  // A sprite larger than the whole capacity is not kept.
  void put(const std::string& path, SpritePtr sprite);

  void clear();

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }

  static std::size_t costOf(const Sprite& s);

 private:
  struct Entry {
    std::string path;
    SpritePtr sprite;
    std::size_t cost;
  };
  std::size_t capacity_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
};

}  // namespace quilmera::platform

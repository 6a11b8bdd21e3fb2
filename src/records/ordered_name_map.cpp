// The scene map's places: a vector of slots plus a stack of freed slots.
#include "records/ordered_name_map.h"

namespace quilmera {

std::optional<std::size_t> OrderedNameMap::indexOf(std::string_view name) const {
  const auto place = places_.find(name);
  if (place == places_.end()) return std::nullopt;
  return place->second;
}

// The pointer leads into slots_, so it holds only until an add grows the vector or the entry is
// removed or cleared.
const StoredPosition* OrderedNameMap::find(std::string_view name) const {
  const auto i = indexOf(name);
  return i ? &slots_[*i]->second : nullptr;
}

StoredPosition* OrderedNameMap::find(std::string_view name) {
  const auto i = indexOf(name);
  return i ? &slots_[*i]->second : nullptr;
}

void OrderedNameMap::add(std::string name, StoredPosition position) {
  // Checked before anything changes, so a throw leaves the map as it was.
  if (contains(name)) throw std::invalid_argument("the scene already holds \"" + name + "\"");
  std::size_t place = slots_.size();
  if (freed_.empty()) {
    slots_.emplace_back();
  } else {
    // After removing A and then C from A, B, C, the next name takes C's place and the one after it
    // A's.
    place = freed_.back();
    freed_.pop_back();
  }
  // Copies the name, so it must come before the line that moves it into the slot.
  places_.emplace(name, place);
  slots_[place] = Entry{std::move(name), position};
  ++size_;
}

void OrderedNameMap::set(std::string name, StoredPosition position) {
  if (StoredPosition* existing = find(name)) {
    *existing = position;
  } else {
    add(std::move(name), position);
  }
}

bool OrderedNameMap::remove(std::string_view name) {
  const auto i = indexOf(name);
  if (!i) return false;
  // Done before the slot is reset, since `name` may view that entry's own text. The emptied slot
  // stays, so the other indexes remain valid.
  places_.erase(places_.find(name));
  slots_[*i].reset();
  freed_.push_back(*i);
  --size_;
  return true;
}

void OrderedNameMap::clear() {
  slots_.clear();
  places_.clear();
  freed_.clear();
  size_ = 0;
}

std::vector<OrderedNameMap::Entry> OrderedNameMap::entries() const {
  std::vector<Entry> all;
  all.reserve(size_);
  forEach([&](const std::string& name, const StoredPosition& p) { all.emplace_back(name, p); });
  return all;
}

}  // namespace quilmera

// The ordered map from a character's name to its position on the scene.
//
// Entries keep the order in which they were entered, with one rule for
// freed places: removing a name frees its place, and the next name entered
// takes the most recently freed place that has not been reused yet (else it
// goes last). So removing a name and entering it again puts it back where it
// was. The stored scene lists follow this order and the scene is rebuilt in it.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/record_values.h"

namespace quilmera {

class OrderedNameMap {
 public:
  using Entry = std::pair<std::string, StoredPosition>;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool contains(std::string_view name) const { return find(name) != nullptr; }

  // nullptr when the name is absent.
  const StoredPosition* find(std::string_view name) const;
  StoredPosition* find(std::string_view name);

  // Enters a new name; throws std::invalid_argument when it is already there.
  void add(std::string name, StoredPosition position);
  // Replaces the position of a name in its place, or adds the name.
  void set(std::string name, StoredPosition position);
  // False when the name was absent.
  bool remove(std::string_view name);
  void clear();

  // The entries in map order.
  std::vector<Entry> entries() const;

  // Visits the entries in map order: f(const std::string&, const StoredPosition&).
  template <class F>
  void forEach(F&& f) const {
    for (const auto& slot : slots_) {
      if (slot) f(slot->first, slot->second);
    }
  }

  friend bool operator==(const OrderedNameMap& a, const OrderedNameMap& b) { return a.entries() == b.entries(); }

 private:
  // Hashes std::string and std::string_view alike, so a lookup copies nothing.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::optional<std::size_t> indexOf(std::string_view name) const;

  std::vector<std::optional<Entry>> slots_;
  // Each entered name's slot, so finding a name costs the same for any size.
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> places_;
  std::vector<std::size_t> freed_;  // freed places, most recent last
  std::size_t size_ = 0;
};

}  // namespace quilmera

// `Helper`: turns each stored type into its XML document text and back.
//
// Stored types and their root elements:
//   Personaje                              "Personaje"
//   TextList                               "ArrayOfString"
//   std::vector<StoredPosition>            "ArrayOfVector3"
//   std::vector<StoredColour>              "ArrayOfColor"
//   ListaDragables                         "ArrayOfObjetoDragable"
//   std::optional<std::string>             "string"
//   int                                    "int"
//
// Serialize never fails. Deserialize throws DeserializeError (see
// records/deserialize_error.h) and returns a new value only when the whole
// document read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "records/deserialize_error.h"
#include "records/objeto_dragable.h"
#include "records/personaje.h"
#include "records/record_values.h"

namespace quilmera {

// A list of texts; an entry may have no value (stored as xsi:nil).
using TextList = std::vector<std::optional<std::string>>;

struct Helper {
  template <class T>
  static std::string Serialize(const T& /*toSerialize*/) {
    static_assert(!std::is_same_v<T, T>, "not a stored type");
    return {};
  }
  template <class T>
  static T Deserialize(std::string_view /*toDeserialize*/) {
    static_assert(!std::is_same_v<T, T>, "not a stored type");
    return {};
  }
};

template <> std::string Helper::Serialize(const Personaje&);
template <> std::string Helper::Serialize(const TextList&);
template <> std::string Helper::Serialize(const std::vector<StoredPosition>&);
template <> std::string Helper::Serialize(const std::vector<StoredColour>&);
template <> std::string Helper::Serialize(const ListaDragables&);
template <> std::string Helper::Serialize(const std::optional<std::string>&);
template <> std::string Helper::Serialize(const int&);

template <> Personaje Helper::Deserialize(std::string_view);
template <> TextList Helper::Deserialize(std::string_view);
template <> std::vector<StoredPosition> Helper::Deserialize(std::string_view);
template <> std::vector<StoredColour> Helper::Deserialize(std::string_view);
template <> ListaDragables Helper::Deserialize(std::string_view);
template <> std::optional<std::string> Helper::Deserialize(std::string_view);
template <> int Helper::Deserialize(std::string_view);

}  // namespace quilmera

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
// Serialize never fails. Deserialize gives a new value only when the whole
// document read, else the reason (empty text, text that is not well-formed
// XML, the wrong root element, or a value that does not parse as its type).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/result.h"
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
  static Result<T> Deserialize(std::string_view /*toDeserialize*/) {
    static_assert(!std::is_same_v<T, T>, "not a stored type");
    return fail("not a stored type");
  }
};

template <>
std::string Helper::Serialize(const Personaje&);
template <>
std::string Helper::Serialize(const TextList&);
template <>
std::string Helper::Serialize(const std::vector<StoredPosition>&);
template <>
std::string Helper::Serialize(const std::vector<StoredColour>&);
template <>
std::string Helper::Serialize(const ListaDragables&);
template <>
std::string Helper::Serialize(const std::optional<std::string>&);
template <>
std::string Helper::Serialize(const int&);

template <>
Result<Personaje> Helper::Deserialize(std::string_view);
template <>
Result<TextList> Helper::Deserialize(std::string_view);
template <>
Result<std::vector<StoredPosition>> Helper::Deserialize(std::string_view);
template <>
Result<std::vector<StoredColour>> Helper::Deserialize(std::string_view);
template <>
Result<ListaDragables> Helper::Deserialize(std::string_view);
template <>
Result<std::optional<std::string>> Helper::Deserialize(std::string_view);
template <>
Result<int> Helper::Deserialize(std::string_view);

}  // namespace quilmera

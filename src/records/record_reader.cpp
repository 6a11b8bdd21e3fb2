// Helper::Deserialize: reading every stored type back. Children are matched
// by name in any order; unknown children are skipped; a missing child keeps
// the default of a fresh record. Any value that does not parse stops the
// read with its reason, so no partial record ever reaches the caller;
// numbers out of the ranges the app can use are such values.
#include <cmath>
#include <cstring>
#include <string_view>

#include "records/deserialize_error.h"
#include "records/helper.h"
#include "records/value_text.h"
#include "records/xml_reading.h"

namespace quilmera {
namespace {

using Node = pugi::xml_node;

// Exact, case-sensitive match. Prefixed elements never get here, since forEachChild drops them, so
// the whole name can be compared.
bool named(Node n, const char* name) { return std::strcmp(n.name(), name) == 0; }

// A coordinate the scene and the renderer can use: finite and within
// kStoredCoordinateLimit. Anything else is damage, not a place.
float coordinateOf(Node n) {
  const float value = floatOf(n);
  if (!(std::fabs(value) <= kStoredCoordinateLimit))
    failAt(n, "holds " + formatFloat(value) + ", not a usable position");
  return value;
}

// A colour channel must be finite (values past 0..1 are clamped where drawn).
float channelOf(Node n) {
  const float value = floatOf(n);
  if (!std::isfinite(value)) failAt(n, "holds " + formatFloat(value) + ", not a colour channel");
  return value;
}

// An entry or record element must hold a value.
void requireValue(Node n) {
  // failAt throws, so callers may read the children straight after this check. An xsi:nil that is
  // no truth value already throws inside isNil.
  if (isNil(n)) failAt(n, "has no value");
}

StoredColour readColour(Node node) {
  requireValue(node);
  StoredColour c;
  forEachChild(node, [&](Node n) {
    if (named(n, "r")) c.r = channelOf(n);
    else if (named(n, "g")) c.g = channelOf(n);
    else if (named(n, "b")) c.b = channelOf(n);
    else if (named(n, "a")) c.a = channelOf(n);
  });
  return c;
}

StoredPosition readPosition(Node node) {
  requireValue(node);
  StoredPosition p;
  forEachChild(node, [&](Node n) {
    if (named(n, "x")) p.x = coordinateOf(n);
    else if (named(n, "y")) p.y = coordinateOf(n);
    else if (named(n, "z")) p.z = coordinateOf(n);
  });
  return p;
}

// A nil Nombre or Categoria becomes an absent text, while a nil Color, Rotado or Posicion throws.
// A repeated Color replaces the earlier one whole, because readColour does not merge into it.
Elemento readElemento(Node node) {
  requireValue(node);
  Elemento e;
  forEachChild(node, [&](Node n) {
    if (named(n, "Nombre")) e.Nombre = optionalTextOf(n);
    else if (named(n, "Color")) e.Color = readColour(n);
    else if (named(n, "Categoria")) e.Categoria = optionalTextOf(n);
    else if (named(n, "Rotado")) e.Rotado = boolOf(n);
    else if (named(n, "Posicion")) e.Posicion = readPosition(n);
  });
  return e;
}

// The entries of a list element: its children named `entryName`, in order.
template <class Entry, class ReadEntry>
std::vector<Entry> readEntries(Node list, const char* entryName, ReadEntry readEntry) {
  std::vector<Entry> entries;
  forEachChild(list, [&](Node n) {
    // A child with another name adds no entry, so later entries move up: three children with one
    // misnamed give a list of two.
    if (named(n, entryName)) entries.push_back(readEntry(n));
  });
  return entries;
}

// Reads the fields every prop has; false for a name it does not know.
bool readDragableField(Node n, ObjetoDragable& o) {
  if (named(n, "X")) o.X = coordinateOf(n);
  else if (named(n, "Y")) o.Y = coordinateOf(n);
  else if (named(n, "Name")) o.Name = optionalTextOf(n);
  else return false;
  return true;
}

DragableEntry readDragable(Node node) {
  requireValue(node);
  // The view points into the parsed document, which the calling readStored keeps alive; the
  // failure message below copies it into a string.
  const std::optional<std::string_view> type = xsiType(node);
  // The raw attribute value is compared in full, so a type name written with a prefix does not
  // match and ends in the failure below.
  if (type && *type == "ObjetoDragableLetra") {
    ObjetoDragableLetra letra;
    forEachChild(node, [&](Node n) {
      // Leaves only the lambda; forEachChild goes on with the next child.
      if (readDragableField(n, letra)) return;
      if (named(n, "TipoCuadro")) letra.TipoCuadro = optionalTextOf(n);
      else if (named(n, "Texto")) letra.Texto = optionalTextOf(n);
    });
    return letra;
  }
  // Reached for a missing type as well as for other types. A missing type counts as a plain prop;
  // a type that is neither of the two names fails, so its extra fields are not silently lost.
  if (type && *type != "ObjetoDragable") {
    failAt(node, "unknown xsi:type \"" + std::string(*type) + "\"");
  }
  ObjetoDragable plain;
  // The result is dropped on purpose: a Texto inside a plain prop is skipped like an unknown
  // element.
  forEachChild(node, [&](Node n) { readDragableField(n, plain); });
  return plain;
}

}  // namespace

// The reader of one stored type; throws DeserializeError, which
// Helper::Deserialize turns into the Result's error.
template <class T>
T readStored(std::string_view toDeserialize);

template <>
Personaje readStored(std::string_view toDeserialize) {
  const StoredDocument doc(toDeserialize, "Personaje");
  requireValue(doc.root());
  Personaje p;
  forEachChild(doc.root(), [&](Node n) {
    if (named(n, "X")) p.X = coordinateOf(n);
    else if (named(n, "Y")) p.Y = coordinateOf(n);
    else if (named(n, "Name")) p.Name = optionalTextOf(n);
    else if (named(n, "Edad")) p.Edad = optionalTextOf(n);
    else if (named(n, "Gustos")) p.Gustos = optionalTextOf(n);
    else if (named(n, "Disgustos")) p.Disgustos = optionalTextOf(n);
    else if (named(n, "Resumen")) p.Resumen = optionalTextOf(n);
    else if (named(n, "Elementos")) {
      if (isNil(n)) p.Elementos.reset();
      else p.Elementos = readEntries<Elemento>(n, "Elemento", readElemento);
    }
  });
  return p;
}

template <>
TextList readStored(std::string_view toDeserialize) {
  const StoredDocument doc(toDeserialize, "ArrayOfString");
  requireValue(doc.root());
  // A nil entry stays in the list as an absent text, so the entries after it keep their positions.
  return readEntries<std::optional<std::string>>(doc.root(), "string", optionalTextOf);
}

template <>
std::vector<StoredPosition> readStored(std::string_view toDeserialize) {
  const StoredDocument doc(toDeserialize, "ArrayOfVector3");
  requireValue(doc.root());
  // A nil Vector3 fails the whole list through readPosition, unlike a nil text entry.
  return readEntries<StoredPosition>(doc.root(), "Vector3", readPosition);
}

template <>
std::vector<StoredColour> readStored(std::string_view toDeserialize) {
  const StoredDocument doc(toDeserialize, "ArrayOfColor");
  requireValue(doc.root());
  return readEntries<StoredColour>(doc.root(), "Color", readColour);
}

template <>
ListaDragables readStored(std::string_view toDeserialize) {
  const StoredDocument doc(toDeserialize, "ArrayOfObjetoDragable");
  requireValue(doc.root());
  // Both kinds of prop share this element name; readDragable tells them apart by xsi:type.
  return readEntries<DragableEntry>(doc.root(), "ObjetoDragable", readDragable);
}

template <>
std::optional<std::string> readStored(std::string_view toDeserialize) {
  const StoredDocument doc(toDeserialize, "string");
  // There is no requireValue here because a nil root is a legitimate result: the absent text.
  return optionalTextOf(doc.root());
}

template <>
int readStored(std::string_view toDeserialize) {
  const StoredDocument doc(toDeserialize, "int");
  // intOf itself rejects a nil root, so no separate check is needed.
  return intOf(doc.root());
}

namespace {
// Keep this below the readStored specialisations: each must be declared before the code that
// instantiates it. Only DeserializeError becomes a failed Result; other exceptions, such as
// running out of memory, pass through to the caller.
template <class T>
Result<T> guardedRead(std::string_view text) {
  try {
    return readStored<T>(text);
  } catch (const DeserializeError& e) {
    return fail(e.what());
  }
}
}  // namespace

template <>
Result<Personaje> Helper::Deserialize(std::string_view t) {
  return guardedRead<Personaje>(t);
}
template <>
Result<TextList> Helper::Deserialize(std::string_view t) {
  return guardedRead<TextList>(t);
}
template <>
Result<std::vector<StoredPosition>> Helper::Deserialize(std::string_view t) {
  return guardedRead<std::vector<StoredPosition>>(t);
}
template <>
Result<std::vector<StoredColour>> Helper::Deserialize(std::string_view t) {
  return guardedRead<std::vector<StoredColour>>(t);
}
template <>
Result<ListaDragables> Helper::Deserialize(std::string_view t) {
  return guardedRead<ListaDragables>(t);
}
// Two levels of absence: a failed Result means the document could not be read, while a successful
// one holding no text means it was nil.
template <>
Result<std::optional<std::string>> Helper::Deserialize(std::string_view t) {
  return guardedRead<std::optional<std::string>>(t);
}
template <>
Result<int> Helper::Deserialize(std::string_view t) {
  return guardedRead<int>(t);
}

}  // namespace quilmera

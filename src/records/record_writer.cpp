// Helper::Serialize: the document form of every stored type.
#include <cstdint>

#include "records/helper.h"
#include "records/value_text.h"
#include "records/xml_writer.h"

namespace quilmera {
namespace {

// Builds the XML text of each stored type by driving an XmlWriter: start opens an element, value
// writes a leaf, end closes and take hands over the text. Every Serialize specialisation uses its
// own writer, so documents share no state, and the small writers add their element to the one that
// is open. Element and root names have to match those in the readStored functions, which reject
// another root and skip unknown children.
constexpr std::string_view kNil = R"(xsi:nil="true")";

void writeFloat(XmlWriter& w, std::string_view name, float v) { w.value(name, formatFloat(v)); }

// A text field: left out when it has no value.
void writeOptionalText(XmlWriter& w, std::string_view name, const std::optional<std::string>& t) {
  // An empty text is still written as an element, so it reads back as empty, while a missing
  // element keeps the reader's default of no value.
  if (t) w.value(name, *t);
}

// A text entry or a single-text document: xsi:nil when it has no value.
void writeNillableText(XmlWriter& w, std::string_view name, const std::optional<std::string>& t) {
  if (t) {
    w.value(name, *t);
  } else {
    // Leaving the entry out would shorten the list: "a", no value, "b" has to read back as three
    // entries, not two.
    w.value(name, {}, kNil);
  }
}

void writeColour(XmlWriter& w, std::string_view name, const StoredColour& c) {
  w.start(name);
  writeFloat(w, "r", c.r);
  writeFloat(w, "g", c.g);
  writeFloat(w, "b", c.b);
  writeFloat(w, "a", c.a);
  w.end();
}

void writePosition(XmlWriter& w, std::string_view name, const StoredPosition& p) {
  w.start(name);
  writeFloat(w, "x", p.x);
  writeFloat(w, "y", p.y);
  writeFloat(w, "z", p.z);
  w.end();
}

void writeElemento(XmlWriter& w, const Elemento& e) {
  w.start("Elemento");
  writeOptionalText(w, "Nombre", e.Nombre);
  writeColour(w, "Color", e.Color);
  writeOptionalText(w, "Categoria", e.Categoria);
  w.value("Rotado", formatBool(e.Rotado));
  writePosition(w, "Posicion", e.Posicion);
  w.end();
}

void writeDragable(XmlWriter& w, const DragableEntry& entry) {
  const ObjetoDragableLetra* letra = asLetra(entry);
  const ObjetoDragable& base = dragableBase(entry);
  // Both kinds use one element name because the reader collects only ObjetoDragable children;
  // readDragable then picks the type from xsi:type, and its absence means a plain prop.
  w.start("ObjetoDragable", letra ? R"(xsi:type="ObjetoDragableLetra")" : "");
  writeFloat(w, "X", base.X);
  writeFloat(w, "Y", base.Y);
  writeOptionalText(w, "Name", base.Name);
  if (letra) {
    writeOptionalText(w, "TipoCuadro", letra->TipoCuadro);
    writeOptionalText(w, "Texto", letra->Texto);
  }
  w.end();
}

// An empty list still gives its root element, which reads back as an empty list.
template <class List, class WriteEntry>
std::string writeList(std::string_view root, const List& list, WriteEntry writeEntry) {
  XmlWriter w;
  w.start(root);
  for (const auto& entry : list) writeEntry(w, entry);
  w.end();
  return w.take();
}

}  // namespace

template <>
std::string Helper::Serialize(const Personaje& p) {
  XmlWriter w;
  w.start("Personaje");
  writeFloat(w, "X", p.X);
  writeFloat(w, "Y", p.Y);
  writeOptionalText(w, "Name", p.Name);
  writeOptionalText(w, "Edad", p.Edad);
  writeOptionalText(w, "Gustos", p.Gustos);
  writeOptionalText(w, "Disgustos", p.Disgustos);
  writeOptionalText(w, "Resumen", p.Resumen);
  if (p.Elementos) {
    w.start("Elementos");
    for (const Elemento& e : *p.Elementos) writeElemento(w, e);
    w.end();
  }
  w.end();
  return w.take();
}

template <>
std::string Helper::Serialize(const TextList& list) {
  return writeList("ArrayOfString", list,
                   [](XmlWriter& w, const std::optional<std::string>& t) { writeNillableText(w, "string", t); });
}

template <>
std::string Helper::Serialize(const std::vector<StoredPosition>& list) {
  return writeList("ArrayOfVector3", list,
                   [](XmlWriter& w, const StoredPosition& p) { writePosition(w, "Vector3", p); });
}

template <>
std::string Helper::Serialize(const std::vector<StoredColour>& list) {
  return writeList("ArrayOfColor", list, [](XmlWriter& w, const StoredColour& c) { writeColour(w, "Color", c); });
}

template <>
std::string Helper::Serialize(const ListaDragables& list) {
  return writeList("ArrayOfObjetoDragable", list, writeDragable);
}

template <>
std::string Helper::Serialize(const std::optional<std::string>& text) {
  XmlWriter w;
  // A document needs a root, so an absent text becomes a nil root; an empty document would be
  // refused on reading.
  writeNillableText(w, "string", text);
  return w.take();
}

template <>
std::string Helper::Serialize(const int& value) {
  XmlWriter w;
  w.value("int", formatInt(value));
  return w.take();
}

}  // namespace quilmera

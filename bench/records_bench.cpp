// Stored records: a 21-part character written and read back through
// ManejadorDatos (on a temporary store file; a tint, a place and the summary
// change before every save), and Serialize + Deserialize
// alone, each beside the same work done with a plain pugixml DOM (build with
// append_child, save to a string, load back) as the peer in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "platform/store/preference_store.h"
#include "records/helper.h"
#include "records/manejador_datos.h"
#include "records/value_text.h"

namespace {

using namespace quilmera;

// Builds the one record that the save, load and serialising runs work on. The ampersand in Gustos
// must be escaped in XML, and tints such as 1/3 or 1/7 have no short decimal form, so both writers
// meet text that is not trivial to produce.
Personaje character() {
  Personaje p("Ana");
  p.Edad = "17";
  p.Gustos = "cats, tea & rain";
  p.Disgustos = "Mondays";
  p.Resumen = "A girl from the coast.";
  // The part list is optional, so it has to be engaged before the loop can append to it.
  p.Elementos.emplace();
  for (int i = 0; i < 21; ++i) {
    // The values vary by index: part 0 is black-red 0 with green 1/3, turned, at height 0, while
    // part 13 gets red 0.3, green 1/16, is not turned and sits at 0.65.
    p.Elementos->emplace_back("part" + std::to_string(i) + "_" + std::to_string(i * 3),
                              StoredColour{0.1f * (i % 10), 1.0f / (i + 3), 0.5f, 1}, "part" + std::to_string(i),
                              i % 2 == 0, StoredPosition{0, 0.05f * i, 0});
  }
  return p;
}

// What a user changes between two saves: a part's tint and place and the
// summary, different on every call, so no save writes the bytes of the last.
void restyle(Personaje& p, int n) {
  // Walks the parts in turn: with 21 parts, n = 1 changes part 1 and n = 21 comes back to part 0.
  // The list must be set and hold at least one part, or the dereference or the remainder is
  // undefined.
  Elemento& e = (*p.Elementos)[n % p.Elementos->size()];
  // The remainder keeps the tint from 0 up to 996/997, just under 1; the place below likewise
  // stays between 0 and 4.092. Both repeat eventually, so it is the count in the summary that
  // keeps each text distinct.
  e.Color.r = static_cast<float>(n % 997) / 997;
  e.Posicion.y = 0.001f * static_cast<float>(n % 4093);
  p.Resumen = "A girl from the coast, saved " + std::to_string(n) + " times.";
}

// The peer: the same document built and read with pugixml's DOM.
void appendText(pugi::xml_node parent, const char* name, const std::optional<std::string>& t) {
  // An unset optional leaves the element out, whereas an empty string still creates it, so
  // pugiDeserialize can tell the two apart.
  if (t) parent.append_child(name).text().set(t->c_str());
}
// Numbers go through formatFloat instead of pugixml's own float conversion, and childFloat reads
// them back with parseFloat.
void appendFloat(pugi::xml_node parent, const char* name, float v) {
  parent.append_child(name).text().set(formatFloat(v).c_str());
}

std::string pugiSerialize(const Personaje& p) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-16";
  pugi::xml_node root = doc.append_child("Personaje");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  appendFloat(root, "X", p.X);
  appendFloat(root, "Y", p.Y);
  appendText(root, "Name", p.Name);
  appendText(root, "Edad", p.Edad);
  appendText(root, "Gustos", p.Gustos);
  appendText(root, "Disgustos", p.Disgustos);
  appendText(root, "Resumen", p.Resumen);
  // An unset list writes nothing, but a list with no parts still writes an empty Elementos
  // element, which reads back as an empty list.
  if (p.Elementos) {
    pugi::xml_node list = root.append_child("Elementos");
    for (const Elemento& e : *p.Elementos) {
      pugi::xml_node n = list.append_child("Elemento");
      appendText(n, "Nombre", e.Nombre);
      pugi::xml_node c = n.append_child("Color");
      appendFloat(c, "r", e.Color.r);
      appendFloat(c, "g", e.Color.g);
      appendFloat(c, "b", e.Color.b);
      appendFloat(c, "a", e.Color.a);
      appendText(n, "Categoria", e.Categoria);
      n.append_child("Rotado").text().set(formatBool(e.Rotado));
      pugi::xml_node pos = n.append_child("Posicion");
      appendFloat(pos, "x", e.Posicion.x);
      appendFloat(pos, "y", e.Posicion.y);
      appendFloat(pos, "z", e.Posicion.z);
    }
  }
  std::string out;
  // Lets pugixml append straight to a string, without a stream between. It hands over its output
  // in chunks, so write must append and not assign. A local struct cannot reach the function's
  // variables, hence the pointer, which must be set before save.
  struct StringWriter : pugi::xml_writer {
    std::string* out;
    void write(const void* data, size_t size) override { out->append(static_cast<const char*>(data), size); }
  } writer;
  writer.out = &out;
  // The flag only stops pugixml from adding a declaration of its own; the node appended above is
  // still written.
  doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return out;
}

// A missing child yields empty text, not a null pointer, and whatever parseFloat finds no value in
// becomes 0.
float childFloat(pugi::xml_node n, const char* name) { return parseFloat(n.child(name).text().get()).value_or(0); }

Personaje pugiDeserialize(const std::string& text) {
  pugi::xml_document doc;
  // UTF-8 is given explicitly to match the bytes pugiSerialize saves, so the encoding is not
  // worked out from the buffer, whose declaration names utf-16.
  doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  pugi::xml_node root = doc.child("Personaje");
  Personaje p;
  p.X = childFloat(root, "X");
  p.Y = childFloat(root, "Y");
  const auto text_of = [](pugi::xml_node n) -> std::optional<std::string> {
    if (!n) return std::nullopt;
    // The copy is needed because get() points into memory owned by doc, which is gone once the
    // function returns.
    return std::string(n.text().get());
  };
  p.Name = text_of(root.child("Name"));
  p.Edad = text_of(root.child("Edad"));
  p.Gustos = text_of(root.child("Gustos"));
  p.Disgustos = text_of(root.child("Disgustos"));
  p.Resumen = text_of(root.child("Resumen"));
  if (pugi::xml_node list = root.child("Elementos")) {
    // Engaged before any part is read, so an Elementos element without children gives an empty
    // list and not an unset one.
    p.Elementos.emplace();
    for (pugi::xml_node n : list.children("Elemento")) {
      Elemento e;
      e.Nombre = text_of(n.child("Nombre"));
      const pugi::xml_node c = n.child("Color");
      e.Color = {childFloat(c, "r"), childFloat(c, "g"), childFloat(c, "b"), childFloat(c, "a")};
      e.Categoria = text_of(n.child("Categoria"));
      e.Rotado = parseBool(n.child("Rotado").text().get()).value_or(false);
      const pugi::xml_node pos = n.child("Posicion");
      e.Posicion = {childFloat(pos, "x"), childFloat(pos, "y"), childFloat(pos, "z")};
      p.Elementos->push_back(std::move(e));
    }
  }
  return p;
}

// Builds the names list with pugixml's default save settings, going through a string stream rather
// than the writer used for records.
std::string pugiNames(const std::vector<std::string>& names) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("ArrayOfString");
  for (const std::string& n : names) root.append_child("string").text().set(n.c_str());
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

// If the root is missing, doc.child gives a null node whose range of children is empty, so the
// result is an empty list and not an error.
std::vector<std::string> pugiReadNames(const std::string& text) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  std::vector<std::string> names;
  for (pugi::xml_node n : doc.child("ArrayOfString").children("string")) names.emplace_back(n.text().get());
  return names;
}

// Owns a preference store in a fresh folder of its own, so runs share no records with each other.
// Declare it before anything that uses store(), since its destructor closes the store and deletes
// the folder.
class TemporaryStore {
 public:
  TemporaryStore() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
    // constant.
    std::string pattern = (std::filesystem::temp_directory_path() / "records-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    auto opened = platform::PreferenceStore::open(folder_ / "prefs.sqlite3", 0, log_);
    if (!opened) throw std::runtime_error(opened.error());
    store_ = std::move(*opened);
  }
  ~TemporaryStore() {
    // The store is released first so that its database file is no longer in use when the folder is
    // removed.
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  platform::PreferenceStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  platform::Log log_;
  std::unique_ptr<platform::PreferenceStore> store_;
};

// Each round times the restyling, the save and the load together. The record's name stays the
// same, so rounds overwrite one character and the store does not grow with the iteration count.
void BM_ManejadorDatos_GuardarCargar(benchmark::State& state) {
  TemporaryStore temporary;
  ManejadorDatos datos(temporary.store());
  Personaje p = character();
  int n = 0;
  for (auto _ : state) {
    restyle(p, ++n);
    benchmark::DoNotOptimize(datos.guardar(p, "Ana"));
    benchmark::DoNotOptimize(datos.Cargar("Ana"));
  }
}
BENCHMARK(BM_ManejadorDatos_GuardarCargar);

// Peer: the same store writes and reads (record, then the names list), with
// the documents built and read by pugixml's DOM.
void BM_PugiDom_GuardarCargar(benchmark::State& state) {
  TemporaryStore temporary;
  platform::PreferenceStore& store = temporary.store();
  Personaje p = character();
  int n = 0;
  for (auto _ : state) {
    restyle(p, ++n);
    benchmark::DoNotOptimize(store.setString("personaje:Ana", pugiSerialize(p)));
    std::vector<std::string> names;
    // In the first round the key does not exist yet and names stays empty; valueOr treats a failed
    // read the same way.
    if (std::optional<std::string> list = store.getString("personajes").valueOr(std::nullopt))
      names = pugiReadNames(*list);
    // Ana is added in the first round and found in later ones, so the list keeps a single entry,
    // yet it is written again every round.
    if (std::find(names.begin(), names.end(), "Ana") == names.end()) names.push_back("Ana");
    benchmark::DoNotOptimize(store.setString("personajes", pugiNames(names)));
    // The outer dereference opens the result and the inner one the optional; both rely on the
    // record having been written earlier in this round.
    benchmark::DoNotOptimize(pugiDeserialize(**store.getString("personaje:Ana")));
  }
}
BENCHMARK(BM_PugiDom_GuardarCargar);

// The record is constant here and no store is involved, so the time covers only producing the text
// and parsing it.
void BM_Helper_SerializeDeserialize(benchmark::State& state) {
  const Personaje p = character();
  for (auto _ : state) {
    const std::string text = Helper::Serialize(p);
    benchmark::DoNotOptimize(Helper::Deserialize<Personaje>(text));
  }
}
BENCHMARK(BM_Helper_SerializeDeserialize);

void BM_PugiDom_SerializeDeserialize(benchmark::State& state) {
  const Personaje p = character();
  for (auto _ : state) {
    const std::string text = pugiSerialize(p);
    benchmark::DoNotOptimize(pugiDeserialize(text));
  }
}
BENCHMARK(BM_PugiDom_SerializeDeserialize);

}  // namespace

// The two halves apart, to see where the difference lies.
namespace {

void BM_Helper_Serialize(benchmark::State& state) {
  const Personaje p = character();
  for (auto _ : state) benchmark::DoNotOptimize(Helper::Serialize(p));
}
BENCHMARK(BM_Helper_Serialize);

void BM_PugiDom_Serialize(benchmark::State& state) {
  const Personaje p = character();
  for (auto _ : state) benchmark::DoNotOptimize(pugiSerialize(p));
}
BENCHMARK(BM_PugiDom_Serialize);

void BM_Helper_Deserialize(benchmark::State& state) {
  // The text is made once before the loop, so only parsing is timed. The pugixml counterpart does
  // the same with text from its own writer.
  const std::string text = Helper::Serialize(character());
  for (auto _ : state) benchmark::DoNotOptimize(Helper::Deserialize<Personaje>(text));
}
BENCHMARK(BM_Helper_Deserialize);

void BM_PugiDom_Deserialize(benchmark::State& state) {
  const std::string text = pugiSerialize(character());
  for (auto _ : state) benchmark::DoNotOptimize(pugiDeserialize(text));
}
BENCHMARK(BM_PugiDom_Deserialize);

}  // namespace

// Start-up reading a stored scene of N characters: linear in N, so the
// 100,000-name run costs about ten times the 10,000-name one.
void BM_CargarPersonajes(benchmark::State& state) {
  // Declared before datos, which works on this store, so that it is destroyed after it.
  TemporaryStore temporary;
  ManejadorDatos datos(temporary.store());
  Personajes scene;
  for (int i = 0; i < state.range(0); ++i) scene.PersonajesLista.add("c" + std::to_string(i), {float(i), 0, 0});
  // The list is stored once, outside the timing. If that fails, the run ends with the store's
  // message instead of timing reads of a scene that was not saved.
  if (Status stored = datos.guardarPersonajes(scene); !stored) {
    state.SkipWithError(stored.error().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(datos.CargarPersonajes());
  // Tells the library which N this run had; Complexity() in the registration needs it to fit a
  // growth curve over the two sizes.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CargarPersonajes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

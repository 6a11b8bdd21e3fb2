// The data manager's operations, each mapped onto fixed store keys (or a
// character's own key) and the documents of Helper.
#include "records/manejador_datos.h"

#include <algorithm>
#include <limits>

#include "records/deserialize_error.h"
#include "records/helper.h"

namespace quilmera {
namespace {

constexpr std::string_view kCeroTicks = "0";
constexpr int kMonedasIniciales = 100;

// Reads the document under `key` as T, or nullopt when the key is absent. A
// failure names the key it came from.
template <class T>
std::optional<T> readDocument(const platform::PreferenceStore& store, std::string_view key) {
  const std::optional<std::string> text = store.getString(key);
  if (!text) return std::nullopt;
  try {
    return Helper::Deserialize<T>(*text);
  } catch (const DeserializeError& e) {
    throw DeserializeError("stored value \"" + std::string(key) + "\": " + e.what());
  }
}

template <class T>
void writeDocument(platform::PreferenceStore& store, std::string_view key, const T& value) {
  store.setString(key, Helper::Serialize(value));
}

// A list of names; an entry without a value is damage, not a name.
std::optional<std::vector<std::string>> readNames(const platform::PreferenceStore& store,
                                                  std::string_view key) {
  const std::optional<TextList> list = readDocument<TextList>(store, key);
  if (!list) return std::nullopt;
  std::vector<std::string> names;
  names.reserve(list->size());
  for (const std::optional<std::string>& name : *list) {
    if (!name) {
      throw DeserializeError("stored value \"" + std::string(key) + "\": a name has no value");
    }
    names.push_back(*name);
  }
  return names;
}

void writeNames(platform::PreferenceStore& store, std::string_view key,
                const std::vector<std::string>& names) {
  writeDocument(store, key, TextList(names.begin(), names.end()));
}

[[noreturn]] void missing(std::string_view key) {
  throw DeserializeError("stored value \"" + std::string(key) + "\" is missing");
}

}  // namespace

ManejadorDatos& ManejadorDatos::Instance() {
  static ManejadorDatos instance;
  return instance;
}

platform::PreferenceStore& ManejadorDatos::store() const {
  return store_ ? *store_ : platform::preferenceStore();
}

std::string ManejadorDatos::characterKey(std::string_view nombre) {
  std::string key(kCharacterKeyPrefix);
  key += nombre;
  return key;
}

// Characters.

void ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) {
  writeDocument(store(), characterKey(nombre), p);
  agregarpersonajes(nombre);
}

void ManejadorDatos::agregarpersonajes(const std::string& nombre) {
  std::vector<std::string> names = readNames(store(), kPersonajes).value_or(std::vector<std::string>{});
  if (std::find(names.begin(), names.end(), nombre) == names.end()) names.push_back(nombre);
  writeNames(store(), kPersonajes, names);
}

std::optional<Personaje> ManejadorDatos::Cargar(const std::string& nombre) {
  return readDocument<Personaje>(store(), characterKey(nombre));
}

std::optional<std::string> ManejadorDatos::storedCharacterDocument(const std::string& nombre) {
  return store().getString(characterKey(nombre));
}

void ManejadorDatos::borrar(const std::string& nombre) {
  store().deleteKey(characterKey(nombre));
  std::optional<std::vector<std::string>> names = readNames(store(), kPersonajes);
  if (!names) return;
  const auto found = std::find(names->begin(), names->end(), nombre);
  if (found != names->end()) names->erase(found);
  writeNames(store(), kPersonajes, *names);
}

std::vector<std::string> ManejadorDatos::ObtenerPersonajes() {
  if (std::optional<std::vector<std::string>> names = readNames(store(), kPersonajes)) return *names;
  writeNames(store(), kPersonajes, {});
  return {};
}

// Scene.

void ManejadorDatos::guardarPersonajes(const Personajes& personajes) {
  TextList names;
  std::vector<StoredPosition> positions;
  personajes.PersonajesLista.forEach([&](const std::string& name, const StoredPosition& p) {
    names.emplace_back(name);
    positions.push_back(p);
  });
  // The three values describe one scene: they land together or not at all.
  platform::PreferenceStore::Transaction scene(store());
  writeDocument(store(), kNombresEscena, names);
  writeDocument(store(), kPosicionesEscena, positions);
  writeDocument(store(), kFondoEscena, personajes.Fondo);
  scene.commit();
}

std::optional<Personajes> ManejadorDatos::CargarPersonajes() {
  const std::optional<std::vector<std::string>> names = readNames(store(), kNombresEscena);
  if (!names) return std::nullopt;
  const std::optional<std::vector<StoredPosition>> positions =
      readDocument<std::vector<StoredPosition>>(store(), kPosicionesEscena);
  if (!positions) missing(kPosicionesEscena);
  std::optional<std::optional<std::string>> fondo =
      readDocument<std::optional<std::string>>(store(), kFondoEscena);
  if (!fondo) missing(kFondoEscena);

  Personajes scene;
  scene.Fondo = std::move(*fondo);
  for (std::size_t i = 0; i < names->size(); ++i) {
    const std::string& name = (*names)[i];
    if (i >= positions->size()) {
      throw DeserializeError("stored value \"" + std::string(kPosicionesEscena) +
                             "\" has no position for \"" + name + "\"");
    }
    if (scene.PersonajesLista.contains(name)) {
      throw DeserializeError("stored value \"" + std::string(kNombresEscena) + "\" holds \"" +
                             name + "\" twice");
    }
    scene.PersonajesLista.add(name, (*positions)[i]);
  }
  return scene;
}

void ManejadorDatos::guardarFondoEscena(const std::optional<std::string>& nombre) {
  writeDocument(store(), kFondoEscena, nombre);
}

void ManejadorDatos::guardarDrags(const ListaDragables& draglist) {
  writeDocument(store(), kDrags, draglist);
}

std::optional<ListaDragables> ManejadorDatos::cargarDraggables() {
  return readDocument<ListaDragables>(store(), kDrags);
}

// Picture numbers.

int ManejadorDatos::ObtenerIndiceFotos() {
  if (const std::optional<int> index = readDocument<int>(store(), kIndiceFotos)) return *index;
  writeDocument(store(), kIndiceFotos, 0);
  return 0;
}

void ManejadorDatos::aumentarIndiceFotos(int nuevo) { writeDocument(store(), kIndiceFotos, nuevo); }

// Palette.

std::vector<StoredColour> ManejadorDatos::ObtenerColores() {
  if (auto colours = readDocument<std::vector<StoredColour>>(store(), kColores)) return *colours;
  writeDocument(store(), kColores, std::vector<StoredColour>{});
  return {};
}

void ManejadorDatos::guardarColor(StoredColour col) {
  std::vector<StoredColour> colours = ObtenerColores();
  colours.push_back(col);
  writeDocument(store(), kColores, colours);
}

void ManejadorDatos::borrarColor(StoredColour col) {
  std::vector<StoredColour> colours = ObtenerColores();
  const auto found = std::find(colours.begin(), colours.end(), col);
  if (found != colours.end()) colours.erase(found);
  writeDocument(store(), kColores, colours);
}

// Counters and times.

int ManejadorDatos::obtenerMondeas() {
  if (const std::optional<int> coins = store().getInt(kMonedas)) return *coins;
  store().setInt(kMonedas, kMonedasIniciales);
  return kMonedasIniciales;
}

void ManejadorDatos::actualizarMondeas(int cantidad) {
  store().setInt(kMonedas, store().hasKey(kMonedas) ? cantidad : 0);
}

namespace {
std::string readTicks(platform::PreferenceStore& store, std::string_view key) {
  if (std::optional<std::string> ticks = store.getString(key)) return *ticks;
  store.setString(key, kCeroTicks);
  return std::string(kCeroTicks);
}
}  // namespace

std::string ManejadorDatos::obtenerCofre() { return readTicks(store(), kCofre); }

void ManejadorDatos::actualizarCofre(const std::string& tm) { store().setString(kCofre, tm); }

std::string ManejadorDatos::obtenerTiempoEspera() { return readTicks(store(), kTiempoEspera); }

void ManejadorDatos::actualizarTiempoEspera(const std::string& tm) {
  store().setString(kTiempoEspera, tm);
}

int ManejadorDatos::obtenerAnuncios() {
  if (const std::optional<int> watched = store().getInt(kAnuncios)) return *watched;
  store().setInt(kAnuncios, 0);
  return 0;
}

void ManejadorDatos::actualizarAnuncios() {
  const std::optional<int> watched = store().getInt(kAnuncios);
  // Held at the top rather than wrapping round to a negative count.
  const int next = !watched ? 1
                   : *watched == std::numeric_limits<int>::max() ? *watched
                                                                  : *watched + 1;
  store().setInt(kAnuncios, next);
}

void ManejadorDatos::resetearAnuncios() { store().setInt(kAnuncios, 0); }

}  // namespace quilmera

// `ManejadorDatos`: the one place where the app reads and writes what it keeps
// between runs. Every operation goes straight to the PreferenceStore (it holds
// no data), converting structured values to and from their XML documents.
//
// Character records live in a key space of their own: the record of a
// character named N is kept under "personaje:" + N, a prefix no fixed key
// has, so a character named "Monedas" or "personajes" leaves those values
// alone. Callers still name characters by their exact name.
//
// Failures: a stored value that does not read as its type ends the operation
// with DeserializeError (a document) or platform::StoreError (a value of the
// wrong kind, or a store that cannot be written); both derive from
// std::runtime_error. The stored value is left as it was, and writes made
// earlier in the same operation stay.
//
// The store: a default-made manager (and `Instance()`) uses the process-wide
// store of platform::preferenceStore(), looked up on every call, so it must
// have been opened (platform::openPreferenceStore) before the first use.
// A manager made on a given store (tests, benchmarks) uses only that store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/preference_store.h"
#include "records/objeto_dragable.h"
#include "records/personaje.h"
#include "records/personajes.h"
#include "records/record_values.h"

namespace quilmera {

class ManejadorDatos {
 public:
  // The fixed keys.
  static constexpr std::string_view kPersonajes = "personajes";
  static constexpr std::string_view kNombresEscena = "personajesString_escena";
  static constexpr std::string_view kPosicionesEscena = "personajesVector3_escena";
  static constexpr std::string_view kFondoEscena = "fondo_escena";
  static constexpr std::string_view kDrags = "drags_escena";
  static constexpr std::string_view kIndiceFotos = "fotosPersonajes";
  static constexpr std::string_view kColores = "Colores_addded_new";
  static constexpr std::string_view kMonedas = "Monedas";
  static constexpr std::string_view kCofre = "Chest_Controller";
  static constexpr std::string_view kTiempoEspera = "Tiempo_Espera";
  static constexpr std::string_view kAnuncios = "anuncios__disponibles";
  // Prefix of the store keys of character records.
  static constexpr std::string_view kCharacterKeyPrefix = "personaje:";

  ManejadorDatos() = default;
  explicit ManejadorDatos(platform::PreferenceStore& store) : store_(&store) {}

  // The shared instance, on the process-wide store.
  static ManejadorDatos& Instance();

  // The store key that holds the record of the character `nombre`.
  static std::string characterKey(std::string_view nombre);

  // Characters.
  void guardar(const Personaje& p, const std::string& nombre);
  void agregarpersonajes(const std::string& nombre);
  std::optional<Personaje> Cargar(const std::string& nombre);
  void borrar(const std::string& nombre);
  std::vector<std::string> ObtenerPersonajes();
  // The stored document of a saved character as it is kept (for the
  // automation driver's `print character`), or nullopt.
  std::optional<std::string> storedCharacterDocument(const std::string& nombre);

  // Scene.
  void guardarPersonajes(const Personajes& personajes);
  std::optional<Personajes> CargarPersonajes();
  void guardarFondoEscena(const std::optional<std::string>& nombre);
  void guardarDrags(const ListaDragables& draglist);
  std::optional<ListaDragables> cargarDraggables();

  // Picture numbers.
  int ObtenerIndiceFotos();
  void aumentarIndiceFotos(int nuevo);

  // Palette.
  std::vector<StoredColour> ObtenerColores();
  void guardarColor(StoredColour col);
  void borrarColor(StoredColour col);

  // Counters and times.
  int obtenerMondeas();
  void actualizarMondeas(int cantidad);
  std::string obtenerCofre();
  void actualizarCofre(const std::string& tm);
  std::string obtenerTiempoEspera();
  void actualizarTiempoEspera(const std::string& tm);
  int obtenerAnuncios();
  void actualizarAnuncios();
  void resetearAnuncios();

 private:
  platform::PreferenceStore& store() const;

  platform::PreferenceStore* store_ = nullptr;  // nullptr: the process-wide store
};

}  // namespace quilmera

// `ManejadorDatos`: the one place where the app reads and writes what it keeps
// between runs. Every operation goes straight to the PreferenceStore (it holds
// no data), converting structured values to and from their XML documents.
//
// Character records live in a key space of their own: the record of a
// character named N is kept under "personaje:" + N, a prefix no fixed key
// has, so a character named "Monedas" or "personajes" leaves those values
// alone. Callers still name characters by their exact name.
//
// Failures: a stored value that does not read as its type (a document that
// does not parse, a value of the wrong kind, a number out of range) or a
// store that cannot be written ends the operation with an error that says
// why. A write that replaces a document that cannot be read first keeps its
// text, byte for byte, under "damaged:" + its key (":2", ":3", ... when that
// holds other text), in the same transaction, with a log line; so no damaged
// value is lost to the next save. A names list that cannot be read gives the
// names of the character records present instead, so damage never hides the
// gallery. A character is saved or deleted together with its names list.
//
// The store: each manager works on the store it is made on. The program makes
// one on its services' store and binds it as `Instance()`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/preference_store.h"
#include "platform/system/result.h"
#include "platform/system/single_instance.h"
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
  // Prefix of the keys where unreadable values are kept aside.
  static constexpr std::string_view kDamagedKeyPrefix = "damaged:";

  explicit ManejadorDatos(platform::PreferenceStore& store) : store_(store) {}

  // The shared instance: the manager bound to `shared` (the program's, on its
  // services' store). Using it while none is bound is a programmer error.
  static ManejadorDatos& Instance();
  // Where the program binds its manager for its life.
  static platform::SingleInstance<ManejadorDatos> shared;

  // The store key that holds the record of the character `nombre`.
  static std::string characterKey(std::string_view nombre);

  // The key of the n-th (1, 2, ...) text of `key` kept aside.
  static std::string damagedKey(std::string_view key, int n = 1);

  // Characters. A name must pass characterNameProblem.
  Status guardar(const Personaje& p, const std::string& nombre);
  // Several characters, each under its name, with the names list read and
  // written once (a restored gallery of many characters stays linear).
  struct NamedCharacter {
    const std::string& nombre;
    const Personaje& personaje;
  };
  Status guardarVarios(std::span<const NamedCharacter> characters);
  Status agregarpersonajes(const std::string& nombre);
  Result<std::optional<Personaje>> Cargar(const std::string& nombre);
  Status borrar(const std::string& nombre);
  Result<std::vector<std::string>> ObtenerPersonajes();
  // The names list as it is kept, or nullopt when there is none; writes nothing.
  Result<std::optional<std::vector<std::string>>> storedNames() const;
  // The stored document of a saved character as it is kept (for the
  // automation driver's `print character`), or nullopt.
  Result<std::optional<std::string>> storedCharacterDocument(const std::string& nombre);

  // Scene.
  Status guardarPersonajes(const Personajes& personajes);
  Result<std::optional<Personajes>> CargarPersonajes();
  Status guardarFondoEscena(const std::optional<std::string>& nombre);
  Status guardarDrags(const ListaDragables& draglist);
  Result<std::optional<ListaDragables>> cargarDraggables();
  // Keeps aside the stored scene's values when they cannot be read as one
  // scene (the names, positions and background together) or as a prop list;
  // true when something was kept now, false when all read or was kept before.
  Result<bool> keepUnreadableScene();

  // Picture numbers.
  Result<int> ObtenerIndiceFotos();
  Status aumentarIndiceFotos(int nuevo);

  // Palette.
  Result<std::vector<StoredColour>> ObtenerColores();
  Status guardarColor(StoredColour col);
  Status borrarColor(StoredColour col);

  // Counters and times.
  Result<int> obtenerMondeas();
  Status actualizarMondeas(int cantidad);
  Result<std::string> obtenerCofre();
  Status actualizarCofre(const std::string& tm);
  Result<std::string> obtenerTiempoEspera();
  Status actualizarTiempoEspera(const std::string& tm);
  Result<int> obtenerAnuncios();
  Status actualizarAnuncios();
  Status resetearAnuncios();

  // The store this manager works on.
  platform::PreferenceStore& store() const { return store_; }

 private:
  platform::PreferenceStore& store_;
};

}  // namespace quilmera

// The data manager's operations, each mapped onto fixed store keys (or a
// character's own key) and the documents of Helper.
#include "records/manejador_datos.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "platform/system/log.h"
#include "records/character_name.h"
#include "records/helper.h"

namespace quilmera {
namespace {

// Text, not a number: readTicks and the setters of the time values pass strings through without
// parsing them.
constexpr std::string_view kCeroTicks = "0";
constexpr int kMonedasIniciales = 100;

// The caller's `why` brings its own separator, so one helper serves both forms: ": " plus a parse
// error, or " is missing", which gives: stored value "fondo_escena" is missing.
Error storedValueError(std::string_view key, std::string_view why) {
  return fail("stored value \"" + std::string(key) + "\"" + std::string(why));
}

// Reads the document under `key` as T, or nullopt when the key is absent. A
// failure names the key it came from.
template <class T>
Result<std::optional<T>> readDocument(const platform::PreferenceStore& store, std::string_view key) {
  // Two layers are unpacked here: a failed Result is a store error and passes on unchanged, while
  // an empty optional means an absent key, which is a success. When T is itself an optional, as
  // for the background, the caller gets two nested optionals and must test both.
  Result<std::optional<std::string>> text = store.getString(key);
  if (!text) return fail(text.error());
  if (!*text) return std::optional<T>();
  Result<T> value = Helper::Deserialize<T>(**text);
  if (!value) return storedValueError(key, ": " + value.error());
  return std::optional<T>(std::move(*value));
}

// Keeps `text`, the unreadable value of `key`, under the first free key of
// "damaged:KEY", "damaged:KEY:2", ... unless one of them already holds it;
// true when it was kept now.
Result<bool> keepAside(platform::PreferenceStore& store, std::string_view key, std::string_view text,
                       std::string_view why) {
  // There is no upper limit on n; the search ends at the first key that is free or already holds
  // this text.
  for (int n = 1;; ++n) {
    const std::string aside = ManejadorDatos::damagedKey(key, n);
    Result<std::optional<platform::RawStoredValue>> there = store.rawValue(aside);
    if (!there) return fail(there.error());
    // The same text was kept earlier, so nothing is written. This makes repeated calls for one
    // damaged value use one key instead of a new one each time.
    if (*there && (*there)->kind == platform::StoredKind::String && (*there)->text == text) return false;
    // Other text, or a value of another kind, occupies this key; it is passed over so that nothing
    // kept earlier is overwritten.
    if (*there) continue;
    if (Status kept = store.setString(aside, text); !kept) return fail(kept.error());
    platform::log("stored value \"" + std::string(key) + "\" could not be read (" + std::string(why) +
                  "); its text is kept as \"" + aside + "\"");
    return true;
  }
}

// Whether a stored text reads as a value of its key: the reason when not.
using ReadCheck = std::optional<std::string> (*)(std::string_view text);

// Gives Helper::Deserialize the ReadCheck signature: the parsed value is dropped and only the
// error text, if there is one, comes back.
template <class T>
std::optional<std::string> readsAs(std::string_view text) {
  Result<T> value = Helper::Deserialize<T>(text);
  if (value) return std::nullopt;
  return value.error();
}

// Replaces the text under `key`; a value there that does not pass `check`
// is kept aside first, in the same transaction, so no write destroys it.
Status replaceText(platform::PreferenceStore& store, std::string_view key, std::string_view text, ReadCheck check) {
  // Opened before the old value is read, so the check, the copy and the replacement belong to one
  // transaction. Callers such as guardarVarios already hold one of their own at this point, so
  // transactions nest here. The error returns below leave without a commit.
  Result<platform::PreferenceStore::Transaction> write = store.beginTransaction();
  if (!write) return fail(write.error());
  Result<std::optional<platform::RawStoredValue>> old = store.rawValue(key);
  if (!old) return fail(old.error());
  // Only a string has document text to keep; an absent key or a value of another kind goes
  // straight to the write.
  if (*old && (*old)->kind == platform::StoredKind::String) {
    if (std::optional<std::string> why = check((*old)->text))
      if (Result<bool> kept = keepAside(store, key, (*old)->text, *why); !kept) return fail(kept.error());
  }
  if (Status written = store.setString(key, text); !written) return written;
  return write->commit();
}

// One T picks both the serializer and the check, so the old text is judged as the same type that
// replaces it. Lists of names go through readsAsNames instead, which is stricter.
template <class T>
Status writeDocument(platform::PreferenceStore& store, std::string_view key, const T& value) {
  return replaceText(store, key, Helper::Serialize(value), readsAs<T>);
}

// The document under `key`, or `fallback` written there and given when the key is absent.
template <class T>
Result<T> readOrWriteDefault(platform::PreferenceStore& store, std::string_view key, const T& fallback) {
  // A failed read returns before the write below, so the default only fills an absent key and
  // never replaces a damaged document.
  Result<std::optional<T>> stored = readDocument<T>(store, key);
  if (!stored) return fail(stored.error());
  if (*stored) return std::move(**stored);
  if (Status written = writeDocument(store, key, fallback); !written) return fail(written.error());
  return fallback;
}

// A list of names; an entry without a value is damage, not a name.
Result<std::optional<std::vector<std::string>>> readNames(const platform::PreferenceStore& store,
                                                          std::string_view key) {
  Result<std::optional<TextList>> list = readDocument<TextList>(store, key);
  if (!list) return fail(list.error());
  if (!*list) return std::optional<std::vector<std::string>>();
  std::vector<std::string> names;
  names.reserve((*list)->size());
  for (const std::optional<std::string>& name : **list) {
    // One entry without a value fails the whole list. readsAsNames must refuse the same lists, or
    // a write would replace a list that this function cannot read without keeping its text.
    if (!name) return storedValueError(key, ": a name has no value");
    names.push_back(*name);
  }
  return std::optional(std::move(names));
}

// The characters' names from their own record keys, in byte order.
Result<std::vector<std::string>> namesOfStoredRecords(const platform::PreferenceStore& store) {
  Result<std::vector<std::string>> keys = store.keys();
  if (!keys) return fail(keys.error());
  std::vector<std::string> names;
  for (const std::string& key : *keys) {
    // "personaje:Ana" gives "Ana". The list's own key "personajes" does not match, having an "s"
    // where the prefix has its colon, and neither does a copy such as "damaged:personaje:Ana",
    // which starts differently.
    if (key.starts_with(ManejadorDatos::kCharacterKeyPrefix))
      names.push_back(key.substr(ManejadorDatos::kCharacterKeyPrefix.size()));
  }
  return names;
}

// The gallery's names list; one that cannot be read gives the names of the
// records that are there, so no damage hides the characters (the damaged
// list is kept aside by the next write of the list).
Result<std::optional<std::vector<std::string>>> readGalleryNames(const platform::PreferenceStore& store) {
  Result<std::optional<std::vector<std::string>>> names = readNames(store, ManejadorDatos::kPersonajes);
  // An absent list is a success holding nullopt and is returned as such; names are recovered from
  // the record keys only when the read failed.
  if (names) return names;
  Result<std::vector<std::string>> recovered = namesOfStoredRecords(store);
  if (!recovered) return fail(recovered.error());
  platform::log(names.error() + "; the gallery lists the " + std::to_string(recovered->size()) +
                " stored characters instead");
  return std::optional(std::move(*recovered));
}

// A names list reads when it is a list whose every entry has a value.
std::optional<std::string> readsAsNames(std::string_view text) {
  // readsAs<TextList> would not be enough as a check: a list with a nil entry parses, yet
  // readNames rejects it. Testing the entries here gets such a list kept aside before it is
  // replaced.
  Result<TextList> list = Helper::Deserialize<TextList>(text);
  if (!list) return list.error();
  for (const std::optional<std::string>& name : *list)
    if (!name) return "a name has no value";
  return std::nullopt;
}

Status writeNames(platform::PreferenceStore& store, std::string_view key, const std::vector<std::string>& names) {
  return replaceText(store, key, Helper::Serialize(TextList(names.begin(), names.end())), readsAsNames);
}

// The integer under `key`, or `fallback` written there and given when absent.
Result<int> readIntOrWriteDefault(platform::PreferenceStore& store, std::string_view key, int fallback) {
  // A value that getInt cannot give is an error, not an absence, so the fallback is not written
  // over it.
  Result<std::optional<std::int32_t>> stored = store.getInt(key);
  if (!stored) return fail(stored.error());
  if (*stored) return **stored;
  if (Status written = store.setInt(key, fallback); !written) return fail(written.error());
  return fallback;
}

Result<std::string> readTicks(platform::PreferenceStore& store, std::string_view key) {
  Result<std::optional<std::string>> ticks = store.getString(key);
  if (!ticks) return fail(ticks.error());
  // The text is handed over as stored, without a check that it is a number; that is left to the
  // caller.
  if (*ticks) return std::move(**ticks);
  if (Status written = store.setString(key, kCeroTicks); !written) return fail(written.error());
  return std::string(kCeroTicks);
}

}  // namespace

platform::SingleInstance<ManejadorDatos> ManejadorDatos::shared;

// Creates nothing by itself: with no manager bound to `shared` it throws std::logic_error, so the
// binding has to come before the first use.
ManejadorDatos& ManejadorDatos::Instance() {
  if (!shared) throw std::logic_error("ManejadorDatos.Instance used before the program bound it");
  return *shared.get();
}

std::string ManejadorDatos::characterKey(std::string_view nombre) {
  std::string key(kCharacterKeyPrefix);
  key += nombre;
  return key;
}

// Characters.

std::string ManejadorDatos::damagedKey(std::string_view key, int n) {
  std::string aside(kDamagedKeyPrefix);
  aside += key;
  // The first copy has no number: for "Monedas", n = 1 gives "damaged:Monedas" and n = 2 gives
  // "damaged:Monedas:2".
  if (n > 1) aside += ":" + std::to_string(n);
  return aside;
}

Status ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) {
  // NamedCharacter holds references, so this copies neither the record nor the name. Going through
  // guardarVarios gives a single save the same name check and transaction as a batch.
  const NamedCharacter one{nombre, p};
  return guardarVarios(std::span(&one, 1));
}

Status ManejadorDatos::guardarVarios(std::span<const NamedCharacter> characters) {
  // Every name is checked before the transaction starts, so one bad name refuses the whole batch
  // with nothing written.
  for (const NamedCharacter& c : characters) {
    if (std::optional<std::string> problem = characterNameProblem(c.nombre))
      return fail("the name cannot be kept: " + *problem);
  }
  // The records and the list that shows them land together, or not at all.
  Result<platform::PreferenceStore::Transaction> save = store().beginTransaction();
  if (!save) return fail(save.error());
  Result<std::optional<std::vector<std::string>>> stored = readGalleryNames(store());
  if (!stored) return fail(stored.error());
  std::vector<std::string> names = stored->value_or(std::vector<std::string>{});
  std::unordered_set<std::string> listed(names.begin(), names.end());
  for (const NamedCharacter& c : characters) {
    if (Status written = writeDocument(store(), characterKey(c.nombre), c.personaje); !written) return written;
    // insert reports true only for a name not yet listed. With Ana and Luis listed, saving Luis
    // and Eva gives Ana, Luis, Eva: Luis gets a new record but keeps his place. A name given twice
    // in a batch is listed once, and its later record replaces the earlier.
    if (listed.insert(c.nombre).second) names.push_back(c.nombre);
  }
  if (Status written = writeNames(store(), kPersonajes, names); !written) return written;
  return save->commit();
}

// Touches the list alone: no record is written and the name is not checked here. The list is
// rewritten even if the name is already in it.
Status ManejadorDatos::agregarpersonajes(const std::string& nombre) {
  Result<std::optional<std::vector<std::string>>> stored = readGalleryNames(store());
  if (!stored) return fail(stored.error());
  std::vector<std::string> names = stored->value_or(std::vector<std::string>{});
  if (std::find(names.begin(), names.end(), nombre) == names.end()) names.push_back(nombre);
  return writeNames(store(), kPersonajes, names);
}

// Looks only at the record's key, not at the names list: nullopt means no record, while a damaged
// record is an error.
Result<std::optional<Personaje>> ManejadorDatos::Cargar(const std::string& nombre) {
  return readDocument<Personaje>(store(), characterKey(nombre));
}

// The text is not parsed, so a document that Cargar rejects can still be obtained here.
Result<std::optional<std::string>> ManejadorDatos::storedCharacterDocument(const std::string& nombre) {
  return store().getString(characterKey(nombre));
}

Status ManejadorDatos::borrar(const std::string& nombre) {
  // The record and its entry in the list go together, or both stay.
  Result<platform::PreferenceStore::Transaction> removal = store().beginTransaction();
  if (!removal) return fail(removal.error());
  if (Status deleted = store().deleteKey(characterKey(nombre)); !deleted) return deleted;
  Result<std::optional<std::vector<std::string>>> names = readGalleryNames(store());
  if (!names) return fail(names.error());
  // Without a list there is nothing to take the name from, and none is created; the record's
  // removal is still committed.
  if (*names) {
    std::vector<std::string>& list = **names;
    const auto found = std::find(list.begin(), list.end(), nombre);
    if (found != list.end()) list.erase(found);
    if (Status written = writeNames(store(), kPersonajes, list); !written) return written;
  }
  return removal->commit();
}

Result<std::optional<std::vector<std::string>>> ManejadorDatos::storedNames() const {
  return readGalleryNames(store());
}

Result<std::vector<std::string>> ManejadorDatos::ObtenerPersonajes() {
  Result<std::optional<std::vector<std::string>>> names = readGalleryNames(store());
  if (!names) return fail(names.error());
  if (*names) return std::move(**names);
  // Unlike storedNames, this stores an empty list when there is none, so a plain read can write.
  if (Status written = writeNames(store(), kPersonajes, {}); !written) return fail(written.error());
  return std::vector<std::string>{};
}

// Scene.

Status ManejadorDatos::guardarPersonajes(const Personajes& personajes) {
  TextList names;
  std::vector<StoredPosition> positions;
  // Both lists are filled in one pass, so entry i of each belongs to the same character.
  // CargarPersonajes relies on this to pair them by index.
  personajes.PersonajesLista.forEach([&](const std::string& name, const StoredPosition& p) {
    names.emplace_back(name);
    positions.push_back(p);
  });
  // The three values describe one scene: they land together or not at all.
  Result<platform::PreferenceStore::Transaction> scene = store().beginTransaction();
  if (!scene) return fail(scene.error());
  if (Status written = replaceText(store(), kNombresEscena, Helper::Serialize(names), readsAsNames); !written)
    return written;
  if (Status written = writeDocument(store(), kPosicionesEscena, positions); !written) return written;
  if (Status written = writeDocument(store(), kFondoEscena, personajes.Fondo); !written) return written;
  return scene->commit();
}

Result<std::optional<Personajes>> ManejadorDatos::CargarPersonajes() {
  Result<std::optional<std::vector<std::string>>> names = readNames(store(), kNombresEscena);
  if (!names) return fail(names.error());
  // The names key decides whether a scene exists. A background stored alone through
  // guardarFondoEscena therefore still reads as no scene, but once the names are there, both other
  // values are required.
  if (!*names) return std::optional<Personajes>();
  Result<std::optional<std::vector<StoredPosition>>> positions =
      readDocument<std::vector<StoredPosition>>(store(), kPosicionesEscena);
  if (!positions) return fail(positions.error());
  if (!*positions) return storedValueError(kPosicionesEscena, " is missing");
  // The outer optional is empty when the key is absent, which is an error below; the inner one is
  // empty when the scene was saved without a background, which is valid.
  Result<std::optional<std::optional<std::string>>> fondo =
      readDocument<std::optional<std::string>>(store(), kFondoEscena);
  if (!fondo) return fail(fondo.error());
  if (!*fondo) return storedValueError(kFondoEscena, " is missing");

  Personajes scene;
  scene.Fondo = std::move(**fondo);
  for (std::size_t i = 0; i < (*names)->size(); ++i) {
    const std::string& name = (**names)[i];
    // Two names with one position fail at i = 1. Positions beyond the last name are not looked at.
    if (i >= (*positions)->size()) return storedValueError(kPosicionesEscena, " has no position for \"" + name + "\"");
    // add throws on a name already entered, so the repeat is caught first and returned as an
    // error.
    if (scene.PersonajesLista.contains(name)) return storedValueError(kNombresEscena, " holds \"" + name + "\" twice");
    scene.PersonajesLista.add(name, (**positions)[i]);
  }
  return std::optional(std::move(scene));
}

Status ManejadorDatos::guardarFondoEscena(const std::optional<std::string>& nombre) {
  return writeDocument(store(), kFondoEscena, nombre);
}

Status ManejadorDatos::guardarDrags(const ListaDragables& draglist) { return writeDocument(store(), kDrags, draglist); }

Result<std::optional<ListaDragables>> ManejadorDatos::cargarDraggables() {
  return readDocument<ListaDragables>(store(), kDrags);
}

Result<bool> ManejadorDatos::keepUnreadableScene() {
  Result<platform::PreferenceStore::Transaction> keeping = store().beginTransaction();
  if (!keeping) return fail(keeping.error());
  bool kept = false;
  const auto keepEach = [&](std::initializer_list<std::string_view> keys, const std::string& why) -> Status {
    for (std::string_view key : keys) {
      Result<std::optional<platform::RawStoredValue>> value = store().rawValue(key);
      if (!value) return fail(value.error());
      if (!*value || (*value)->kind != platform::StoredKind::String) continue;
      Result<bool> now = keepAside(store(), key, (*value)->text, why);
      if (!now) return fail(now.error());
      // keepAside has already run for this key, so the short circuit skips no work; one new copy
      // is enough to make the result true.
      kept = kept || *now;
    }
    return {};
  };
  // The scene fails as a unit, so all three texts are kept. Two names with one position, for
  // instance, are documents that each parse alone; replaceText would see no damage in them and
  // keep nothing.
  if (Result<std::optional<Personajes>> scene = CargarPersonajes(); !scene) {
    if (Status s = keepEach({kNombresEscena, kPosicionesEscena, kFondoEscena}, scene.error()); !s)
      return fail(s.error());
  }
  // Props are read separately, so a damaged prop list does not cause the scene's texts to be
  // copied, nor the reverse. The original values stay under their keys.
  if (Result<std::optional<ListaDragables>> props = cargarDraggables(); !props) {
    if (Status s = keepEach({kDrags}, props.error()); !s) return fail(s.error());
  }
  if (Status done = keeping->commit(); !done) return fail(done.error());
  return kept;
}

// Picture numbers.

Result<int> ManejadorDatos::ObtenerIndiceFotos() { return readOrWriteDefault(store(), kIndiceFotos, 0); }

// Stores `nuevo` itself and adds nothing, so the caller passes the next number.
Status ManejadorDatos::aumentarIndiceFotos(int nuevo) { return writeDocument(store(), kIndiceFotos, nuevo); }

// Palette.

Result<std::vector<StoredColour>> ManejadorDatos::ObtenerColores() {
  return readOrWriteDefault(store(), kColores, std::vector<StoredColour>{});
}

Status ManejadorDatos::guardarColor(StoredColour col) {
  // An unreadable palette ends the operation here, before any write, so the new colour never
  // replaces it.
  Result<std::vector<StoredColour>> colours = ObtenerColores();
  if (!colours) return fail(colours.error());
  colours->push_back(col);
  return writeDocument(store(), kColores, *colours);
}

Status ManejadorDatos::borrarColor(StoredColour col) {
  Result<std::vector<StoredColour>> colours = ObtenerColores();
  if (!colours) return fail(colours.error());
  const auto found = std::find(colours->begin(), colours->end(), col);
  // Only the first equal entry goes. guardarColor does not look for duplicates, so a colour added
  // twice needs two removals.
  if (found != colours->end()) colours->erase(found);
  return writeDocument(store(), kColores, *colours);
}

// Counters and times.

Result<int> ManejadorDatos::obtenerMondeas() { return readIntOrWriteDefault(store(), kMonedas, kMonedasIniciales); }

Status ManejadorDatos::actualizarMondeas(int cantidad) {
  Result<bool> present = store().hasKey(kMonedas);
  if (!present) return fail(present.error());
  // `cantidad` is the new total, not a difference: passing 30 over a stored 100 leaves 30. While
  // the key is absent, 0 is stored whatever `cantidad` is; obtenerMondeas makes the key present by
  // writing 100.
  return store().setInt(kMonedas, *present ? cantidad : 0);
}

Result<std::string> ManejadorDatos::obtenerCofre() { return readTicks(store(), kCofre); }

Status ManejadorDatos::actualizarCofre(const std::string& tm) { return store().setString(kCofre, tm); }

Result<std::string> ManejadorDatos::obtenerTiempoEspera() { return readTicks(store(), kTiempoEspera); }

Status ManejadorDatos::actualizarTiempoEspera(const std::string& tm) { return store().setString(kTiempoEspera, tm); }

Result<int> ManejadorDatos::obtenerAnuncios() { return readIntOrWriteDefault(store(), kAnuncios, 0); }

Status ManejadorDatos::actualizarAnuncios() {
  // Read directly rather than through obtenerAnuncios, which would first write a 0; an absent key
  // goes straight to 1.
  Result<std::optional<std::int32_t>> watched = store().getInt(kAnuncios);
  if (!watched) return fail(watched.error());
  // Held at the top rather than wrapping round to a negative count.
  const int next = !*watched ? 1 : **watched == std::numeric_limits<int>::max() ? **watched : **watched + 1;
  return store().setInt(kAnuncios, next);
}

Status ManejadorDatos::resetearAnuncios() { return store().setInt(kAnuncios, 0); }

}  // namespace quilmera

// The data manager over a real store file: fresh-install defaults, the
// characters list, the scene, props, palette and counters, the key-collision
// mend, and damaged stored values failing without being touched.
#include "records/manejador_datos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>

#include <sqlite3.h>

#include "records/helper.h"

namespace quilmera {
namespace {

using platform::PreferenceStore;
using ::testing::ElementsAre;

// The message is fetched only when the check fails, as the streamed part of the macro does not run
// otherwise. A failure here does not stop the calling test.
void expectOk(const Status& status) { EXPECT_TRUE(status.ok()) << status.error(); }

// Each test gets its own folder and database file. Tests act through datos_ and look at the raw
// values through store_, so they see what was really written and not just what the manager
// reports.
class ManejadorDatosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs this writable string; the
    // finished name is then copied to folder_.
    std::string pattern = (std::filesystem::temp_directory_path() / "datos-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::open(folder_ / "prefs.sqlite3", 0, log_);
    ASSERT_TRUE(store.ok()) << store.error();
    store_ = std::move(*store);
    datos_ = std::make_unique<ManejadorDatos>(*store_);
  }
  // The manager works on a reference to the store, so it goes first, then the store, and the
  // folder is removed once nothing uses the file.
  void TearDown() override {
    datos_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  // For lists known to be sound: the key must be present, the document readable and each entry
  // non-null, since the values are dereferenced without a check.
  std::vector<std::string> storedNames(std::string_view key) {
    std::vector<std::string> names;
    const Result<TextList> list = Helper::Deserialize<TextList>(**store_->getString(key));
    for (const auto& n : *list) names.push_back(*n);
    return names;
  }

  std::filesystem::path folder_;
  // Passed to the store when it opens. Being declared before store_, it is destroyed after it.
  platform::Log log_;
  std::unique_ptr<PreferenceStore> store_;
  std::unique_ptr<ManejadorDatos> datos_;
};

// Each getter is followed by a look at the store, because the first read of a missing value also
// writes its default: reading the coins gives 100 and leaves 100 under "Monedas".
TEST_F(ManejadorDatosTest, AFreshInstallGivesAndWritesTheDefaults) {
  EXPECT_TRUE(datos_->ObtenerPersonajes()->empty());
  EXPECT_EQ(store_->getString("personajes"), Helper::Serialize(TextList{}));
  EXPECT_EQ(datos_->obtenerMondeas(), 100);
  EXPECT_EQ(store_->getInt("Monedas"), 100);
  EXPECT_EQ(datos_->obtenerCofre(), "0");
  EXPECT_EQ(store_->getString("Chest_Controller"), "0");
  EXPECT_EQ(datos_->obtenerTiempoEspera(), "0");
  EXPECT_EQ(store_->getString("Tiempo_Espera"), "0");
  EXPECT_EQ(datos_->obtenerAnuncios(), 0);
  EXPECT_EQ(store_->getInt("anuncios__disponibles"), 0);
  EXPECT_EQ(datos_->ObtenerIndiceFotos(), 0);
  // This counter is stored as an XML document of an int, unlike the coins and the advert count,
  // which are integer values of the store.
  EXPECT_EQ(store_->getString("fotosPersonajes"), Helper::Serialize(0));
  EXPECT_TRUE(datos_->ObtenerColores()->empty());
  EXPECT_EQ(store_->getString("Colores_addded_new"), Helper::Serialize(std::vector<StoredColour>{}));

  // Scene, props and single characters have no default. Their absence is a successful read with no
  // value, and the two keys checked below show that reading did not create them.
  EXPECT_EQ(datos_->CargarPersonajes(), std::nullopt);
  EXPECT_EQ(datos_->cargarDraggables(), std::nullopt);
  EXPECT_EQ(datos_->Cargar("Ana"), std::nullopt);
  EXPECT_EQ(datos_->storedCharacterDocument("Ana"), std::nullopt);
  EXPECT_EQ(store_->hasKey("personajesString_escena"), false);
  EXPECT_EQ(store_->hasKey("drags_escena"), false);
}

TEST_F(ManejadorDatosTest, CharactersSaveLoadAndDelete) {
  Personaje first("Ana");
  first.Edad = "7";
  Personaje second("Ana");
  second.Edad = "8";
  second.Elementos = std::vector<Elemento>{Elemento("ojos_2", {0.5f, 0.5f, 0.5f, 1})};

  expectOk(datos_->guardar(first, "Ana"));
  expectOk(datos_->guardar(Personaje("Luz"), "Luz"));
  // Saving a name again replaces the record but keeps its place in the list, so Ana stays ahead of
  // Luz and appears once.
  expectOk(datos_->guardar(second, "Ana"));
  EXPECT_THAT(*datos_->ObtenerPersonajes(), ElementsAre("Ana", "Luz"));
  EXPECT_EQ(datos_->Cargar("Ana"), second);
  EXPECT_EQ(datos_->storedCharacterDocument("Ana"), Helper::Serialize(second));
  EXPECT_EQ(datos_->Cargar("ana"), std::nullopt);  // names are exact

  expectOk(datos_->borrar("Ana"));
  EXPECT_EQ(datos_->Cargar("Ana"), std::nullopt);
  EXPECT_THAT(*datos_->ObtenerPersonajes(), ElementsAre("Luz"));
  expectOk(datos_->guardar(first, "Ana"));  // saved again: goes last
  EXPECT_THAT(*datos_->ObtenerPersonajes(), ElementsAre("Luz", "Ana"));

  // Deleting a name that is not there removes nothing but rewrites the list.
  expectOk(store_->setString("personajes", Helper::Serialize(TextList{"Luz", "Ana"}) + "\n"));
  expectOk(datos_->borrar("Nadie"));
  // The extra newline put in above makes the stored bytes differ from a fresh document with the
  // same names. Its disappearance proves that the list was written again.
  EXPECT_EQ(store_->getString("personajes"), Helper::Serialize(TextList{"Luz", "Ana"}));
}

TEST_F(ManejadorDatosTest, SeveralCharactersAtOnceJoinTheListOnceEach) {
  expectOk(datos_->guardar(Personaje("Luz"), "Luz"));
  Personaje ana("Ana");
  ana.Edad = "7";
  const Personaje luz("Luz again");
  const std::string anaName = "Ana", luzName = "Luz";
  // Luz is in the list already and Ana comes twice in the batch. The expected result is Luz in her
  // old place and Ana added once at the end.
  const ManejadorDatos::NamedCharacter batch[] = {{anaName, ana}, {luzName, luz}, {anaName, ana}};
  expectOk(datos_->guardarVarios(batch));
  EXPECT_THAT(*datos_->ObtenerPersonajes(), ElementsAre("Luz", "Ana"));
  EXPECT_EQ(datos_->Cargar("Ana"), ana);
  // The record's own Name is "Luz again", but it is found under "Luz": the name passed along with
  // a character decides where it is stored.
  EXPECT_EQ(datos_->Cargar("Luz"), luz);
}

// Deleting must not create an empty list as a side effect, unlike ObtenerPersonajes, which writes
// one when it is missing.
TEST_F(ManejadorDatosTest, DeletingWithoutAListLeavesTheListAbsent) {
  expectOk(datos_->borrar("Ana"));
  EXPECT_EQ(store_->hasKey("personajes"), false);
}

TEST_F(ManejadorDatosTest, CharactersNamedLikeFixedKeysLeaveThoseValuesAlone) {
  expectOk(datos_->actualizarMondeas(5));  // absent: stores 0
  EXPECT_EQ(datos_->obtenerMondeas(), 0);
  // The first update found no value and stored 0, so a second one is needed before the amount
  // given takes effect.
  expectOk(datos_->actualizarMondeas(250));
  expectOk(datos_->guardarColor({1, 0, 0, 1}));
  expectOk(datos_->guardarPersonajes(Personajes{}));
  // Records are stored under "personaje:" plus the name, so "Monedas" goes to "personaje:Monedas"
  // and leaves the coins alone. The empty name uses the bare prefix as its key, and the name
  // "personaje:" doubles it, so those two do not meet. The last name would break a statement built
  // by pasting text together.
  const std::vector<std::string> names = {"Monedas",
                                          "personajes",
                                          "Colores_addded_new",
                                          "personajesString_escena",
                                          "fondo_escena",
                                          "Chest_Controller",
                                          "anuncios__disponibles",
                                          "personaje:",
                                          "",
                                          "'; DROP TABLE preferences; --"};
  for (const std::string& name : names) {
    Personaje p(name);
    p.Resumen = "I am " + name;
    expectOk(datos_->guardar(p, name));
  }
  // Runs after the last save, so a record overwritten by a later name would show up here.
  for (const std::string& name : names) {
    // valueOr turns a failed read into an absent one, so one check covers both before the value is
    // dereferenced below.
    ASSERT_TRUE(datos_->Cargar(name).valueOr(std::nullopt)) << name;
    EXPECT_EQ((*datos_->Cargar(name))->Resumen, "I am " + name);
  }
  EXPECT_EQ(datos_->obtenerMondeas(), 250);
  EXPECT_THAT(*datos_->ObtenerColores(), ElementsAre(StoredColour{1, 0, 0, 1}));
  EXPECT_EQ(datos_->ObtenerPersonajes(), names);
  // The empty scene saved at the start must still read, although characters were saved under the
  // names of two of its keys.
  EXPECT_TRUE(datos_->CargarPersonajes().valueOr(std::nullopt));

  // Deletes the two records, not the values with the same names: the coins stay at 250 and the
  // list loses two entries.
  expectOk(datos_->borrar("Monedas"));
  expectOk(datos_->borrar("personajes"));
  EXPECT_EQ(datos_->obtenerMondeas(), 250);
  EXPECT_EQ(datos_->Cargar("Monedas"), std::nullopt);
  EXPECT_EQ(datos_->ObtenerPersonajes()->size(), names.size() - 2);
}

TEST_F(ManejadorDatosTest, TheSceneKeepsItsMapOrderThroughTheStore) {
  Personajes scene;
  scene.PersonajesLista.add("Ana", {1, 2, 0});
  scene.PersonajesLista.add("Luz", {-3.5f, 0.25f, 0});
  scene.PersonajesLista.add("Sol", {0.1f, 0, 0});
  // Removing Ana frees the first slot, which the next name added fills. The order is then Mar,
  // Luz, Sol, and storing must keep it.
  scene.PersonajesLista.remove("Ana");
  scene.PersonajesLista.add("Mar", {9, 9, 0});  // takes Ana's place
  scene.Fondo = "fondo_3";
  expectOk(datos_->guardarPersonajes(scene));

  // Names and positions are two separate lists matched by index, so both have to follow the same
  // order: Mar at 0 with 9, 9, Luz at 1, Sol at 2.
  EXPECT_THAT(storedNames("personajesString_escena"), ElementsAre("Mar", "Luz", "Sol"));
  EXPECT_EQ(Helper::Deserialize<std::vector<StoredPosition>>(**store_->getString("personajesVector3_escena")),
            (std::vector<StoredPosition>{{9, 9, 0}, {-3.5f, 0.25f, 0}, {0.1f, 0, 0}}));
  const std::optional<Personajes> back = datos_->CargarPersonajes().valueOr(std::nullopt);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, scene);

  expectOk(datos_->guardarFondoEscena(std::string("fondo_1")));
  EXPECT_EQ((*datos_->CargarPersonajes())->Fondo, "fondo_1");
  // Clearing the background must still leave a value under its key, since a scene whose background
  // value is missing fails to read.
  expectOk(datos_->guardarFondoEscena(std::nullopt));
  EXPECT_EQ((*datos_->CargarPersonajes())->Fondo, std::nullopt);
}

// A scene of 100,000 characters reads back whole; finding each name in the
// map must not cost a walk over the others (that took about a minute).
TEST_F(ManejadorDatosTest, AHugeSceneReadsBackInOrder) {
  Personajes scene;
  // The index is also the x coordinate, so a mixed-up position would show. Values up to 99999 are
  // exact in a float and within the limit for positions.
  for (int i = 0; i < 100000; ++i) scene.PersonajesLista.add("c" + std::to_string(i), {float(i), 0, 0});
  expectOk(datos_->guardarPersonajes(scene));
  const std::optional<Personajes> back = datos_->CargarPersonajes().valueOr(std::nullopt);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PersonajesLista.size(), 100000u);
  EXPECT_EQ(*back->PersonajesLista.find("c99999"), (StoredPosition{99999, 0, 0}));
  EXPECT_EQ(*back, scene);
}

// The scene's names, positions and background land together: when the last
// of the three writes fails (here a trigger refuses it, as a full disk
// would), the first two are undone and the old scene reads back whole.
TEST_F(ManejadorDatosTest, ASceneWriteThatFailsHalfWayLeavesTheOldScene) {
  // This scene must be saved first for two reasons: it is what has to survive, and the trigger
  // fires on updates, so the background row must already exist.
  Personajes old;
  old.PersonajesLista.add("Ana", {1, 2, 0});
  old.Fondo = "fondo_1";
  expectOk(datos_->guardarPersonajes(old));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder_ / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
  // The condition on the key lets the names and positions through and stops the background alone.
  // ABORT undoes just the refused statement and leaves the transaction's earlier writes standing,
  // so the store itself has to roll those back.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER full_disk BEFORE UPDATE ON preferences WHEN NEW.key = 'fondo_escena'"
                         " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  Personajes changed;
  changed.PersonajesLista.add("Luz", {3, 4, 0});
  changed.PersonajesLista.add("Sol", {5, 6, 0});
  changed.Fondo = "fondo_2";
  // The new scene differs from the old in names, positions and background, so a partly written one
  // could not pass for either.
  EXPECT_FALSE(datos_->guardarPersonajes(changed).ok());
  EXPECT_EQ(datos_->CargarPersonajes(), old);
}

TEST_F(ManejadorDatosTest, SceneReadsFailOnMissingOrInconsistentValues) {
  const std::string names2 = Helper::Serialize(TextList{"Ana", "Luz"});
  const std::string positions1 = Helper::Serialize(std::vector<StoredPosition>{{1, 1, 0}});
  const std::string positions2 = Helper::Serialize(std::vector<StoredPosition>{{1, 1, 0}, {2, 2, 0}});
  const std::string fondo = Helper::Serialize(std::optional<std::string>(""));
  // An empty optional means that the key is deleted for that row. In each row one aspect is wrong
  // and the rest is sound, so the failure can be put down to it.
  const struct {
    const char* what;
    std::optional<std::string> names, positions, background;
  } cases[] = {
      {"positions missing", names2, std::nullopt, fondo},
      {"background missing", names2, positions2, std::nullopt},
      {"positions damaged", names2, "<ArrayOfVector3><Vector3><x>?</x></Vector3></ArrayOfVector3>", fondo},
      {"background damaged", names2, positions2, "<int>3</int>"},
      {"names damaged", "<ArrayOfString>", positions2, fondo},
      {"a name without a position", names2, positions1, fondo},
      {"a name twice", Helper::Serialize(TextList{"Ana", "Ana"}), positions2, fondo},
      {"a name without a value", Helper::Serialize(TextList{"Ana", std::nullopt}), positions2, fondo},
  };
  for (const auto& c : cases) {
    // Sets or deletes all three keys for each row, so nothing is left over from the row before.
    for (const auto& [key, value] :
         {std::pair{"personajesString_escena", c.names}, std::pair{"personajesVector3_escena", c.positions},
          std::pair{"fondo_escena", c.background}}) {
      expectOk(value ? store_->setString(key, *value) : store_->deleteKey(key));
    }
    EXPECT_FALSE(datos_->CargarPersonajes().ok()) << c.what;
    // A failed read must leave the stored text as it was, since it may be the one remaining copy
    // of the scene.
    EXPECT_EQ(store_->getString("personajesString_escena"), c.names) << c.what;
    EXPECT_EQ(store_->getString("personajesVector3_escena"), c.positions) << c.what;
  }
}

// A names list that cannot be read hides no character: the gallery lists the
// records present, a save or delete goes on over it, and the damaged text is
// kept aside byte for byte by the write that replaces it.
TEST_F(ManejadorDatosTest, ADamagedNamesListIsKeptAsideAndTheRecordsStillShow) {
  expectOk(datos_->guardar(Personaje("Ana"), "Ana"));
  expectOk(datos_->guardar(Personaje("Bea"), "Bea"));
  // An unclosed root, a bare ampersand, a byte that is not UTF-8, and a null entry. The last is a
  // well-formed list of texts, but a character without a name counts as damage here.
  for (const std::string& damaged : {std::string("<ArrayOfString><string>Ana</string>"),
                                     std::string("<ArrayOfString><string>Tom & Jerry</string></ArrayOfString>"),
                                     std::string("<ArrayOfString><string>A\xff</string></ArrayOfString>"),
                                     std::string("<ArrayOfString><string i:nil=\"true\" "
                                                 "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"/>"
                                                 "</ArrayOfString>")}) {
    expectOk(store_->setString("personajes", damaged));
    // The names come from the records themselves, found by their key prefix, so both characters
    // appear whatever the list says.
    EXPECT_THAT(*datos_->ObtenerPersonajes(), ElementsAre("Ana", "Bea")) << damaged;
    // This save is the first write over the damaged list. It moves the old text aside and writes a
    // list rebuilt from the records plus the new name, so the delete below works on a sound list
    // again.
    expectOk(datos_->guardar(Personaje("Luz"), "Luz"));
    EXPECT_THAT(storedNames("personajes"), ElementsAre("Ana", "Bea", "Luz")) << damaged;
    expectOk(datos_->borrar("Luz"));
    EXPECT_EQ(store_->hasKey("personaje:Luz"), false);
    EXPECT_THAT(storedNames("personajes"), ElementsAre("Ana", "Bea"));
  }
  // The first copy takes the plain key, and later ones with different text get :2, :3 and so on,
  // so no earlier copy is overwritten.
  EXPECT_EQ(store_->getString("damaged:personajes"), "<ArrayOfString><string>Ana</string>");
  EXPECT_EQ(store_->getString("damaged:personajes:2"), "<ArrayOfString><string>Tom & Jerry</string></ArrayOfString>");
  EXPECT_EQ(store_->getString("damaged:personajes:3"), "<ArrayOfString><string>A\xff</string></ArrayOfString>");
  EXPECT_TRUE(store_->hasKey("damaged:personajes:4").valueOr(false));
  // The same damage met again is not kept twice.
  expectOk(store_->setString("personajes", "<ArrayOfString><string>Ana</string>"));
  expectOk(datos_->guardar(Personaje("Luz"), "Luz"));
  // The text equals the first copy kept, so no fifth one appears. Repeated saves over the same
  // damage do not fill the store.
  EXPECT_FALSE(store_->hasKey("damaged:personajes:5").valueOr(true));
}

// Every write over a value that could not be read keeps the old text first,
// whatever the key and the kind of damage.
TEST_F(ManejadorDatosTest, AWriteOverADamagedValueKeepsItsTextAside) {
  // Each key is given each text, so most are documents of the wrong type for it, while some have
  // the right root with a bad number, stray bytes or a bare ampersand inside.
  const char* kinds[] = {
      "not a document",
      "<ArrayOfVector3><Vector3><x>NaN</x></Vector3></ArrayOfVector3>",
      "<ArrayOfObjetoDragable><ObjetoDragable><X>1e39</X></ObjetoDragable></ArrayOfObjetoDragable>",
      "<Personaje><Name>A\x01\xc3</Name></Personaje>",
      "<string>a & b</string>",
  };
  // Writing the scene covers two keys with one call, so guardarPersonajes appears once for the
  // names and once for the positions.
  const struct {
    const char* key;
    std::function<Status()> write;
  } writes[] = {
      {"drags_escena", [&] { return datos_->guardarDrags({ObjetoDragable(1, 2, "gato_1")}); }},
      {"personajesString_escena", [&] { return datos_->guardarPersonajes({}); }},
      {"personajesVector3_escena", [&] { return datos_->guardarPersonajes({}); }},
      {"fondo_escena", [&] { return datos_->guardarFondoEscena("fondo_2"); }},
      {"personaje:Mar", [&] { return datos_->guardar(Personaje("Mar"), "Mar"); }},
  };
  for (const auto& w : writes) {
    for (const char* kind : kinds) {
      expectOk(store_->setString(w.key, kind));
      expectOk(w.write());
      std::vector<std::string> kept;
      const std::vector<std::string> keys = *store_->keys();
      for (const std::string& key : keys) {
        // Matching by prefix also finds the numbered copies. The copies from earlier kinds pile up
        // under the same key, so the check looks for this text among them rather than for a single
        // entry.
        if (key.starts_with(std::string("damaged:") + w.key)) kept.push_back(**store_->getString(key));
      }
      EXPECT_THAT(kept, ::testing::Contains(std::string(kind))) << w.key << " " << kind;
      // The write must also have gone through: keeping the old text aside is no reason to leave it
      // in place.
      EXPECT_NE(store_->getString(w.key), kind);
    }
  }
}

// At start the scene's values are kept aside when they do not read as one
// scene, each of the three once, also when each reads alone.
TEST_F(ManejadorDatosTest, AnUnreadableSceneIsKeptAsideOnce) {
  // With nothing stored there is nothing to keep, and a missing scene does not count as a damaged
  // one.
  EXPECT_EQ(datos_->keepUnreadableScene(), false);
  expectOk(store_->setString("personajesString_escena", Helper::Serialize(TextList{"Ana", "Bea"})));
  // One position for two names. Each list reads well alone, and only comparing them shows that
  // they do not form a scene.
  expectOk(store_->setString("personajesVector3_escena", Helper::Serialize(std::vector<StoredPosition>{{}})));
  expectOk(store_->setString("fondo_escena", Helper::Serialize(std::optional<std::string>("fondo_1"))));
  expectOk(store_->setString("drags_escena", "<ArrayOfObjetoDragable><ObjetoDragable><Y>INF</Y></ObjetoDragable>"));
  // True means that something was put aside in this call. The second call finds the same texts
  // already kept and answers false, so running it at each start adds no further copies.
  EXPECT_EQ(datos_->keepUnreadableScene(), true);
  EXPECT_EQ(datos_->keepUnreadableScene(), false);
  // The originals stay where they are, so each copy is compared with the value still under its own
  // key. The props are kept for damage of their own.
  for (const char* key : {"personajesString_escena", "personajesVector3_escena", "fondo_escena", "drags_escena"}) {
    EXPECT_EQ(*store_->getString(std::string("damaged:") + key), *store_->getString(key)) << key;
  }
}

// A character's record and its place in the names list are one write.
TEST_F(ManejadorDatosTest, SaveAndDeleteLandWithTheirNamesList) {
  expectOk(datos_->guardar(Personaje("Ana"), "Ana"));
  {
    // Another connection holds the write lock: neither half lands.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without waiting for a first write, so the two calls
    // below are sure to meet it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(datos_->guardar(Personaje("Luz"), "Luz").ok());
    EXPECT_FALSE(datos_->borrar("Ana").ok());
    // Releases the lock before the checks below, which read the store through the first
    // connection.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  EXPECT_EQ(store_->hasKey("personaje:Luz"), false);
  EXPECT_EQ(store_->hasKey("personaje:Ana"), true);
  // Luz has neither record nor list entry and Ana still has both. A record without its entry, or
  // the reverse, would mean the two were written separately.
  EXPECT_THAT(storedNames("personajes"), ElementsAre("Ana"));
}

// Names that the strict reader could not read back are refused before
// anything is written.
TEST_F(ManejadorDatosTest, HostileNamesAreRefused) {
  // The first name needs its length given, because a plain literal would end at the zero byte. The
  // others hold a stray byte, a trailing line break, the control characters 7F and U+0085, and a
  // UTF-16 surrogate encoded as UTF-8.
  for (const std::string& name : {std::string("A\0na", 4), std::string("A\xffna"), std::string("Ana\n"),
                                  std::string("\x7f"), std::string("A\xc2\x85"), std::string("\xed\xa0\x80")}) {
    EXPECT_FALSE(datos_->guardar(Personaje("x"), name).ok()) << name;
  }
  // Not even the names list exists, so the name is checked before the first write and not found
  // bad halfway through.
  EXPECT_EQ(store_->keys()->size(), 0u);
  // The rule is about control characters and broken UTF-8, not about leaving ASCII: accents,
  // Chinese characters and an emoji are accepted.
  expectOk(datos_->guardar(Personaje("Ana"), "Ana Lú 花子 😀"));
}

TEST_F(ManejadorDatosTest, DamagedValuesStopTheOperationAndStayAsTheyWere) {
  // Unlike saving a scene or a character, adding or removing a colour builds on the palette
  // already stored. When that cannot be read the change is refused, as going ahead would drop the
  // old colours.
  const struct {
    const char* key;
    std::function<bool()> succeeds;
  } cases[] = {
      {"Colores_addded_new", [&] { return datos_->guardarColor({}).ok(); }},
      {"Colores_addded_new", [&] { return datos_->borrarColor({}).ok(); }},
      {"Colores_addded_new", [&] { return datos_->ObtenerColores().ok(); }},
      {"drags_escena", [&] { return datos_->cargarDraggables().ok(); }},
      {"fotosPersonajes", [&] { return datos_->ObtenerIndiceFotos().ok(); }},
      {"personaje:Mar", [&] { return datos_->Cargar("Mar").ok(); }},
  };
  for (const auto& c : cases) {
    expectOk(store_->setString(c.key, "not a document"));
    EXPECT_FALSE(c.succeeds()) << c.key;
    EXPECT_EQ(store_->getString(c.key), "not a document") << c.key;
  }

  // An integer key holding a string is damage too, reported by the store.
  expectOk(store_->setString("Monedas", "lots"));
  EXPECT_FALSE(datos_->obtenerMondeas().ok());
  expectOk(store_->setString("anuncios__disponibles", "3"));
  // The string "3" looks like a number but has the wrong type for this key. It is not converted
  // and counted up to 4; the update fails and the text stays.
  EXPECT_FALSE(datos_->actualizarAnuncios().ok());
  EXPECT_EQ(store_->getString("anuncios__disponibles"), "3");
}

TEST_F(ManejadorDatosTest, PropsAndTextBoxes) {
  const ListaDragables props{ObjetoDragable(1, 2, "perro_1"),
                             ObjetoDragableLetra(3, 4, "Letra", "cuadro_2", "hola\nmundo")};
  expectOk(datos_->guardarDrags(props));
  // A failed read and a missing value both end up empty here, so the assertion below stops the
  // test before the value is used.
  const std::optional<ListaDragables> back = datos_->cargarDraggables().valueOr(std::nullopt);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, props);
  ASSERT_NE(asLetra((*back)[1]), nullptr);
  EXPECT_EQ(asLetra((*back)[1])->TipoCuadro, "cuadro_2");
  // Saving no props stores an empty list, which reads back as a list with no entries and not as
  // the absent value of a fresh install.
  expectOk(datos_->guardarDrags({}));
  EXPECT_EQ(datos_->cargarDraggables(), ListaDragables{});
}

TEST_F(ManejadorDatosTest, PaletteKeepsDuplicatesAndRemovesTheOldestMatch) {
  const StoredColour red{1, 0, 0, 1}, blue{0, 0, 1, 1}, almostRed{1, 0, 0, 0.999f};
  expectOk(datos_->guardarColor(red));
  expectOk(datos_->guardarColor(blue));
  expectOk(datos_->guardarColor(red));
  EXPECT_THAT(*datos_->ObtenerColores(), ElementsAre(red, blue, red));
  // Red is stored twice, at both ends. Removing it once takes the first, leaving blue and red;
  // removing each match would leave just blue, and removing the last would leave red and blue.
  expectOk(datos_->borrarColor(red));
  EXPECT_THAT(*datos_->ObtenerColores(), ElementsAre(blue, red));
  // Finding no match is not an error: the call succeeds and the palette stays the same.
  expectOk(datos_->borrarColor(almostRed));  // exact match only
  EXPECT_THAT(*datos_->ObtenerColores(), ElementsAre(blue, red));
}

TEST_F(ManejadorDatosTest, CountersAndTimes) {
  expectOk(datos_->actualizarAnuncios());
  EXPECT_EQ(datos_->obtenerAnuncios(), 1);
  expectOk(datos_->actualizarAnuncios());
  EXPECT_EQ(datos_->obtenerAnuncios(), 2);
  expectOk(datos_->resetearAnuncios());
  EXPECT_EQ(datos_->obtenerAnuncios(), 0);
  // The largest int. Adding one more must leave the count there, since wrapping would turn it
  // negative.
  expectOk(store_->setInt("anuncios__disponibles", 2147483647));
  expectOk(datos_->actualizarAnuncios());
  EXPECT_EQ(datos_->obtenerAnuncios(), 2147483647);

  expectOk(datos_->aumentarIndiceFotos(7));
  EXPECT_EQ(datos_->ObtenerIndiceFotos(), 7);
  // This value is far beyond the range of an int, which is why it is passed and stored as text and
  // has to come back digit for digit.
  expectOk(datos_->actualizarCofre("638712345678901234"));
  EXPECT_EQ(datos_->obtenerCofre(), "638712345678901234");
  expectOk(datos_->actualizarTiempoEspera("1"));
  EXPECT_EQ(datos_->obtenerTiempoEspera(), "1");
}

TEST_F(ManejadorDatosTest, TheSharedInstanceIsTheBoundManager) {
  // The shared instance outlives this test while datos_ is destroyed in TearDown, so it must be
  // released before the test ends. The checks in between do not stop the test, so the release is
  // reached even when one of them fails.
  ManejadorDatos::shared.bind(*datos_);
  expectOk(ManejadorDatos::Instance().actualizarCofre("42"));
  EXPECT_EQ(store_->getString("Chest_Controller"), "42");
  ManejadorDatos::shared.release(*datos_);
  // Asking for the instance while nothing is bound throws instead of returning a reference to a
  // manager that is gone.
  EXPECT_THROW(ManejadorDatos::Instance(), std::logic_error);
}

}  // namespace
}  // namespace quilmera

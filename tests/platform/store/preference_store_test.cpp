// The preference store: kinds, durability across handles, verbatim keys and
// values, and damaged files moved aside instead of overwritten.
#include "platform/store/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>

#include <fstream>
#include <string>

#include <sqlite3.h>

#include "platform/system/local_clock.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

void expectOk(const Status& status) { EXPECT_TRUE(status.ok()) << status.error(); }

// Gives each test its own temporary folder, with the store path one level down in "data". SetUp
// does not create "data", so tests that open the store first also rely on open() making the parent
// folder.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's mutable buffer, and pattern
    // holds the real folder name only after the call. A failed ASSERT in SetUp keeps the test body
    // from running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    file_ = folder_ / "data" / "prefs.sqlite3";
    log_.setEcho(false);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void writeFile(const std::string& bytes) {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << bytes;
  }
  // Lists names only, without folders. The iterator throws when the parent folder is missing, so
  // call this after open() or writeFile() has made it.
  std::vector<std::filesystem::path> damagedFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        found.push_back(entry.path().filename());
      }
    }
    // Directory order is unspecified, while ElementsAre compares in order. A plain name sorts
    // before the same name with "-2" added, being its prefix.
    std::sort(found.begin(), found.end());
    return found;
  }

  // The store in `file`, opened at the local time `now`.
  std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file,
                                        Ticks now = ticksFromCivil({2026, 12, 22, 18, 45, 0})) {
    // The default time, 2026-12-22 18:45:00, is what appears as 20261222-184500 in the names of
    // files moved aside. A failed open is recorded without stopping the test, and the caller gets
    // null.
    Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::open(file, now, log_);
    EXPECT_TRUE(store.ok()) << store.error();
    return store ? std::move(*store) : nullptr;
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
  Log log_;
};

TEST_F(PreferenceStoreTest, StringsAndIntegersKeepTheirKind) {
  auto store = open(file_);
  EXPECT_EQ(store->hasKey("Monedas"), false);
  // A missing key is a successful read of nullopt, not an error. The error is kept for a key that
  // holds the other kind, as checked further down.
  EXPECT_EQ(store->getString("Monedas"), std::nullopt);
  EXPECT_EQ(store->getInt("Monedas"), std::nullopt);

  expectOk(store->setInt("Monedas", -7));
  expectOk(store->setString("Chest_Controller", "638000000000000000"));
  expectOk(store->setString("numeric text", "42"));
  EXPECT_EQ(store->getInt("Monedas"), -7);
  EXPECT_EQ(store->getString("Chest_Controller"), "638000000000000000");
  EXPECT_EQ(store->getString("numeric text"), "42");  // text stays text

  EXPECT_EQ(store->getString("Monedas").error(), "preference store: \"Monedas\" holds an integer, not a string");
  EXPECT_FALSE(store->getInt("numeric text").ok());

  expectOk(store->setString("Monedas", "replaced by a string"));
  EXPECT_EQ(store->getString("Monedas"), "replaced by a string");
  // valueOr turns an error into an empty optional, so this one ASSERT stops the test for a failed
  // read and for a missing key, before the next line dereferences both layers.
  ASSERT_TRUE(store->rawValue("Monedas").valueOr(std::nullopt));
  EXPECT_EQ((*store->rawValue("Monedas"))->kind, StoredKind::String);
  // The largest 32-bit signed value, read back below as decimal text. Writing it over a string
  // also shows that the last write decides the kind, in both directions.
  expectOk(store->setInt("Monedas", 2147483647));
  EXPECT_EQ((*store->rawValue("Monedas"))->kind, StoredKind::Integer);
  EXPECT_EQ((*store->rawValue("Monedas"))->text, "2147483647");
  EXPECT_FALSE(store->rawValue("absent").valueOr(std::nullopt));

  expectOk(store->deleteKey("Monedas"));
  // Deleting a key that does not exist counts as success, so callers need not check hasKey first.
  expectOk(store->deleteKey("never there"));
  EXPECT_EQ(store->hasKey("Monedas"), false);
  EXPECT_THAT(*store->keys(), ElementsAre("Chest_Controller", "numeric text"));
}

TEST_F(PreferenceStoreTest, KeysAreExactAndSortedByBytes) {
  auto store = open(file_);
  // Written out of order on purpose, with the empty string as a valid key. In byte order "B"
  // (0x42) comes before "a" (0x61), and "personaje:Ana" before "personajes" because ':' (0x3A) is
  // below 's' (0x73).
  for (const char* key : {"b", "B", "a", "personajes", "personaje:Ana", ""}) expectOk(store->setString(key, key));
  EXPECT_THAT(*store->keys(), ElementsAre("", "B", "a", "b", "personaje:Ana", "personajes"));
  EXPECT_EQ(store->getString("B"), "B");
  EXPECT_EQ(store->getString("b"), "b");
}

TEST_F(PreferenceStoreTest, InjectionLookingKeysAndValuesAreStoredVerbatim) {
  // The text with a NUL needs its explicit length of 10 (3 + 1 + 6 bytes); built from the bare
  // literal it would end after "nul" and test nothing special.
  const std::vector<std::string> texts = {
      "'; DROP TABLE preferences; --",
      "Robert'); DELETE FROM preferences WHERE ('1'='1",
      "\" OR \"\"=\"",
      "key with\nline break and \t tab",
      std::string("nul\0inside", 10),
      "ñandú ☃ 表",
  };
  auto store = open(file_);
  expectOk(store->setString("keep", "me"));
  // All texts are written before any is read back, so one that ran as SQL or cut another short
  // would show up in the other values, in "keep" or in the count of 6 + 1 keys.
  for (const std::string& t : texts) expectOk(store->setString(t, t));
  for (const std::string& t : texts) EXPECT_EQ(store->getString(t), t);
  EXPECT_EQ(store->getString("keep"), "me");
  EXPECT_EQ(store->keys()->size(), texts.size() + 1);
  for (const std::string& t : texts) expectOk(store->deleteKey(t));
  EXPECT_THAT(*store->keys(), ElementsAre("keep"));
}

TEST_F(PreferenceStoreTest, TwoHandlesSeeEachOthersWritesAndValuesOutliveTheHandle) {
  {
    // Both handles stay open together, so each read has to find the other's change instead of a
    // value remembered at opening. The scope closes both before the file is opened again.
    auto first = open(file_);
    auto second = open(file_);
    expectOk(first->setInt("Monedas", 150));
    EXPECT_EQ(second->getInt("Monedas"), 150);
    expectOk(second->setString("fondo_escena", "playa"));
    EXPECT_EQ(first->getString("fondo_escena"), "playa");
    expectOk(first->deleteKey("fondo_escena"));
    EXPECT_EQ(second->hasKey("fondo_escena"), false);
  }
  auto reopened = open(file_);
  EXPECT_EQ(reopened->getInt("Monedas"), 150);
  EXPECT_TRUE(damagedFiles().empty());
}

// Another connection (another copy of the program, a tool) holding the write
// lock: writes fail at once naming the file and the likely cause, change
// nothing, reads go on, and the same write succeeds once the lock is gone.
TEST_F(PreferenceStoreTest, ALockHeldElsewhereFailsWritesClearlyAndLosesNothing) {
  auto store = open(file_);
  expectOk(store->setInt("Monedas", 150));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and still
  // lets other connections read. That is why getInt below can return 150 while setInt fails.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  const auto locked = [&](const std::string& error) {
    EXPECT_THAT(error, HasSubstr(file_.string()));
    EXPECT_THAT(error, HasSubstr("locked by another connection; another copy of Quilmera may be running"));
  };
  const Status set = store->setInt("Monedas", 200);
  ASSERT_FALSE(set.ok());
  locked(set.error());
  // The lock has to be reported when the transaction begins, not at its first write, so a caller
  // learns of it before doing any work.
  Result<PreferenceStore::Transaction> transaction = store->beginTransaction();
  ASSERT_FALSE(transaction.ok());
  locked(transaction.error());
  EXPECT_EQ(store->getInt("Monedas"), 150);

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  expectOk(store->setInt("Monedas", 200));
  EXPECT_EQ(store->getInt("Monedas"), 200);

  // A lock held from before start-up: the store does not open, and says why.
  store.reset();
  // In write-ahead log mode BEGIN EXCLUSIVE alone still admits readers; the exclusive locking mode
  // shuts them out as well. The store's own handle had to be closed first, or this connection
  // could not get the lock.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  Result<std::unique_ptr<PreferenceStore>> busy = PreferenceStore::open(file_, 0, log_);
  ASSERT_FALSE(busy.ok());
  locked(busy.error());
  // Closing the connection ends its open transaction and releases its locks, so the next open
  // succeeds and finds the 200 written earlier.
  sqlite3_close(other);
  EXPECT_EQ(open(file_)->getInt("Monedas"), 200);
}

TEST_F(PreferenceStoreTest, AFileThatIsNotAStoreIsMovedAsideUnderADatedName) {
  const std::string garbage = "this is not a database, but someone's data all the same\n";
  writeFile(garbage);

  auto store = open(file_);
  expectOk(store->setInt("Monedas", 100));
  EXPECT_EQ(store->getInt("Monedas"), 100);

  ASSERT_THAT(damagedFiles(), ElementsAre("prefs.sqlite3.damaged-20261222-184500"));
  std::ifstream kept(file_.parent_path() / "prefs.sqlite3.damaged-20261222-184500", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
  const std::vector<std::string> lines = log_.takeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("prefs.sqlite3.damaged-20261222-184500"));
  EXPECT_THAT(lines[0], HasSubstr("started a fresh store"));
}

TEST_F(PreferenceStoreTest, ASecondDamageInTheSameSecondGetsItsOwnName) {
  for (int i = 0; i < 2; ++i) {
    // Replaces the fresh store that the previous round left, so each round moves one garbage file
    // aside. Both rounds open at the same default time, which makes the names collide and forces
    // the "-2".
    writeFile("garbage " + std::to_string(i) + std::string(600, 'x'));
    auto store = open(file_);
  }
  EXPECT_THAT(damagedFiles(),
              ElementsAre("prefs.sqlite3.damaged-20261222-184500", "prefs.sqlite3.damaged-20261222-184500-2"));
}

TEST_F(PreferenceStoreTest, ADatabaseOfAnotherShapeIsMovedAsideToo) {
  std::filesystem::create_directories(file_.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  // A valid SQLite file with a table of the right name but other columns: neither the file format
  // nor the table name is enough to be taken for a store.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE preferences (name, amount)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  auto store = open(file_);
  expectOk(store->setString("x", "y"));
  EXPECT_EQ(store->getString("x"), "y");
  EXPECT_EQ(damagedFiles().size(), 1u);
}

TEST_F(PreferenceStoreTest, ATruncatedStoreIsMovedAside) {
  {
    // Built outside "data" and closed at the end of the scope, so that the copy below is taken
    // from a complete main file, with nothing left in a log.
    auto store = open(folder_ / "whole.sqlite3");
    for (int i = 0; i < 200; ++i) expectOk(store->setString("key " + std::to_string(i), std::string(100, 'v')));
  }
  std::filesystem::create_directories(file_.parent_path());
  std::filesystem::copy_file(folder_ / "whole.sqlite3", file_);
  // 200 values of 100 bytes take over 20,000 bytes, so 6,000 keep the start of the file with its
  // SQLite header but lose most of the pages.
  std::filesystem::resize_file(file_, 6000);

  auto store = open(file_);
  EXPECT_TRUE(store->keys()->empty());
  EXPECT_EQ(damagedFiles().size(), 1u);
}

std::string bytesOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A sound store on a disk that takes no write at all (no room even for the
// log's index) opens read-only: its values read, every write fails saying
// why, and the file stays byte for byte. With room again it takes writes.
TEST_F(PreferenceStoreTest, ASoundStoreOnADiskThatTakesNoWriteOpensReadOnly) {
  {
    auto store = open(file_);
    ASSERT_NE(store, nullptr);
    expectOk(store->setInt("Monedas", 777));
    EXPECT_EQ(store->readOnlyWhy(), "");
  }
  const std::string before = bytesOfFile(file_);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored, it lets
  // the write fail with an error the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limits{};
  ::getrlimit(RLIMIT_FSIZE, &limits);
  const rlimit saved = limits;
  // Only the soft limit drops, so it can be raised again without privileges. It is restored right
  // after the open, before any check can leave the test early and hamper later tests.
  limits.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &limits);
  Result<std::unique_ptr<PreferenceStore>> full =
      PreferenceStore::open(file_, ticksFromCivil({2026, 12, 22, 18, 45, 0}), log_);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ASSERT_TRUE(full.ok()) << full.error();
  PreferenceStore& store = **full;
  EXPECT_THAT(store.readOnlyWhy(), HasSubstr("disk I/O error"));
  EXPECT_THAT(log_.takeLines(), ElementsAre(HasSubstr("opened read-only")));
  Result<std::optional<std::int32_t>> coins = store.getInt("Monedas");
  ASSERT_TRUE(coins.ok()) << coins.error();
  EXPECT_EQ(*coins, 777);
  // The limit is already lifted here, so this failure comes from the handle having been opened
  // read-only, not from the disk. A handle does not turn writable by itself; the file must be
  // opened again.
  const Status written = store.setInt("Monedas", 5);
  ASSERT_FALSE(written.ok());
  EXPECT_THAT(written.error(), HasSubstr("readonly"));
  // Assigning an error destroys the held store and closes its file, so the comparison also covers
  // what closing might write. The reference `store` is dangling from here on.
  full = fail("closed");
  EXPECT_EQ(bytesOfFile(file_), before);
  EXPECT_TRUE(damagedFiles().empty());
  auto again = open(file_);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->readOnlyWhy(), "");
  expectOk(again->setInt("Monedas", 5));
}

}  // namespace
}  // namespace quilmera::platform

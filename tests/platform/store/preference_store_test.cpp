// The preference store: kinds, durability across handles, verbatim keys and
// values, and damaged files moved aside instead of overwritten.
#include "platform/store/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include <sqlite3.h>

#include "platform/system/local_clock.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    file_ = folder_ / "data" / "prefs.sqlite3";
    setLogEcho(false);
    takeLoggedLines();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void writeFile(const std::string& bytes) {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << bytes;
  }
  std::vector<std::filesystem::path> damagedFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        found.push_back(entry.path().filename());
      }
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(PreferenceStoreTest, StringsAndIntegersKeepTheirKind) {
  PreferenceStore store(file_);
  EXPECT_FALSE(store.hasKey("Monedas"));
  EXPECT_EQ(store.getString("Monedas"), std::nullopt);
  EXPECT_EQ(store.getInt("Monedas"), std::nullopt);

  store.setInt("Monedas", -7);
  store.setString("Chest_Controller", "638000000000000000");
  store.setString("numeric text", "42");
  EXPECT_EQ(store.getInt("Monedas"), -7);
  EXPECT_EQ(store.getString("Chest_Controller"), "638000000000000000");
  EXPECT_EQ(store.getString("numeric text"), "42");  // text stays text

  EXPECT_THROW(store.getString("Monedas"), StoreError);
  EXPECT_THROW(store.getInt("numeric text"), StoreError);

  store.setString("Monedas", "replaced by a string");
  EXPECT_EQ(store.getString("Monedas"), "replaced by a string");
  ASSERT_TRUE(store.rawValue("Monedas"));
  EXPECT_EQ(store.rawValue("Monedas")->kind, StoredKind::String);
  store.setInt("Monedas", 2147483647);
  EXPECT_EQ(store.rawValue("Monedas")->kind, StoredKind::Integer);
  EXPECT_EQ(store.rawValue("Monedas")->text, "2147483647");
  EXPECT_EQ(store.rawValue("absent"), std::nullopt);

  store.deleteKey("Monedas");
  store.deleteKey("never there");
  EXPECT_FALSE(store.hasKey("Monedas"));
  EXPECT_THAT(store.keys(), ElementsAre("Chest_Controller", "numeric text"));
}

TEST_F(PreferenceStoreTest, KeysAreExactAndSortedByBytes) {
  PreferenceStore store(file_);
  for (const char* key : {"b", "B", "a", "personajes", "personaje:Ana", ""}) store.setString(key, key);
  EXPECT_THAT(store.keys(), ElementsAre("", "B", "a", "b", "personaje:Ana", "personajes"));
  EXPECT_EQ(store.getString("B"), "B");
  EXPECT_EQ(store.getString("b"), "b");
}

TEST_F(PreferenceStoreTest, InjectionLookingKeysAndValuesAreStoredVerbatim) {
  const std::vector<std::string> texts = {
      "'; DROP TABLE preferences; --",
      "Robert'); DELETE FROM preferences WHERE ('1'='1",
      "\" OR \"\"=\"",
      "key with\nline break and \t tab",
      std::string("nul\0inside", 10),
      "ñandú ☃ 表",
  };
  PreferenceStore store(file_);
  store.setString("keep", "me");
  for (const std::string& t : texts) store.setString(t, t);
  for (const std::string& t : texts) EXPECT_EQ(store.getString(t), t);
  EXPECT_EQ(store.getString("keep"), "me");
  EXPECT_EQ(store.keys().size(), texts.size() + 1);
  for (const std::string& t : texts) store.deleteKey(t);
  EXPECT_THAT(store.keys(), ElementsAre("keep"));
}

TEST_F(PreferenceStoreTest, TwoHandlesSeeEachOthersWritesAndValuesOutliveTheHandle) {
  {
    PreferenceStore first(file_);
    PreferenceStore second(file_);
    first.setInt("Monedas", 150);
    EXPECT_EQ(second.getInt("Monedas"), 150);
    second.setString("fondo_escena", "playa");
    EXPECT_EQ(first.getString("fondo_escena"), "playa");
    first.deleteKey("fondo_escena");
    EXPECT_FALSE(second.hasKey("fondo_escena"));
  }
  PreferenceStore reopened(file_);
  EXPECT_EQ(reopened.getInt("Monedas"), 150);
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(PreferenceStoreTest, AFileThatIsNotAStoreIsMovedAsideUnderADatedName) {
  const std::string garbage = "this is not a database, but someone's data all the same\n";
  writeFile(garbage);
  localClock().set(ticksFromCivil({2026, 12, 22, 18, 45, 0}));

  PreferenceStore store(file_);
  store.setInt("Monedas", 100);
  EXPECT_EQ(store.getInt("Monedas"), 100);

  ASSERT_THAT(damagedFiles(), ElementsAre("prefs.sqlite3.damaged-20261222-184500"));
  std::ifstream kept(file_.parent_path() / "prefs.sqlite3.damaged-20261222-184500", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
  const std::vector<std::string> lines = takeLoggedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("prefs.sqlite3.damaged-20261222-184500"));
  EXPECT_THAT(lines[0], HasSubstr("started a fresh store"));
}

TEST_F(PreferenceStoreTest, ASecondDamageInTheSameSecondGetsItsOwnName) {
  localClock().set(ticksFromCivil({2026, 12, 22, 18, 45, 0}));
  for (int i = 0; i < 2; ++i) {
    writeFile("garbage " + std::to_string(i) + std::string(600, 'x'));
    PreferenceStore store(file_);
  }
  EXPECT_THAT(damagedFiles(), ElementsAre("prefs.sqlite3.damaged-20261222-184500",
                                          "prefs.sqlite3.damaged-20261222-184500-2"));
}

TEST_F(PreferenceStoreTest, ADatabaseOfAnotherShapeIsMovedAsideToo) {
  std::filesystem::create_directories(file_.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE preferences (name, amount)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  PreferenceStore store(file_);
  store.setString("x", "y");
  EXPECT_EQ(store.getString("x"), "y");
  EXPECT_EQ(damagedFiles().size(), 1u);
}

TEST_F(PreferenceStoreTest, ATruncatedStoreIsMovedAside) {
  {
    PreferenceStore store(folder_ / "whole.sqlite3");
    for (int i = 0; i < 200; ++i) store.setString("key " + std::to_string(i), std::string(100, 'v'));
  }
  std::filesystem::create_directories(file_.parent_path());
  std::filesystem::copy_file(folder_ / "whole.sqlite3", file_);
  std::filesystem::resize_file(file_, 6000);

  PreferenceStore store(file_);
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(damagedFiles().size(), 1u);
}

TEST_F(PreferenceStoreTest, TheProcessWideStoreMustBeOpenedFirst) {
  openPreferenceStore(file_).setString("k", "v");
  EXPECT_EQ(preferenceStore().getString("k"), "v");
  EXPECT_EQ(preferenceStore().file(), file_);
}

}  // namespace
}  // namespace quilmera::platform

// What opening finds in the store's place: damaged, foreign and stale files
// move aside byte for byte (never rewritten first), a stale log moves alone
// and the store stays, and places that cannot hold a store are named with
// their reason while nothing moves.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <string>

#include "platform/store/preference_store.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void expectOk(const Status& status) { EXPECT_TRUE(status.ok()) << status.error(); }

constexpr Ticks kNow = 0;

// The message of opening the store at `file`, or "" when it opens.
std::string openingError(const fs::path& file) {
  Log log;
  log.setEcho(false);
  Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::open(file, kNow, log);
  return store ? "" : store.error();
}

class StoreRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "recovery-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    file_ = folder_ / "prefs.sqlite3";
    log_.setEcho(false);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Every file of the folder with its bytes, by name.
  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(folder_)) {
      all[e.path().filename().string()] = e.is_regular_file() ? bytesOf(e.path()) : "(not a file)";
    }
    return all;
  }
  // The shortest file name that holds `part` (a moved file, not its
  // companions), or "" when none does.
  std::string nameWith(const std::string& part) const {
    std::string found;
    for (const auto& [name, bytes] : contents()) {
      if (name.find(part) != std::string::npos && (found.empty() || name.size() < found.size())) found = name;
    }
    return found;
  }

  // The store at `file`, which must open.
  std::unique_ptr<PreferenceStore> open(const fs::path& file) {
    Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::open(file, kNow, log_);
    EXPECT_TRUE(store.ok()) << store.error();
    return store ? std::move(*store) : nullptr;
  }

  // A store of `count` keys "<prefix>N", written in one transaction.
  static void fill(PreferenceStore& store, const std::string& prefix, int count) {
    Result<PreferenceStore::Transaction> all = store.beginTransaction();
    ASSERT_TRUE(all.ok()) << all.error();
    for (int i = 0; i < count; ++i) expectOk(store.setString(prefix + std::to_string(i), std::string(100, 'v')));
    expectOk(all->commit());
  }

  fs::path folder_;
  fs::path file_;
  Log log_;
};

// The finding: a healthy store with a log of another store beside it. The
// check on copies shows the pair does not fit; the log goes, the store stays
// byte for byte with all its keys.
TEST_F(StoreRecovery, AStaleLogMovesAsideAndTheStoreIsKept) {
  { fill(*open(file_), "a", 3000); }
  const fs::path other = folder_ / "other" / "prefs.sqlite3";
  std::string staleLog;
  { fill(*open(other), "zz", 3000); }
  {
    auto store = open(other);
    expectOk(store->setString("zz0", "changed"));
    staleLog = bytesOf(other.string() + "-wal");  // while open: the log still holds the change
  }
  fs::remove_all(folder_ / "other");
  ASSERT_FALSE(staleLog.empty());
  writeBytes(file_.string() + "-wal", staleLog);
  const std::string mainBytes = bytesOf(file_);

  {
    auto store = open(file_);
    EXPECT_EQ(store->keys()->size(), 3000u);
    EXPECT_EQ(store->getString("a2999"), std::string(100, 'v'));
    EXPECT_EQ(bytesOf(file_), mainBytes);
  }
  const std::string aside = nameWith("-wal.stale-");
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(contents()[aside], staleLog);
  EXPECT_EQ(nameWith(".damaged-"), "");
  const std::vector<std::string> lines = log_.takeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("its log does not fit it"));
  EXPECT_THAT(lines[0], HasSubstr(aside));
}

// An old log of this same store put back beside it (a restored copy of the
// folder, a sync tool): replaying it would take values back in time. It is
// found by the commit count and moves aside; the store keeps its values.
TEST_F(StoreRecovery, AnOldLogOfTheSameStoreMovesAside) {
  std::string oldLog;
  {
    auto store = open(file_);
    expectOk(store->setInt("Monedas", 5));
    oldLog = bytesOf(file_.string() + "-wal");
    expectOk(store->setInt("Monedas", 777));
  }
  ASSERT_FALSE(oldLog.empty());
  ASSERT_FALSE(fs::exists(file_.string() + "-wal"));
  writeBytes(file_.string() + "-wal", oldLog);
  {
    auto store = open(file_);
    EXPECT_EQ(store->getInt("Monedas"), 777);
  }
  const std::string aside = nameWith("-wal.stale-");
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(contents()[aside], oldLog);
  const std::vector<std::string> lines = log_.takeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("its log is older than the store"));

  // A log that a crash left, newer than the file, is replayed as before.
  std::string crashLog;
  {
    auto store = open(file_);
    expectOk(store->setInt("Monedas", 901));
    crashLog = bytesOf(file_.string() + "-wal");
    fs::copy_file(file_, folder_ / "main-at-crash");
  }
  fs::remove(file_);
  fs::rename(folder_ / "main-at-crash", file_);
  writeBytes(file_.string() + "-wal", crashLog);
  EXPECT_EQ(open(file_)->getInt("Monedas"), 901);
  EXPECT_TRUE(log_.takeLines().empty());
}

// A crash's log is checked on copies; with no temporary folder (TMPDIR names
// one that is gone) or no room for copies, the store still opens with its log.
TEST_F(StoreRecovery, ACrashLogIsCheckedWithoutATemporaryFolderOrRoom) {
  std::string crashLog;
  {
    auto store = open(file_);
    fill(*store, "k", 2000);
    crashLog = bytesOf(file_.string() + "-wal");
    fs::copy_file(file_, folder_ / "main-at-crash");
  }
  const auto crashAgain = [&] {
    fs::remove(file_);
    fs::copy_file(folder_ / "main-at-crash", file_);
    writeBytes(file_.string() + "-wal", crashLog);
  };
  const char* saved = getenv("TMPDIR");
  const std::string savedTmp = saved ? saved : "";
  const struct {
    const char* what;
    const char* tmpdir;
    bool noRoom;
  } cases[] = {{"TMPDIR gone", "/nonexistent/tmp", false},
               {"TMPDIR a file", "/etc/hostname", false},
               {"no room for copies", nullptr, true}};
  for (const auto& c : cases) {
    crashAgain();
    if (c.tmpdir) setenv("TMPDIR", c.tmpdir, 1);
    if (c.noRoom) {
      // Copies cannot grow past 64 KiB here, as on a full disk (the store
      // and its log are larger; the log's index, 32 KiB, still fits).
      std::signal(SIGXFSZ, SIG_IGN);
    }
    rlimit limits{};
    ::getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit savedLimits = limits;
    if (c.noRoom) {
      limits.rlim_cur = 64 * 1024;
      ::setrlimit(RLIMIT_FSIZE, &limits);
    }
    Log log;
    log.setEcho(false);
    Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::open(file_, kNow, log);
    ::setrlimit(RLIMIT_FSIZE, &savedLimits);
    if (saved) setenv("TMPDIR", savedTmp.c_str(), 1);
    else unsetenv("TMPDIR");
    ASSERT_TRUE(store.ok()) << c.what << ": " << store.error();
    EXPECT_EQ((*store)->keys()->size(), 2000u) << c.what;
    EXPECT_EQ(nameWith(".damaged-"), "") << c.what;
    EXPECT_EQ(nameWith(".stale-"), "") << c.what;
  }
}

// Files that are not our store move aside exactly as they were, companions
// included, and a fresh store starts; one log line says what and why.
TEST_F(StoreRecovery, WhatIsNotOurStoreMovesAsideUntouched) {
  const auto sqliteFile = [&](const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open((folder_ / "make.db").c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = bytesOf(folder_ / "make.db");
    fs::remove(folder_ / "make.db");
    return bytes;
  };
  std::string corrupt = sqliteFile(
      "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
      " INSERT INTO preferences SELECT 'k' || i, printf('%.200c', 'v') FROM n;");
  for (std::size_t i = 4096 + 8; i < corrupt.size(); i += 97) corrupt[i] = '\x5a';  // pages 2.. scrambled

  struct Case {
    const char* what;
    std::string main;
    std::map<std::string, std::string> companions;
    const char* reason;
  } cases[] = {
      {"text, with a log and an index",
       "not a database\n",
       {{"-wal", "log bytes"}, {"-shm", "index bytes"}},
       "not an SQLite database"},
      {"another program's database",
       sqliteFile("CREATE TABLE invoices (id, amount); INSERT INTO invoices VALUES (1, 9);"),
       {},
       "another program (tables: invoices)"},
      {"a table of our name with other columns",
       sqliteFile("CREATE TABLE preferences (name, amount)"),
       {},
       "another \"preferences\" table"},
      {"a store with scrambled pages (rollback journal mode)", corrupt, {}, "not a readable store"},
      {"a log without its database", "", {{"-wal", "orphan log"}}, "a log without its database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    if (!c.main.empty()) writeBytes(file_, c.main);
    for (const auto& [suffix, bytes] : c.companions) writeBytes(file_.string() + suffix, bytes);

    {
      auto store = open(file_);
      EXPECT_TRUE(store->keys()->empty());
      expectOk(store->setString("after", "works"));
    }
    const std::string aside = nameWith(".damaged-");
    ASSERT_FALSE(aside.empty());
    std::map<std::string, std::string> files = contents();
    const std::string base = aside.substr(0, aside.size() - (aside.ends_with("-wal") ? 4 : 0));
    if (!c.main.empty()) {
      EXPECT_EQ(files[base], c.main);
    }
    for (const auto& [suffix, bytes] : c.companions) EXPECT_EQ(files[base + suffix], bytes) << suffix;
    const std::vector<std::string> lines = log_.takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr(c.reason));
    EXPECT_THAT(lines[0], HasSubstr(base));
  }
}

// The message of opening the store at `file` as an unprivileged user (the
// suite may run as root, for whom no permission bit holds).
std::string openingErrorUnprivileged(const fs::path& file) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
    const std::string message = openingError(file);
    (void)!::write(out[1], message.data(), message.size());
    _exit(0);
  }
  ::close(out[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return message;
}

TEST_F(StoreRecovery, PlacesThatCannotHoldAStoreAreNamedWithTheirReason) {
  fs::create_directories(folder_ / "a folder");
  ASSERT_EQ(::mkfifo((folder_ / "a fifo").c_str(), 0600), 0);
  fs::create_symlink(folder_ / "gone" / "prefs.sqlite3", folder_ / "dangling");
  const std::map<std::string, std::string> before = contents();

  struct Case {
    fs::path file;
    std::string reason;
  } cases[] = {
      {folder_ / "a folder", "is a folder, not a store file"},
      {folder_ / "a fifo", "is a FIFO, not a store file"},
      {folder_ / "dangling",
       "is a link to " + (folder_ / "gone" / "prefs.sqlite3").string() + ", which cannot be reached"},
  };
  for (const Case& c : cases) {
    const std::string message = openingError(c.file);
    EXPECT_THAT(message, HasSubstr(c.file.string() + ": ")) << c.reason;
    EXPECT_THAT(message, HasSubstr(c.reason));
  }
  EXPECT_EQ(contents(), before);
  EXPECT_TRUE(log_.takeLines().empty());
}

TEST_F(StoreRecovery, AStoreWithoutAccessOrInAReadOnlyFolderIsNamed) {
  const fs::path locked = folder_ / "locked" / "prefs.sqlite3";
  expectOk(open(locked)->setString("kept", "yes"));
  ::chown(folder_.c_str(), 65534, 65534);
  ::chown(locked.parent_path().c_str(), 65534, 65534);
  ::chmod(locked.c_str(), 0);
  EXPECT_THAT(openingErrorUnprivileged(locked),
              HasSubstr(locked.string() + ": cannot be read and written: Permission denied"));

  const fs::path readOnly = folder_ / "read-only" / "prefs.sqlite3";
  fs::create_directories(readOnly.parent_path());
  ::chown(readOnly.parent_path().c_str(), 65534, 65534);
  ::chmod(readOnly.parent_path().c_str(), 0555);
  EXPECT_THAT(openingErrorUnprivileged(readOnly),
              HasSubstr("its folder " + readOnly.parent_path().string() + " cannot be written: Permission denied"));
  ::chmod(readOnly.parent_path().c_str(), 0755);
  ::chmod(locked.c_str(), 0600);
  EXPECT_EQ(open(locked)->getString("kept"), "yes");
}

}  // namespace
}  // namespace quilmera::platform

// The preference store on SQLite: one table of key -> value, where the value
// column has no declared type so each value keeps its own kind (TEXT or
// INTEGER). All statements are prepared once per connection and take keys and
// values only as bound parameters.
#include "platform/store/preference_store.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "platform/store/damaged_store.h"
#include "platform/store/store_recovery.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

// Raised while opening when the file holds something that is not our store.
struct DamagedStore {
  std::string why;
};

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a kept statement after each use so it can run again.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
  ~StatementUse() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  void bindText(int index, std::string_view text) {
    sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  void bindInt(int index, std::int64_t value) { sqlite3_bind_int64(s_, index, value); }
  // True while a row is ready; throws on failure.
  bool step();
  std::string text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(s_, column)))
                 : std::string();
  }
  int type(int column) const { return sqlite3_column_type(s_, column); }
  std::int64_t integer(int column) const { return sqlite3_column_int64(s_, column); }

 private:
  sqlite3_stmt* s_;
};

bool StatementUse::step() {
  const int rc = sqlite3_step(s_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3* db = sqlite3_db_handle(s_);
  const char* file = sqlite3_db_filename(db, "main");
  throw StoreError(std::string("preference store ") + (file ? file : "") + ": " + sqlite3_errmsg(db));
}

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

struct PreferenceStore::Connection {
  // Declared first so it closes after the statements are finalised, also
  // when the constructor throws half way.
  std::unique_ptr<sqlite3, DatabaseCloser> handle;
  sqlite3* db = nullptr;
  std::string name;  // the file, for messages
  Statement has, get, set, erase, keys, begin, commit, rollback;
  int transactionDepth = 0;

  [[noreturn]] void fail(int rc, const char* what) const {
    std::string message = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (isDamage(rc)) throw DamagedStore{message};
    if ((rc & 0xff) == SQLITE_BUSY) message = "it is in use by another program (" + message + ")";
    throw StoreError("preference store " + name + ": " + message);
  }

  void exec(const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc, sql);
  }

  Statement prepare(const char* sql, bool schemaMismatchIsDamage) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) {
      // A table of our name with other columns is not our store.
      if (schemaMismatchIsDamage && (rc & 0xff) == SQLITE_ERROR) {
        throw DamagedStore{std::string("unexpected table layout: ") + sqlite3_errmsg(db)};
      }
      fail(rc, sql);
    }
    return Statement(s);
  }

  // Throws DamagedStore when the file is not a readable store, StoreError
  // when it cannot be opened for another reason (permissions, locks).
  explicit Connection(const std::filesystem::path& file) : name(file.string()) {
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    handle.reset(db);
    if (rc != SQLITE_OK) fail(rc, "open");
    sqlite3_extended_result_codes(db, 1);
    // Until the file has proved sound, closing must not fold the log into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another handle (or process) may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 5000);
    checkIntegrity();
    // WAL keeps readers and the writer of other handles out of each other's
    // way. synchronous=FULL syncs the log on every commit, so a value is on
    // disk when its set returns: it survives a crash of the app and a loss of
    // power. (NORMAL would survive only the former.) Writes are rare and
    // small, so the sync costs nothing a user notices.
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"
         " WITHOUT ROWID");
    has = prepare("SELECT 1 FROM preferences WHERE key = ?1", true);
    get = prepare("SELECT value FROM preferences WHERE key = ?1", true);
    set = prepare("INSERT INTO preferences (key, value) VALUES (?1, ?2)"
                  " ON CONFLICT (key) DO UPDATE SET value = excluded.value", true);
    erase = prepare("DELETE FROM preferences WHERE key = ?1", true);
    keys = prepare("SELECT key FROM preferences ORDER BY key", true);
    begin = prepare("BEGIN IMMEDIATE", false);
    commit = prepare("COMMIT", false);
    rollback = prepare("ROLLBACK", false);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  void checkIntegrity() {
    Statement check = prepare("PRAGMA quick_check", false);
    StatementUse use(check.get());
    std::string verdict;
    try {
      if (use.step()) verdict = use.text(0);
    } catch (const StoreError& e) {
      const int rc = sqlite3_errcode(db);
      if (isDamage(rc)) throw DamagedStore{e.what()};
      throw;
    }
    if (verdict != "ok") throw DamagedStore{"integrity check: " + verdict};
  }
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
  std::error_code created;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), created);
  if (created) {
    throw StoreError("preference store " + file_.string() + ": cannot create its folder: " + created.message());
  }
  if (Status prepared = prepareStoreFile(file_); !prepared) throw StoreError(prepared.error());
  try {
    connection_ = std::make_unique<Connection>(file_);
  } catch (const DamagedStore& damaged) {
    // Damage that appeared after the check (another program writing): the
    // connection closed without touching the files, so they move aside whole.
    connection_.reset();
    Result<std::filesystem::path> aside = moveDamagedStoreAside(file_);
    if (!aside) throw StoreError("preference store " + file_.string() + ": " + aside.error());
    log("preference store " + file_.string() + " is not readable (" + damaged.why + "); moved it to " +
        aside->string() + " and started a fresh store");
    try {
      connection_ = std::make_unique<Connection>(file_);
    } catch (const DamagedStore& again) {
      throw StoreError("preference store " + file_.string() + ": " + again.why);
    }
  }
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(&store) {
  Connection& c = *store_->connection_;
  if (c.transactionDepth++ > 0) return;  // joins the one already open
  StatementUse use(c.begin.get());
  try {
    use.step();
  } catch (...) {
    --c.transactionDepth;
    throw;
  }
  open_ = true;
}

void PreferenceStore::Transaction::commit() {
  if (!store_) return;
  Connection& c = *store_->connection_;
  if (open_) {
    StatementUse use(c.commit.get());
    use.step();
  }
  --c.transactionDepth;
  store_ = nullptr;
}

PreferenceStore::Transaction::~Transaction() {
  if (!store_) return;
  Connection& c = *store_->connection_;
  if (open_) {
    // SQLite may have rolled back already (after an I/O error); then this fails harmlessly.
    sqlite3_step(c.rollback.get());
    sqlite3_reset(c.rollback.get());
  }
  --c.transactionDepth;
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::hasKey(std::string_view key) const {
  StatementUse use(connection_->has.get());
  use.bindText(1, key);
  return use.step();
}

void PreferenceStore::deleteKey(std::string_view key) {
  StatementUse use(connection_->erase.get());
  use.bindText(1, key);
  use.step();
}

std::optional<RawStoredValue> PreferenceStore::rawValue(std::string_view key) const {
  StatementUse use(connection_->get.get());
  use.bindText(1, key);
  if (!use.step()) return std::nullopt;
  switch (use.type(0)) {
    case SQLITE_TEXT:
      return RawStoredValue{StoredKind::String, use.text(0)};
    case SQLITE_INTEGER:
      return RawStoredValue{StoredKind::Integer, std::to_string(use.integer(0))};
    default:
      throw StoreError("preference store: the value of \"" + std::string(key) +
                       "\" is neither a string nor an integer");
  }
}

std::optional<std::string> PreferenceStore::getString(std::string_view key) const {
  std::optional<RawStoredValue> raw = rawValue(key);
  if (!raw) return std::nullopt;
  if (raw->kind != StoredKind::String) {
    throw StoreError("preference store: \"" + std::string(key) + "\" holds an integer, not a string");
  }
  return std::move(raw->text);
}

std::optional<std::int32_t> PreferenceStore::getInt(std::string_view key) const {
  StatementUse use(connection_->get.get());
  use.bindText(1, key);
  if (!use.step()) return std::nullopt;
  if (use.type(0) != SQLITE_INTEGER) {
    throw StoreError("preference store: \"" + std::string(key) + "\" does not hold an integer");
  }
  const std::int64_t value = use.integer(0);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw StoreError("preference store: \"" + std::string(key) + "\" holds an integer beyond 32 bits");
  }
  return static_cast<std::int32_t>(value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  StatementUse use(connection_->set.get());
  use.bindText(1, key);
  use.bindText(2, value);
  use.step();
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
  StatementUse use(connection_->set.get());
  use.bindText(1, key);
  use.bindInt(2, value);
  use.step();
}

std::vector<std::string> PreferenceStore::keys() const {
  StatementUse use(connection_->keys.get());
  std::vector<std::string> all;
  while (use.step()) all.push_back(use.text(0));
  return all;
}

namespace {
std::unique_ptr<PreferenceStore>& sharedStore() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}
}  // namespace

PreferenceStore& openPreferenceStore(const std::filesystem::path& file) {
  auto fresh = std::make_unique<PreferenceStore>(file);
  sharedStore() = std::move(fresh);
  return *sharedStore();
}

PreferenceStore& preferenceStore() {
  if (!sharedStore()) throw StoreError("preference store: not opened");
  return *sharedStore();
}

}  // namespace quilmera::platform

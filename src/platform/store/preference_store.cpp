// The preference store on SQLite: one table of key -> value, where the value
// column has no declared type so each value keeps its own kind (TEXT or
// INTEGER). All statements are prepared once per connection and take keys and
// values only as bound parameters.
#include "platform/store/preference_store.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/store/damaged_store.h"
#include "platform/store/store_recovery.h"
#include "platform/system/storage_hooks.h"

namespace quilmera::platform {
namespace {

// Another connection may hold the write lock for the moment of its write;
// one that holds it longer is another copy of the program or another tool,
// and waiting for it would only freeze the interface.
constexpr int kBusyWaitMilliseconds = 250;

// Why a statement met a lock it could not wait out, after the file's name.
std::string lockedReason(const std::string& sqliteMessage) {
  return "the file is locked by another connection; another copy of Quilmera may be running (" + sqliteMessage + ")";
}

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
  // True while a row is ready.
  Result<bool> step() {
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3* db = sqlite3_db_handle(s_);
    const char* file = sqlite3_db_filename(db, "main");
    const std::string message = sqlite3_errmsg(db);
    return fail(std::string("preference store ") + (file ? file : "") + ": " +
                ((rc & 0xff) == SQLITE_BUSY ? lockedReason(message) : message));
  }
  // A statement that returns no rows.
  Status run() {
    if (Result<bool> done = step(); !done) return fail(done.error());
    return {};
  }
  std::string text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(s_, column))) : std::string();
  }
  int type(int column) const { return sqlite3_column_type(s_, column); }
  std::int64_t integer(int column) const { return sqlite3_column_int64(s_, column); }

 private:
  sqlite3_stmt* s_;
};

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Why a file did not open as a store: damaged (not our store, to be moved
// aside whole) or not reachable (locks, permissions: left alone).
struct OpenFailure {
  bool damaged = false;
  std::string why;
  int code = SQLITE_OK;
};

// Failures of a sound file that only a store kept unchanged can get past:
// no room on the disk for the log or its index, a folder that takes no
// writes.
bool needsReadOnly(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY;
}

}  // namespace

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

struct PreferenceStore::Connection {
  // Declared first so it closes after the statements are finalised.
  std::unique_ptr<sqlite3, DatabaseCloser> handle;
  sqlite3* db = nullptr;
  std::string name;  // the file, for messages
  Statement has, get, set, erase, keys, begin, commit, rollback, generation;
  int transactionDepth = 0;

  OpenFailure failure(int rc, const char* what) const {
    std::string message = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (isDamage(rc)) return {true, message, rc};
    if ((rc & 0xff) == SQLITE_BUSY) message = lockedReason(message);
    return {false, message, rc};
  }

  std::optional<OpenFailure> exec(const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(rc, sql);
    return std::nullopt;
  }

  std::optional<OpenFailure> prepare(Statement& out, const char* sql, bool schemaMismatchIsDamage) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    out.reset(s);
    if (rc == SQLITE_OK) return std::nullopt;
    // A table of our name with other columns is not our store.
    if (schemaMismatchIsDamage && (rc & 0xff) == SQLITE_ERROR)
      return OpenFailure{true, std::string("unexpected table layout: ") + sqlite3_errmsg(db)};
    return failure(rc, sql);
  }

  // Read-only, the file is read as it stands (SQLite's immutable mode: no
  // lock, no log, no index file), so it opens on a full disk; every write
  // then fails and says so.
  std::optional<OpenFailure> open(const std::filesystem::path& file, bool readOnly) {
    name = file.string();
    const int rc = readOnly ? sqlite3_open_v2(storeUri(file, "?immutable=1").c_str(), &db,
                                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                            : sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handle.reset(db);
    if (rc != SQLITE_OK) return failure(rc, "open");
    sqlite3_extended_result_codes(db, 1);
    // Until the file has proved sound, closing must not fold the log into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
    // Sorting and checking need no temporary file, so neither a missing
    // temporary folder nor a full one stops a sound store from opening.
    if (auto f = exec("PRAGMA temp_store=MEMORY")) return f;
    if (auto f = checkIntegrity()) return f;
    if (!readOnly) {
      // WAL keeps readers and the writer of other handles out of each other's
      // way. synchronous=FULL syncs the log on every commit, so a value is on
      // disk when its set returns: it survives a crash of the app and a loss of
      // power. (NORMAL would survive only the former.) Writes are rare and
      // small, so the sync costs nothing a user notices.
      if (auto f = exec("PRAGMA journal_mode=WAL")) return f;
      if (auto f = exec("PRAGMA synchronous=FULL")) return f;
      if (auto f = exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"
                        " WITHOUT ROWID"))
        return f;
    }
    const std::tuple<Statement*, const char*, bool> statements[] = {
        {&has, "SELECT 1 FROM preferences WHERE key = ?1", true},
        {&get, "SELECT value FROM preferences WHERE key = ?1", true},
        {&set,
         "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
         " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
         true},
        {&erase, "DELETE FROM preferences WHERE key = ?1", true},
        {&keys, "SELECT key FROM preferences ORDER BY key", true},
        {&begin, "BEGIN IMMEDIATE", false},
        {&commit, "COMMIT", false},
        {&rollback, "ROLLBACK", false},
        {&generation, "PRAGMA user_version", false},
    };
    for (const auto& [statement, sql, schemaMismatchIsDamage] : statements)
      if (auto f = prepare(*statement, sql, schemaMismatchIsDamage)) return f;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
  }

  // Every committed transaction counts up the file's user_version, so the
  // check at the next start can tell a log older than its main file.
  Status countCommit() {
    std::int64_t next = 1;
    {
      StatementUse read(generation.get());
      const Result<bool> row = read.step();
      if (!row) return fail(row.error());
      if (*row) next += read.integer(0);
    }
    const std::string sql = "PRAGMA user_version = " + std::to_string(next > 0x7fffffff ? 1 : next);
    if (auto f = exec(sql.c_str())) return fail(f->why);
    return {};
  }

  std::optional<OpenFailure> checkIntegrity() {
    Statement check;
    if (auto f = prepare(check, "PRAGMA quick_check", false)) return f;
    StatementUse use(check.get());
    const Result<bool> row = use.step();
    if (!row) return failure(sqlite3_errcode(db), "PRAGMA quick_check");
    const std::string verdict = *row ? use.text(0) : std::string();
    if (verdict != "ok") return OpenFailure{true, "integrity check: " + verdict};
    return std::nullopt;
  }
};

PreferenceStore::PreferenceStore(std::filesystem::path file, std::unique_ptr<Connection> connection)
    : file_(std::move(file)), connection_(std::move(connection)) {}

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::open(const std::filesystem::path& file, Ticks now, Log& log) {
  const auto failed = [&](const std::string& why) { return fail("preference store " + file.string() + ": " + why); };
  std::error_code created;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), created);
  if (created) return failed("cannot create its folder: " + created.message());
  if (Status prepared = prepareStoreFile(file, now, log); !prepared) return fail(prepared.error());
  auto connection = std::make_unique<Connection>();
  std::optional<OpenFailure> failure = connection->open(file, false);
  if (failure && failure->damaged) {
    // Damage that appeared after the check (another program writing): the
    // connection closed without touching the files, so they move aside whole.
    connection = std::make_unique<Connection>();
    Result<std::filesystem::path> aside = moveDamagedStoreAside(file, now);
    if (!aside) return failed(aside.error());
    log.write("preference store " + file.string() + " is not readable (" + failure->why + "); moved it to " +
              aside->string() + " and started a fresh store");
    failure = connection->open(file, false);
  }
  // A sound file with nothing waiting in a log, on a disk that takes no
  // write: read as it stands, with nothing kept until there is room.
  std::string readOnlyWhy;
  if (failure && !failure->damaged && needsReadOnly(failure->code) && holdsData(file) &&
      !holdsData(file.string() + "-wal") && !holdsData(file.string() + "-journal")) {
    readOnlyWhy = failure->why;
    connection = std::make_unique<Connection>();
    failure = connection->open(file, true);
    if (!failure)
      log.write("preference store " + file.string() + " opened read-only, nothing can be kept: " + readOnlyWhy);
  }
  if (failure) return failed(failure->why);
  auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore(file, std::move(connection)));
  store->readOnlyWhy_ = std::move(readOnlyWhy);
  return store;
}

PreferenceStore::~PreferenceStore() = default;

Result<PreferenceStore::Transaction> PreferenceStore::beginTransaction() {
  Connection& c = *connection_;
  const bool outermost = c.transactionDepth == 0;
  if (outermost)
    if (Status begun = StatementUse(c.begin.get()).run(); !begun) return fail(begun.error());
  ++c.transactionDepth;
  return Transaction(this, outermost);
}

PreferenceStore::Transaction::Transaction(Transaction&& other) noexcept
    : store_(std::exchange(other.store_, nullptr)), open_(other.open_) {}

Status PreferenceStore::Transaction::commit() {
  if (!store_) return {};
  Connection& c = *store_->connection_;
  Status committed;
  if (open_) committed = c.countCommit();
  if (open_ && committed) committed = StatementUse(c.commit.get()).run();
  if (!committed) return committed;  // the destructor rolls back
  --c.transactionDepth;
  store_ = nullptr;
  if (open_) wroteDurably();
  return committed;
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

Result<bool> PreferenceStore::hasKey(std::string_view key) const {
  StatementUse use(connection_->has.get());
  use.bindText(1, key);
  return use.step();
}

template <class Write>
Status PreferenceStore::counted(Write write) {
  Result<Transaction> transaction = beginTransaction();
  if (!transaction) return fail(transaction.error());
  if (Status done = write(); !done) return done;
  return transaction->commit();
}

Status PreferenceStore::deleteKey(std::string_view key) {
  return counted([&] {
    StatementUse use(connection_->erase.get());
    use.bindText(1, key);
    return use.run();
  });
}

Result<std::optional<RawStoredValue>> PreferenceStore::rawValue(std::string_view key) const {
  StatementUse use(connection_->get.get());
  use.bindText(1, key);
  const Result<bool> row = use.step();
  if (!row) return fail(row.error());
  if (!*row) return std::optional<RawStoredValue>();
  switch (use.type(0)) {
    case SQLITE_TEXT: return std::optional(RawStoredValue{StoredKind::String, use.text(0)});
    case SQLITE_INTEGER: return std::optional(RawStoredValue{StoredKind::Integer, std::to_string(use.integer(0))});
    default:
      return fail("preference store: the value of \"" + std::string(key) + "\" is neither a string nor an integer");
  }
}

Result<std::optional<std::string>> PreferenceStore::getString(std::string_view key) const {
  Result<std::optional<RawStoredValue>> raw = rawValue(key);
  if (!raw) return fail(raw.error());
  if (!*raw) return std::optional<std::string>();
  if ((*raw)->kind != StoredKind::String)
    return fail("preference store: \"" + std::string(key) + "\" holds an integer, not a string");
  return std::optional(std::move((*raw)->text));
}

Result<std::optional<std::int32_t>> PreferenceStore::getInt(std::string_view key) const {
  StatementUse use(connection_->get.get());
  use.bindText(1, key);
  const Result<bool> row = use.step();
  if (!row) return fail(row.error());
  if (!*row) return std::optional<std::int32_t>();
  if (use.type(0) != SQLITE_INTEGER)
    return fail("preference store: \"" + std::string(key) + "\" does not hold an integer");
  const std::int64_t value = use.integer(0);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return fail("preference store: \"" + std::string(key) + "\" holds an integer beyond 32 bits");
  return std::optional(static_cast<std::int32_t>(value));
}

Status PreferenceStore::setString(std::string_view key, std::string_view value) {
  return counted([&] {
    StatementUse use(connection_->set.get());
    use.bindText(1, key);
    use.bindText(2, value);
    return use.run();
  });
}

Status PreferenceStore::setInt(std::string_view key, std::int32_t value) {
  return counted([&] {
    StatementUse use(connection_->set.get());
    use.bindText(1, key);
    use.bindInt(2, value);
    return use.run();
  });
}

Result<std::vector<std::string>> PreferenceStore::keys() const {
  StatementUse use(connection_->keys.get());
  std::vector<std::string> all;
  for (;;) {
    const Result<bool> row = use.step();
    if (!row) return fail(row.error());
    if (!*row) return all;
    all.push_back(use.text(0));
  }
}

}  // namespace quilmera::platform

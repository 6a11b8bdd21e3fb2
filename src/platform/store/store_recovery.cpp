// Looks at the store file and its companions before the store opens them.
#include "platform/store/store_recovery.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/damaged_store.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& p) { return p.string(); }

Error unusable(const fs::path& file, const std::string& why) {
  return fail("preference store " + quoted(file) + ": " + why);
}

const char* kindOf(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  return "not a regular file";
}

// Why the file is not our store, empty when it is ours.
struct Verdict {
  enum Kind { Ours, Damaged, Foreign, Unchecked } kind = Ours;
  std::string why;
  // Our store's count of commits (its user_version), when it is ours.
  std::int64_t generation = 0;
};

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Opens an SQLite file the way the check needs and reads what it holds:
// the integrity verdict and the tables. `uri` may carry immutable=1.
Verdict examine(const std::string& uri, int flags) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
  std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
  if (opened != SQLITE_OK) {
    return {Verdict::Unchecked, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)};
  }
  sqlite3_extended_result_codes(raw, 1);
  // A check on the real file must leave its log exactly where it is.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // No temporary file: the check works with no temporary folder, or a full one.
  sqlite3_exec(raw, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);

  const auto damage = [&](int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
  };
  std::vector<std::string> rows;
  const auto query = [&](const char* sql) -> int {
    rows.clear();
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(raw, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        rows.emplace_back(text ? text : "");
      }
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  };

  if (const int rc = query("PRAGMA quick_check"); rc != SQLITE_OK) {
    return {damage(rc) ? Verdict::Damaged : Verdict::Unchecked, sqlite3_errmsg(raw)};
  }
  if (rows.empty() || rows.front() != "ok") {
    return {Verdict::Damaged, "integrity check: " + (rows.empty() ? std::string("no answer") : rows.front())};
  }
  if (const int rc = query("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"); rc != SQLITE_OK) {
    return {damage(rc) ? Verdict::Damaged : Verdict::Unchecked, sqlite3_errmsg(raw)};
  }
  const std::vector<std::string> tables = rows;
  if (tables.empty()) return {};
  if (tables.size() != 1 || tables.front() != kPreferenceTable) {
    std::string names;
    for (const std::string& t : tables) names += (names.empty() ? "" : ", ") + t;
    return {Verdict::Foreign, "an SQLite database of another program (tables: " + names + ")"};
  }
  if (query("SELECT name FROM pragma_table_info('preferences') ORDER BY cid") != SQLITE_OK ||
      rows != std::vector<std::string>{"key", "value"}) {
    return {Verdict::Foreign, "an SQLite database with another \"preferences\" table"};
  }
  if (query("PRAGMA user_version") != SQLITE_OK || rows.empty()) return {Verdict::Unchecked, sqlite3_errmsg(raw)};
  return {Verdict::Ours, {}, std::stoll(rows.front())};
}

// The main file alone, as it is on disk: an immutable connection neither
// locks, nor reads or writes any companion.
Verdict examineMainFile(const fs::path& file) { return examine(storeUri(file, "?immutable=1"), SQLITE_OPEN_READONLY); }

// A scratch folder, removed with its contents: in the system's temporary
// folder, else beside the store (TMPDIR may name a folder that is gone).
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& besides) {
    std::error_code ec;
    const fs::path system = fs::temp_directory_path(ec);
    for (const fs::path& place : {ec ? fs::path() : system, besides}) {
      if (place.empty()) continue;
      std::string pattern = (place / ".quilmera-store-check-XXXXXX").string();
      if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
        return;
      }
    }
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The main file with its logs, as SQLite would read them, tried on copies
// so that replaying the log changes nothing of the originals. Without room
// for the copies (a full disk, no temporary folder) the files themselves are
// read through a read-only connection, which replays the log in memory only.
Verdict examineWithLogs(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  ScratchFolder scratch(folder);
  std::error_code ec;
  if (!scratch.path().empty()) {
    const fs::path copy = scratch.path() / "store";
    fs::copy_file(file, copy, ec);
    for (const char* companion : {"-wal", "-journal"}) {
      if (!ec && holdsData(file.string() + companion))
        fs::copy_file(file.string() + companion, copy.string() + companion, ec);
    }
    if (!ec) return examine(storeUri(copy, ""), SQLITE_OPEN_READWRITE);
  }
  return examine(storeUri(file, "?mode=ro"), SQLITE_OPEN_READONLY);
}

// The place itself: a regular file we may read and write (or nothing) in a
// folder we may write, since SQLite keeps its log and index beside the file.
Result<fs::path> checkPlace(const fs::path& file) {
  struct stat st {};
  fs::path target = file;
  if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    const fs::path pointee = fs::read_symlink(file, ec);
    if (::stat(file.c_str(), &st) != 0) {
      return unusable(file, "is a link to " + quoted(pointee) + ", which cannot be reached: " + std::strerror(errno));
    }
    target = fs::canonical(file, ec);
    if (ec) return unusable(file, ec.message());
  }
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return unusable(file, std::string("is ") + kindOf(st) + ", not a store file");
    if (::access(target.c_str(), R_OK | W_OK) != 0) {
      return unusable(file, std::string("cannot be read and written: ") + std::strerror(errno));
    }
  } else if (errno != ENOENT) {
    return unusable(file, std::strerror(errno));
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return unusable(file, "its folder " + quoted(folder) + " cannot be written: " + std::strerror(errno));
  }
  return target;
}

bool startsLikeSqlite(const fs::path& file) {
  std::array<char, 16> header{};
  std::ifstream in(file, std::ios::binary);
  in.read(header.data(), header.size());
  return in.gcount() == 16 && std::memcmp(header.data(), "SQLite format 3", 16) == 0;
}

Status setAside(const fs::path& file, const std::string& why, Ticks now, Log& log) {
  Result<fs::path> aside = moveDamagedStoreAside(file, now);
  if (!aside) return unusable(file, why + "; " + aside.error());
  std::string companions;
  for (const char* c : {"-wal", "-shm", "-journal"}) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside->string() + c, ec)))
      companions += std::string(companions.empty() ? " with its " : ", ") + c;
  }
  log.write("preference store " + quoted(file) + " is " + why + "; moved it" + companions + " to " + quoted(*aside) +
            " and started a fresh store");
  return {};
}

}  // namespace

bool holdsData(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0;
}

std::string storeUri(const fs::path& file, const char* parameters) {
  // Characters that mean something in a URI are escaped.
  std::string uri = "file:";
  for (const unsigned char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + parameters;
}

Status prepareStoreFile(const fs::path& requested, Ticks now, Log& log) {
  Result<fs::path> place = checkPlace(requested);
  if (!place) return Error{place.error()};
  const fs::path& file = *place;

  std::error_code ec;
  const bool mainExists = fs::exists(file, ec);
  const bool logged = holdsData(file.string() + "-wal") || holdsData(file.string() + "-journal");
  if (!mainExists && !logged) return {};
  // An empty main file with no log is what a fresh store starts as.
  if (mainExists && fs::file_size(file, ec) == 0 && !logged) return {};
  if (!mainExists || (fs::file_size(file, ec) > 0 && !startsLikeSqlite(file))) {
    return setAside(file, mainExists ? "not an SQLite database" : "a log without its database", now, log);
  }

  const Verdict whole = logged ? examineWithLogs(file) : examineMainFile(file);
  if (whole.kind == Verdict::Ours && holdsData(file.string() + "-wal")) {
    // A log older than the file (an old copy put back) would take the store
    // back in time: it goes aside, the file stays.
    const Verdict alone = examineMainFile(file);
    if (alone.kind == Verdict::Ours && alone.generation > whole.generation) {
      Result<fs::path> aside = moveStaleLogAside(file, now);
      if (!aside) return unusable(requested, aside.error());
      log.write("preference store " + quoted(file) + ": its log is older than the store (commit " +
                std::to_string(whole.generation) + " against " + std::to_string(alone.generation) +
                "); moved the log to " + quoted(*aside) + " and kept the store");
      return {};
    }
  }
  if (whole.kind == Verdict::Ours) return {};
  if (whole.kind == Verdict::Unchecked) return unusable(requested, "cannot be checked: " + whole.why);
  if (whole.kind == Verdict::Foreign) return setAside(file, whole.why, now, log);

  // Damaged with its log: the main file alone may still be sound, with a
  // log left from another file or another time beside it.
  if (logged && holdsData(file.string() + "-wal")) {
    const Verdict alone = examineMainFile(file);
    if (alone.kind == Verdict::Ours) {
      Result<fs::path> aside = moveStaleLogAside(file, now);
      if (!aside) return unusable(requested, aside.error());
      log.write("preference store " + quoted(file) + ": its log does not fit it (" + whole.why +
                "); moved the log to " + quoted(*aside) + " and kept the store");
      return {};
    }
  }
  return setAside(file, "not a readable store (" + whole.why + ")", now, log);
}

}  // namespace quilmera::platform

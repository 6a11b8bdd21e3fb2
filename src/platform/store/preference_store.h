// The persistent key-value preference store: string and integer values by
// key, kept in one SQLite file (DATA/prefs.sqlite3 in the program).
//
// Every set and delete is its own committed transaction and is durable when
// it returns; a Transaction groups several into one. Each commit counts up
// the file's generation (SQLite's user_version), by which the next start
// tells a write-ahead log older than the file (store_recovery.h). Several handles on the same file see each other's
// writes at once. Keys and values only ever reach SQL as bound parameters, so any text (quotes, semicolons, "DROP TABLE
// ...") is stored verbatim.
//
// A file that is not a readable store is never overwritten: opening moves it
// aside as "<file>.damaged-YYYYMMDD-HHMMSS", logs a line and starts fresh
// (what is checked, and when a stale log alone moves: store_recovery.h).
//
// Every operation reports a store that cannot be read or written, or a value
// of the wrong kind, as an error with its reason. A write lock held by another
// connection is waited for a quarter of a second, then reported naming the
// file and that another copy of the program may be running; the failed write
// changed nothing, so the caller can tell the user or try again.
//
// The program opens one store at start-up and keeps it for its whole run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/local_clock.h"
#include "platform/system/log.h"
#include "platform/system/result.h"

namespace quilmera::platform {

enum class StoredKind { String, Integer };

// A key's value as kept, for the automation driver's `print key`.
struct RawStoredValue {
  StoredKind kind = StoredKind::String;
  // The string itself, or the integer in decimal.
  std::string text;
};

class PreferenceStore {
 public:
  // Opens (creating it and its folder when missing) the store in `file`; a
  // damaged file is moved aside under the local time `now` and logged. An
  // error, naming the file and the reason, when the file can neither be
  // opened nor replaced.
  static Result<std::unique_ptr<PreferenceStore>> open(const std::filesystem::path& file, Ticks now, Log& log);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // Why the store was opened read-only (a sound file on a disk that takes
  // no write, such as a full one); empty when it takes writes. Read-only,
  // every write fails with its reason.
  const std::string& readOnlyWhy() const { return readOnlyWhy_; }

  // Writes made while it lives land together when commit() succeeds, or not
  // at all: a destroyed uncommitted transaction (an error, a crash, a kill)
  // leaves every key as it was. Inside another transaction it joins that one.
  class Transaction {
   public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();
    // An error when the writes cannot be made durable (they are then undone).
    Status commit();

   private:
    friend class PreferenceStore;
    Transaction(PreferenceStore* store, bool open) : store_(store), open_(open) {}
    PreferenceStore* store_;
    bool open_;
  };
  // Starts a transaction (or joins the one open); an error when the store is busy or unwritable.
  Result<Transaction> beginTransaction();

  Result<bool> hasKey(std::string_view key) const;
  // Deleting an absent key does nothing.
  Status deleteKey(std::string_view key);

  // nullopt when the key is absent; an error when it holds an integer.
  Result<std::optional<std::string>> getString(std::string_view key) const;
  // Replaces whatever the key held.
  Status setString(std::string_view key, std::string_view value);

  // nullopt when the key is absent; an error when it holds a string (or an
  // integer outside 32 bits).
  Result<std::optional<std::int32_t>> getInt(std::string_view key) const;
  Status setInt(std::string_view key, std::int32_t value);

  // Every key, sorted by byte value.
  Result<std::vector<std::string>> keys() const;
  // The value with its kind, or nullopt when the key is absent.
  Result<std::optional<RawStoredValue>> rawValue(std::string_view key) const;

 private:
  // The SQLite connection and its prepared statements.
  struct Connection;
  PreferenceStore(std::filesystem::path file, std::unique_ptr<Connection> connection);
  // Runs one write inside a transaction (its own, or the one open), so that
  // every commit is counted.
  template <class Write>
  Status counted(Write write);

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
  std::string readOnlyWhy_;
};

}  // namespace quilmera::platform

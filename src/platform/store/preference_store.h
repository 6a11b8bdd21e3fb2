// The persistent key-value preference store: string and integer values by
// key, kept in one SQLite file (DATA/prefs.sqlite3 in the program).
//
// Every set and delete is its own committed transaction and is durable when
// it returns; a Transaction groups several into one. Several handles on the same file see each other's writes at
// once. Keys and values only ever reach SQL as bound parameters, so any text
// (quotes, semicolons, "DROP TABLE ...") is stored verbatim.
//
// A file that is not a readable store is never overwritten: opening moves it
// aside as "<file>.damaged-YYYYMMDD-HHMMSS", logs a line and starts fresh
// (what is checked, and when a stale log alone moves: store_recovery.h).
//
// Process-wide store: the program opens it once at start-up, before anything
// touches kept data, with `openPreferenceStore(folders.preferenceFile())`;
// `ManejadorDatos` and the automation driver then reach it through
// `preferenceStore()`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quilmera::platform {

// A store that cannot be read or written, or a value read as the wrong kind.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class StoredKind { String, Integer };

// A key's value as kept, for the automation driver's `print key`.
struct RawStoredValue {
  StoredKind kind = StoredKind::String;
  // The string itself, or the integer in decimal.
  std::string text;
};

class PreferenceStore {
 public:
  // Opens (creating it and its folder when missing) the store in `file`.
  // Throws StoreError, naming the file and the reason, when the file can
  // neither be opened nor replaced.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  const std::filesystem::path& file() const { return file_; }

  // Writes made while it lives land together when commit() returns, or not
  // at all: a destroyed uncommitted transaction (an error, a crash, a kill)
  // leaves every key as it was. Inside another transaction it joins that one.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Throws StoreError when the writes cannot be made durable.
    void commit();

   private:
    PreferenceStore* store_;
    bool open_ = false;
  };

  bool hasKey(std::string_view key) const;
  // Deleting an absent key does nothing.
  void deleteKey(std::string_view key);

  // nullopt when the key is absent; throws StoreError when it holds an integer.
  std::optional<std::string> getString(std::string_view key) const;
  // Replaces whatever the key held.
  void setString(std::string_view key, std::string_view value);

  // nullopt when the key is absent; throws StoreError when it holds a string
  // (or an integer outside 32 bits).
  std::optional<std::int32_t> getInt(std::string_view key) const;
  void setInt(std::string_view key, std::int32_t value);

  // Every key, sorted by byte value.
  std::vector<std::string> keys() const;
  // The value with its kind, or nullopt when the key is absent.
  std::optional<RawStoredValue> rawValue(std::string_view key) const;

 private:
  // The SQLite connection and its prepared statements.
  struct Connection;

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
};

// Opens the process-wide store in `file`, replacing any store opened before.
PreferenceStore& openPreferenceStore(const std::filesystem::path& file);
// The process-wide store; throws StoreError when none was opened.
PreferenceStore& preferenceStore();

}  // namespace quilmera::platform

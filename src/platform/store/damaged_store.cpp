// Moves a damaged store file aside under a dated name.
#include "platform/store/damaged_store.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/store/preference_store.h"
#include "platform/system/local_clock.h"

namespace quilmera::platform {
namespace {

std::string datedSuffix() {
  const CivilTime t = civilFromTicks(localClock().now());
  char text[32];
  std::snprintf(text, sizeof text, ".damaged-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

void moveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (!std::filesystem::exists(from, ec)) return;
  std::filesystem::rename(from, to, ec);
  if (ec) {
    throw StoreError("preference store: cannot move " + from.string() + " aside: " + ec.message());
  }
}

}  // namespace

std::filesystem::path moveDamagedStoreAside(const std::filesystem::path& file) {
  const std::string base = file.string() + datedSuffix();
  std::filesystem::path aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  moveIfPresent(file, aside);
  moveIfPresent(file.string() + "-wal", aside.string() + "-wal");
  moveIfPresent(file.string() + "-journal", aside.string() + "-journal");
  // The shared-memory index only mirrors the log; it is rebuilt.
  std::filesystem::remove(file.string() + "-shm", ec);
  return aside;
}

}  // namespace quilmera::platform

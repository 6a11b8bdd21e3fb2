// Moves damaged store files aside under dated names.
#include "platform/store/damaged_store.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/system/local_clock.h"

namespace quilmera::platform {
namespace {

std::string dated(const char* what, Ticks now) {
  const CivilTime t = civilFromTicks(now);
  char text[48];
  std::snprintf(text, sizeof text, ".%s-%04d%02d%02d-%02d%02d%02d", what, t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

// A dated name beside `from` that no file holds yet, companions included.
std::filesystem::path freeName(const std::filesystem::path& from, const char* what, Ticks now) {
  const std::string base = from.string() + dated(what, now);
  std::filesystem::path name = base;
  std::error_code ec;
  const auto taken = [&](const std::filesystem::path& p) {
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec)) ||
           std::filesystem::exists(std::filesystem::symlink_status(p.string() + "-wal", ec));
  };
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

Status moveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) return {};
  std::filesystem::rename(from, to, ec);
  if (ec) return fail("cannot move " + from.string() + " aside: " + ec.message());
  return {};
}

}  // namespace

Result<std::filesystem::path> moveDamagedStoreAside(const std::filesystem::path& file, Ticks now) {
  const std::filesystem::path aside = freeName(file, "damaged", now);
  // The companions first: should the main file fail to move, the store in
  // its place still opens as it was, never with a log that no longer fits.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    if (Status moved = moveIfPresent(file.string() + companion, aside.string() + companion); !moved) {
      return Error{moved.error()};
    }
  }
  if (Status moved = moveIfPresent(file, aside); !moved) return Error{moved.error()};
  return aside;
}

Result<std::filesystem::path> moveStaleLogAside(const std::filesystem::path& file, Ticks now) {
  const std::filesystem::path log = file.string() + "-wal";
  const std::filesystem::path aside = freeName(log, "stale", now);
  if (Status moved = moveIfPresent(file.string() + "-shm", aside.string() + "-shm"); !moved) {
    return Error{moved.error()};
  }
  if (Status moved = moveIfPresent(log, aside); !moved) return Error{moved.error()};
  return aside;
}

}  // namespace quilmera::platform

#include "platform/system/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/system/storage_hooks.h"

namespace quilmera {
namespace {

std::string reason(int error) { return std::strerror(error); }

Error failure(const std::filesystem::path& target, const std::string& why) {
  return fail("cannot write \"" + target.string() + "\": " + why);
}

// A name no other writer (thread or process) picks at the same moment.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  const std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                           std::to_string(counter.fetch_add(1)) + ".tmp";
  return target.parent_path() / name;
}

constexpr int kFreeNameAttempts = 100000;

bool writeAll(int fd, std::span<const std::byte> bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes a new file `temporary` with `bytes`, synced and closed; 0 or the
// system's error.
int writeSynced(const std::filesystem::path& temporary, std::span<const std::byte> bytes) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  bool written = writeAll(fd, bytes, error);
  if (written && ::fsync(fd) != 0) {
    error = errno;
    written = false;
  }
  // close reports late write errors of some file systems (NFS, quotas).
  if (::close(fd) != 0 && written) error = errno;
  return error;
}

// Makes the rename itself durable. File systems that cannot sync a folder
// say so with EINVAL; that is no failure of the write.
int syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
  ::close(fd);
  return error;
}

// The writer's process id in a name of the temporary pattern, or 0.
pid_t writerOfTemporary(const std::string& name) {
  if (name.size() < 8 || name.front() != '.' || !name.ends_with(".tmp")) return 0;
  const std::string stem = name.substr(0, name.size() - 4);
  const std::size_t counterDot = stem.rfind('.');
  if (counterDot == std::string::npos || counterDot == 0) return 0;
  const std::size_t pidDot = stem.rfind('.', counterDot - 1);
  if (pidDot == std::string::npos || pidDot == 0) return 0;
  const std::string counter = stem.substr(counterDot + 1), pid = stem.substr(pidDot + 1, counterDot - pidDot - 1);
  const auto digits = [](const std::string& t) {
    return !t.empty() && t.size() < 10 && t.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digits(counter) || !digits(pid)) return 0;
  return static_cast<pid_t>(std::stol(pid));
}

bool running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// For file systems that refuse hard links (EPERM, ENOSYS, EOPNOTSUPP; the
// browser's says EMLINK): claims `target` by creating it
// exclusively and renames the written file over it. False, with errno set
// (EEXIST for a taken name), when the name cannot be had that way.
bool claimWithoutLink(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP && errno != EMLINK) return false;
  const int claim = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (claim < 0) return false;
  ::close(claim);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(target.c_str());
    errno = error;
    return false;
  }
  return true;
}

}  // namespace

std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder) {
  std::size_t removed = 0;
  std::error_code ec;
  std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                   ec);
  for (const std::filesystem::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
    const pid_t writer = writerOfTemporary(it->path().filename().string());
    if (writer <= 0 || writer == ::getpid() || running(writer)) continue;
    if (std::filesystem::remove(it->path(), entryError)) ++removed;
  }
  return removed;
}

Status writeFileAtomically(const std::filesystem::path& requested, std::span<const std::byte> bytes) {
  if (requested.empty()) return fail("cannot write a file without a name");
  if (!requested.has_filename()) return failure(requested, "the path names a folder");

  // The rename replaces a link itself; what it named is left alone.
  std::error_code ec;
  const std::filesystem::path& target = requested;
  const std::filesystem::file_status existing = std::filesystem::symlink_status(target, ec);
  if (std::filesystem::exists(existing) && !std::filesystem::is_regular_file(existing) &&
      !std::filesystem::is_symlink(existing)) {
    return failure(requested, "not a regular file");
  }

  const std::filesystem::path temporary = temporaryBeside(target);
  int error = writeSynced(temporary, bytes);
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failure(requested, reason(error));
  }
  if (const int folderError = syncFolder(target.parent_path()); folderError != 0) {
    return failure(requested, "written, but the folder could not be synced: " + reason(folderError));
  }
  platform::wroteDurably();
  return {};
}

Result<std::filesystem::path> writeNewFileAtomically(const std::filesystem::path& folder,
                                                     const std::function<std::string(int)>& nameFor,
                                                     std::span<const std::byte> bytes) {
  const std::filesystem::path first = folder / nameFor(0);
  const std::filesystem::path temporary = temporaryBeside(first);
  if (const int error = writeSynced(temporary, bytes); error != 0) {
    ::unlink(temporary.c_str());
    return failure(first, reason(error));
  }
  // A hard link never replaces what is there (a file, a link, a folder):
  // a taken name fails with EEXIST and the next one is tried. A file system
  // without hard links (FAT, the browser's) claims the name by an exclusive
  // create instead, and the written file is renamed over its own claim.
  for (int n = 0; n < kFreeNameAttempts; ++n) {
    const std::filesystem::path target = folder / nameFor(n);
    if (::link(temporary.c_str(), target.c_str()) == 0 || claimWithoutLink(temporary, target)) {
      ::unlink(temporary.c_str());
      if (const int folderError = syncFolder(folder); folderError != 0)
        return failure(target, "written, but the folder could not be synced: " + reason(folderError));
      platform::wroteDurably();
      return target;
    }
    if (errno != EEXIST) {
      const int error = errno;
      ::unlink(temporary.c_str());
      return failure(target, reason(error));
    }
  }
  ::unlink(temporary.c_str());
  return failure(first, "every free name is taken");
}

}  // namespace quilmera

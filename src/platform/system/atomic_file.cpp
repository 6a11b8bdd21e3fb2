#include "platform/system/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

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

}  // namespace

Status writeFileAtomically(const std::filesystem::path& requested, std::span<const std::byte> bytes) {
  if (requested.empty()) return fail("cannot write a file without a name");
  if (!requested.has_filename()) return failure(requested, "the path names a folder");

  // A link is followed, so the file it names is replaced and the link stays.
  std::error_code ec;
  std::filesystem::path target = requested;
  if (std::filesystem::is_symlink(requested, ec)) {
    target = std::filesystem::weakly_canonical(requested, ec);
    if (ec) return failure(requested, ec.message());
  }
  const std::filesystem::file_status existing = std::filesystem::status(target, ec);
  if (std::filesystem::exists(existing) && !std::filesystem::is_regular_file(existing)) {
    return failure(requested, "not a regular file");
  }

  const std::filesystem::path temporary = temporaryBeside(target);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return failure(requested, reason(errno));

  int error = 0;
  bool written = writeAll(fd, bytes, error);
  if (written && ::fsync(fd) != 0) {
    error = errno;
    written = false;
  }
  // close reports late write errors of some file systems (NFS, quotas).
  if (::close(fd) != 0 && written) {
    error = errno;
    written = false;
  }
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    written = false;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return failure(requested, reason(error));
  }
  if (const int folderError = syncFolder(target.parent_path()); folderError != 0) {
    return failure(requested, "written, but the folder could not be synced: " + reason(folderError));
  }
  return {};
}

}  // namespace quilmera

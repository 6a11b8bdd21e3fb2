// Private files and gallery albums under the data folders.
#include "platform/system/device_files.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "platform/system/atomic_file.h"
#include "platform/system/storage_hooks.h"

namespace quilmera::platform {

namespace {

// Below its base: relative, and no step of it is "..".
bool staysInside(const std::filesystem::path& relative) {
  // An absolute path has to be refused because base / relative would drop the base: "/data" /
  // "/etc/x" gives "/etc/x". An empty one would name the base folder itself.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  // Steps are compared whole, so "a/../b" is refused while "a..b" passes.
  for (const auto& step : relative)
    if (step == "..") return false;
  return true;
}

Status writeBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                  std::span<const std::uint8_t> bytes) {
  if (!staysInside(relative)) return fail("\"" + relative.string() + "\" is not a file name inside the folder");
  const std::filesystem::path target = base / relative;
  std::error_code error;
  // Folders that already exist set no error here, so the error code is tested and not the returned
  // bool, which is false in that case.
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) return fail("cannot make the folder " + target.parent_path().string() + ": " + error.message());
  return writeFileAtomically(target, std::as_bytes(bytes));
}

}  // namespace

Status DeviceFiles::writePrivate(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes) const {
  return writeBelow(privateFolder(), relative, bytes);
}

Result<std::vector<std::uint8_t>> DeviceFiles::readPrivate(const std::filesystem::path& relative) const {
  if (!staysInside(relative)) return fail("\"" + relative.string() + "\" is not a file name inside the folder");
  const std::filesystem::path file = privateFolder() / relative;
  // One read of the whole file into a buffer of its size (a folder has none).
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return fail("cannot read " + file.string());
  // Opened at its end, so that tellg() below gives the size; the seek back to 0 has to come before
  // the read.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return fail("cannot read " + file.string());
  const std::streamoff size = in.tellg();
  if (size < 0 || !in.seekg(0)) return fail("cannot read " + file.string());
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // An empty file passes: reading 0 bytes succeeds and the result is an empty vector.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size) || in.gcount() != size)
    return fail("cannot read " + file.string());
  return bytes;
}

Status DeviceFiles::removePrivate(const std::filesystem::path& relative) const {
  if (!staysInside(relative)) return fail("\"" + relative.string() + "\" is not a file name inside the folder");
  const std::filesystem::path base = privateFolder();
  const std::filesystem::path file = base / relative;
  std::error_code error;
  // The check is needed because remove() would also delete an empty folder. symlink_status does
  // not follow links, so a link to a folder counts as a file and the link itself is removed.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error)))
    return fail("cannot remove " + file.string() + ": it is a folder");
  // A missing file sets no error, so the call goes on to the folders and succeeds.
  std::filesystem::remove(file, error);
  if (error) return fail("cannot remove " + file.string() + ": " + error.message());
  // The folders a long name was split into go with their last file.
  for (std::filesystem::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (!std::filesystem::is_empty(base / folder, error) || error) break;
    std::filesystem::remove(base / folder, error);
    if (error) break;
  }
  // Trouble while tidying folders just ends the loop: the file itself is gone, so the result is
  // still a success. For "a/b/c.txt" the loop tries "a/b", then "a", and stops at the empty path
  // before it reaches the private folder.
  return {};
}

Result<std::filesystem::path> DeviceFiles::saveToAlbum(std::string_view album,
                                                       const std::function<std::string(int)>& nameFor,
                                                       std::span<const std::uint8_t> bytes) const {
  const std::filesystem::path folder = folders_.pictures / album;
  const auto plainName = [&](int n) -> std::optional<std::string> {
    std::string name = nameFor(n);
    const std::filesystem::path path(name);
    // A name with a folder part differs from its own filename(): "x/y.png" against "y.png". "."
    // and ".." equal theirs, so they are refused by name.
    if (name.empty() || path != path.filename() || name == "." || name == "..") return std::nullopt;
    return name;
  };
  // Name 0 is checked before the folder is made, since it also stands in for later names that are
  // not plain.
  if (!plainName(0)) return fail("\"" + nameFor(0) + "\" is not a file name");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail("cannot make the folder " + folder.string() + ": " + error.message());
  // value_or evaluates its argument on each try, so nameFor(0) runs again every time and has to
  // keep giving the name that was checked above.
  auto saved = writeNewFileAtomically(
      folder, [&](int n) { return plainName(n).value_or(nameFor(0)); }, std::as_bytes(bytes));
  if (saved) savedToGallery(*saved);
  return saved;
}

}  // namespace quilmera::platform

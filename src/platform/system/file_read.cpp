/*
 * Checks kind and size before allocating, then fills one buffer of exactly that size: a file that
 * shrinks in between fails, and bytes appended later are left out.
 */
#include "platform/system/file_read.h"

#include <fstream>
#include <string>

namespace quilmera::platform {

Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file, std::uintmax_t limit) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return fail("not a file");
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return fail("cannot be read");
  if (size > limit) return fail(std::string(kFileTooLarge));
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // A stream that did not open ends here too, as reading from it fails.
  if (!in || in.gcount() != static_cast<std::streamsize>(size)) return fail("cannot be read");
  return bytes;
}

}  // namespace quilmera::platform

/*
 * Builds zip archives in memory and unpacks them from memory, with libzip doing the format work.
 * Writing checks each name, adds the entries to an archive over a growing memory source, closes it
 * and reads the finished bytes back, which then go to disk in one atomic write. Reading loads the
 * file, opens an archive over those bytes and checks each entry's name and size before and while
 * inflating it. Both directions use the same name rule. The handle types release libzip's objects
 * on every early return, so the points where ownership passes to libzip matter.
 */
#include "platform/system/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <set>

#include "platform/system/atomic_file.h"
#include "platform/system/utf8.h"

namespace quilmera {
namespace {

// Discarding frees the archive without writing it, which is what an early return needs. After a
// successful zip_close the handle must be released, or the archive would be freed twice.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

// Gives up one reference; the source itself goes when the last reference does.
struct SourceCloser {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourceHandle = std::unique_ptr<zip_source_t, SourceCloser>;

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using FileHandle = std::unique_ptr<zip_file_t, FileCloser>;

std::string archiveReason(zip_t* archive) { return zip_strerror(archive); }
std::string sourceReason(zip_source_t* source) { return zip_error_strerror(zip_source_error(source)); }

// The bytes a memory source holds after its archive was closed into it.
Result<std::vector<std::byte>> sourceBytes(zip_source_t* source) {
  if (zip_source_open(source) < 0) return fail("cannot read the archive back: " + sourceReason(source));
  std::vector<std::byte> bytes;
  std::byte chunk[1 << 16];
  for (;;) {
    // Reads up to 65536 bytes at a time; 0 marks the end and a negative count an error.
    const zip_int64_t n = zip_source_read(source, chunk, sizeof chunk);
    if (n < 0) {
      zip_source_close(source);
      return fail("cannot read the archive back: " + sourceReason(source));
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  zip_source_close(source);
  return bytes;
}

bool isFolderEntry(std::string_view name) { return !name.empty() && name.back() == '/'; }

}  // namespace

bool isSafeZipEntryName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '/') return false;
  if (firstInvalidUtf8(name) != std::string_view::npos) return false;
  for (const char c : name) {
    // Where char is signed, bytes of multi-byte UTF-8 are negative and would count as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '\\' || c == ':') return false;
  }
  // A folder entry's trailing '/' leaves no empty last part.
  const std::string_view parts = isFolderEntry(name) ? name.substr(0, name.size() - 1) : name;
  // Walks the parts between slashes: "a/../b" passes "a" and fails at "..", "a//b" fails at the
  // empty part, and "pics/" is cut to "pics" and passes.
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = parts.find('/', start);
    const std::string_view part = parts.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

Result<std::vector<std::byte>> zipArchiveBytes(std::span<const ZipEntryToWrite> entries) {
  zip_error_t error;
  zip_error_init(&error);
  // Starts with no data; the source takes up the archive's bytes when it is closed.
  SourceHandle memory(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!memory) {
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail("cannot start an archive: " + why);
  }
  ArchiveHandle archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error));
  if (!archive) {
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail("cannot start an archive: " + why);
  }
  zip_error_fini(&error);
  // The archive now owns a reference; keep ours to read the bytes after closing.
  zip_source_keep(memory.get());

  // The views point into the caller's entries, which outlive this set.
  std::set<std::string_view> names;
  for (const ZipEntryToWrite& entry : entries) {
    // A name such as "pics/" is safe by the shared rule but stands for a folder, so it is refused
    // separately.
    if (!isSafeZipEntryName(entry.name) || isFolderEntry(entry.name)) {
      return fail("not a file name for an archive entry: \"" + entry.name + "\"");
    }
    if (!names.insert(entry.name).second) return fail("two archive entries named \"" + entry.name + "\"");
    // The final 0 leaves the bytes with the caller. libzip does not copy them here and reads them
    // in zip_close, so they must stay valid until then.
    zip_source_t* data = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
    if (data == nullptr) return fail("cannot add \"" + entry.name + "\": " + archiveReason(archive.get()));
    const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over the data source only on success; after a failure it is still ours
      // to free.
      zip_source_free(data);
      return fail("cannot add \"" + entry.name + "\": " + archiveReason(archive.get()));
    }
    const zip_int32_t method = entry.storage == ZipStorage::stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    // The last argument, 0, selects the default compression level.
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), method, 0) < 0) {
      return fail("cannot add \"" + entry.name + "\": " + archiveReason(archive.get()));
    }
  }
  // The entries are compressed and written here, so errors in their data can first show now. On
  // failure the archive stays open and its handle discards it.
  if (zip_close(archive.get()) < 0) return fail("cannot write the archive: " + archiveReason(archive.get()));
  archive.release();  // closed and freed by zip_close
  return sourceBytes(memory.get());
}

Status writeZipArchive(const std::filesystem::path& target, std::span<const ZipEntryToWrite> entries) {
  Result<std::vector<std::byte>> bytes = zipArchiveBytes(entries);
  // A failure while building returns before the target is touched.
  if (!bytes) return fail("cannot write \"" + target.string() + "\": " + bytes.error());
  return writeFileAtomically(target, *bytes);
}

Result<std::vector<ZipEntry>> readZipArchive(std::span<const std::byte> bytes, const ZipLimits& limits) {
  // libzip takes an empty file for an empty archive; nobody writes those.
  if (bytes.empty()) return fail("the file is empty");
  zip_error_t error;
  zip_error_init(&error);
  // The source reads straight from the caller's bytes, which must outlive the archive.
  SourceHandle source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
  if (!source) {
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail("cannot read the archive: " + why);
  }
  // ZIP_CHECKCONS adds consistency checks and fails the open on a mismatch. Until the open
  // succeeds, the source handle still frees the source.
  ArchiveHandle archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail("not a readable zip archive: " + why);
  }
  zip_error_fini(&error);
  source.release();  // the archive owns it now

  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0) return fail("not a readable zip archive");
  if (static_cast<zip_uint64_t>(count) > limits.maxEntries) {
    return fail("the archive holds " + std::to_string(count) + " entries, more than " +
                std::to_string(limits.maxEntries));
  }

  std::vector<ZipEntry> entries;
  std::set<std::string> names;
  std::size_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The raw flag gives the name as stored, without conversion, so the checks below see the
    // archive's own bytes.
    if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &stat) < 0) {
      return fail("damaged archive entry: " + archiveReason(archive.get()));
    }
    // An entry without a name becomes an empty one, which the name check refuses.
    const std::string name = (stat.valid & ZIP_STAT_NAME) != 0 ? stat.name : "";
    if (!isSafeZipEntryName(name)) {
      return fail("the archive names a file outside its folder or with a forbidden name: \"" +
                  std::string(utf8Prefix(name, 60)) + "\"");
    }
    if (!names.insert(name).second) return fail("the archive holds \"" + name + "\" twice");
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
      return fail("\"" + name + "\" is encrypted");
    }
    // Skipped only after the name, repeat and encryption checks, so a bad folder entry still fails
    // the read.
    if (isFolderEntry(name)) continue;

    // The claimed size is checked first; the inflated bytes are counted too,
    // so a header that understates its size is caught while reading.
    const std::size_t room = std::min(limits.maxEntryBytes, limits.maxTotalBytes - total);
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > room) {
      return fail("\"" + name + "\" is too large (" + std::to_string(stat.size) + " bytes)");
    }
    FileHandle file(zip_fopen_index(archive.get(), i, 0));
    if (!file) return fail("cannot read \"" + name + "\": " + archiveReason(archive.get()));
    ZipEntry entry{name, {}};
    // The size has passed the room check, or is 0 from zip_stat_init when the archive gives none,
    // so this reserves no more than room.
    entry.bytes.reserve(static_cast<std::size_t>(stat.size));
    std::byte chunk[1 << 16];
    for (;;) {
      const zip_int64_t n = zip_fread(file.get(), chunk, sizeof chunk);
      if (n < 0) return fail("\"" + name + "\" is damaged: " + zip_file_strerror(file.get()));
      if (n == 0) break;
      // Tested before the chunk is added, so the entry's bytes never grow past room.
      if (entry.bytes.size() + static_cast<std::size_t>(n) > room) {
        return fail("\"" + name + "\" is too large (more than " + std::to_string(room) + " bytes)");
      }
      entry.bytes.insert(entry.bytes.end(), chunk, chunk + n);
    }
    // No entry exceeds room, so total stays within maxTotalBytes and the subtraction for the next
    // entry cannot wrap. With the default limits, 200 MiB already read leaves room for 56 MiB, not
    // 64.
    total += entry.bytes.size();
    entries.push_back(std::move(entry));
  }
  return entries;
}

Result<std::vector<ZipEntry>> readZipArchive(const std::filesystem::path& path, const ZipLimits& limits) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail("cannot read \"" + path.string() + "\": " + ec.message());
  // Stored entries take their own size plus headers; anything far past the
  // limit cannot be read within it.
  if (size > limits.maxTotalBytes + limits.maxEntries * std::uintmax_t{1024}) {
    // With the default limits the bound is 256 MiB plus 4096 times 1 KiB, so a file over 260 MiB
    // stops here before memory is set aside for it.
    return fail("\"" + path.filename().string() + "\" is too large to be read");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open \"" + path.string() + "\"");
  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // Catches a file that shrank after its size was taken, as well as a read error.
  if (in.gcount() != static_cast<std::streamsize>(size)) return fail("cannot read \"" + path.string() + "\"");
  // The vector converts to a span, which picks the overload above. The entries hold their own
  // copies, so this buffer may go afterwards.
  Result<std::vector<ZipEntry>> entries = readZipArchive(bytes, limits);
  if (!entries) return fail("\"" + path.filename().string() + "\": " + entries.error());
  return entries;
}

}  // namespace quilmera

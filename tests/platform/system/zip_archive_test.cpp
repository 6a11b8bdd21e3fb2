/*
 * Checks writing and reading zip archives, both in memory and through files. Most tests build an
 * archive with the writer, then read it back or first patch its raw bytes to make something the
 * writer itself would refuse or never produce. The patches keep the archive's length, so the
 * offsets recorded inside stay right and a refusal comes from the planted fault. Entries to write
 * hold only views of their contents, so the strings behind them must live until the archive has
 * been made.
 */
#include "platform/system/zip_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace quilmera {
namespace {

namespace fs = std::filesystem;

// A view of the text itself: literals and named strings outlive the write.
std::span<const std::byte> bytesOf(std::string_view text) { return std::as_bytes(std::span(text)); }
// The length is passed along, so zero bytes inside the data are kept.
std::string textOf(const std::vector<std::byte>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads from the highest byte down, shifting each time: the bytes 50 4b 03 04 give 0x04034b50. The
// caller must make sure that four bytes exist at the offset.
std::uint32_t little32(const std::vector<std::byte>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
// The shift binds tighter than the or, so the second byte becomes the high half: 08 00 gives 8.
std::uint16_t little16(const std::vector<std::byte>& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// An archive of the given entries; fails the test when it cannot be made.
std::vector<std::byte> archiveOf(std::initializer_list<std::pair<std::string, std::string>> entries) {
  std::vector<ZipEntryToWrite> toWrite;
  // The views point into the strings of the initializer list, which live until the call to
  // archiveOf is over, past the write below.
  for (const auto& [name, text] : entries) toWrite.push_back({name, bytesOf(text), ZipStorage::deflated});
  Result<std::vector<std::byte>> bytes = zipArchiveBytes(toWrite);
  EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error());
  return bytes.ok() ? *bytes : std::vector<std::byte>{};
}

// Overwrites every occurrence of `from` in the archive's bytes (its local
// header and its central directory entry) with `to`, of the same length.
void renameInPlace(std::vector<std::byte>& archive, const std::string& from, const std::string& to) {
  ASSERT_EQ(from.size(), to.size());
  int found = 0;
  // Adding the length on the left, rather than subtracting it from the size, keeps an archive
  // shorter than the name from wrapping around.
  for (std::size_t i = 0; i + from.size() <= archive.size(); ++i) {
    if (std::memcmp(archive.data() + i, from.data(), from.size()) == 0) {
      std::memcpy(archive.data() + i, to.data(), to.size());
      ++found;
    }
  }
  // One hit would leave the two headers disagreeing, and a third would mean that the contents hold
  // the name too. A failed ASSERT only leaves this helper, and the calling test runs on.
  ASSERT_EQ(found, 2);
}

TEST(ZipArchive, WritesEntriesInOrderAndReadsThemBack) {
  const std::string big(200000, 'a');
  const std::string mimetype = "image/openraster";
  const std::vector<ZipEntryToWrite> entries = {
      {"mimetype", bytesOf(mimetype), ZipStorage::stored},
      {"stack.xml", bytesOf("<image/>"), ZipStorage::deflated},
      {"data/layer 1.png", bytesOf(big), ZipStorage::deflated},
      {"empty", {}, ZipStorage::stored},
  };
  Result<std::vector<std::byte>> bytes = zipArchiveBytes(entries);
  ASSERT_TRUE(bytes.ok()) << bytes.error();

  // The first local header is the stored mimetype: method 0, name, then its
  // bytes at once (offset 30 + name + extra), as readers of layered files expect.
  ASSERT_EQ(little32(*bytes, 0), 0x04034b50u);
  EXPECT_EQ(little16(*bytes, 8), 0) << "compression method";
  ASSERT_EQ(little16(*bytes, 26), 8);
  EXPECT_EQ(textOf({bytes->begin() + 30, bytes->begin() + 38}), "mimetype");
  // The extra field's length stands at offset 28. Without such a field the data starts at 38, and
  // its 16 bytes end at 54.
  const std::size_t data = 30 + 8 + little16(*bytes, 28);
  EXPECT_EQ(textOf({bytes->begin() + static_cast<long>(data), bytes->begin() + static_cast<long>(data + 16)}),
            mimetype);
  EXPECT_LT(bytes->size(), big.size() / 10) << "the long entry is deflated";

  Result<std::vector<ZipEntry>> read = readZipArchive(*bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  ASSERT_EQ(read->size(), 4u);
  EXPECT_EQ((*read)[0].name, "mimetype");
  EXPECT_EQ(textOf((*read)[0].bytes), mimetype);
  EXPECT_EQ((*read)[1].name, "stack.xml");
  EXPECT_EQ((*read)[2].name, "data/layer 1.png");
  EXPECT_EQ(textOf((*read)[2].bytes), big);
  EXPECT_TRUE((*read)[3].bytes.empty());
}

TEST(ZipArchive, WritesThroughTheAtomicWriteAndReadsTheFile) {
  // The process id keeps parallel runs apart.
  const fs::path folder = fs::temp_directory_path() / ("zip-archive-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::vector<ZipEntryToWrite> entries = {{"a.txt", bytesOf("hello"), ZipStorage::deflated}};
  ASSERT_TRUE(writeZipArchive(folder / "x.zip", entries).ok());
  Result<std::vector<ZipEntry>> read = readZipArchive(folder / "x.zip");
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(textOf(read->at(0).bytes), "hello");

  // The missing parent folder makes the write fail, and the writer must not create it as a side
  // effect.
  EXPECT_FALSE(writeZipArchive(folder / "missing" / "x.zip", entries).ok());
  EXPECT_FALSE(fs::exists(folder / "missing"));
  Result<std::vector<ZipEntry>> absent = readZipArchive(folder / "absent.zip");
  ASSERT_FALSE(absent.ok());
  EXPECT_NE(absent.error().find("absent.zip"), std::string::npos) << absent.error();
  fs::remove_all(folder);
}

TEST(ZipArchive, EntryNames) {
  // Names are judged by whole path parts: "..a/b.." passes although it has dots, while ".." as a
  // part fails. The "%41" is ordinary text here. The name is a std::string because one case holds
  // a zero byte, which a plain C string would end at.
  const struct {
    std::string name;
    bool safe;
  } cases[] = {
      {"records/Ana.xml", true}, {"icons/%41na.JPG", true}, {"folder/", true},
      {"Zoë ✿.txt", true},       {"..a/b..", true},         {"", false},
      {"/etc/passwd", false},    {"../up.txt", false},      {"a/../../up.txt", false},
      {"a/./b", false},          {"a//b", false},           {"..", false},
      {"a\\..\\b", false},       {"C:/Windows/x", false},   {std::string("a\0b", 3), false},
      {"line\nbreak", false},    {"\xff\xfe.txt", false},   {std::string(256, 'n'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSafeZipEntryName(c.name), c.safe) << c.name;
}

TEST(ZipArchive, RefusesToWriteNamesItWouldNotRead) {
  // "dir/" is refused for writing, although isSafeZipEntryName accepts a trailing slash.
  for (const std::string name : {"../x", "/x", "dir/", ""}) {
    const std::vector<ZipEntryToWrite> entries = {{name, bytesOf("x"), ZipStorage::stored}};
    EXPECT_FALSE(zipArchiveBytes(entries).ok()) << name;
  }
  const std::vector<ZipEntryToWrite> twice = {{"a", bytesOf("1"), ZipStorage::stored},
                                              {"a", bytesOf("2"), ZipStorage::stored}};
  EXPECT_FALSE(zipArchiveBytes(twice).ok());
}

// Archives made by another writer can hold anything in their names; the
// name is patched in the bytes, since our writer refuses to write them.
TEST(ZipArchive, RefusesHostileNames) {
  for (const auto& [planted, hostile] :
       std::initializer_list<std::pair<std::string, std::string>>{{"xx/escape.txt", "../escape.txt"},
                                                                  {"xetc/passwd", "/etc/passwd"},
                                                                  {"a_b_c.txt", "a\\b\\c.txt"},
                                                                  {"okay/x", "okay/."}}) {
    // The harmless first entry shows that a single bad name refuses the whole archive rather than
    // just its own entry.
    std::vector<std::byte> archive = archiveOf({{"fine.txt", "ok"}, {planted, "bad"}});
    renameInPlace(archive, planted, hostile);
    Result<std::vector<ZipEntry>> read = readZipArchive(archive);
    EXPECT_FALSE(read.ok()) << planted;
  }
  // libzip reads a NUL inside a name as a blank, so no name seen here ends early.
  std::vector<std::byte> nul = archiveOf({{"nulXname", "x"}});
  // The explicit length 8 is needed: built from the bare literal, the string would end after "nul"
  // and fail the equal length check in renameInPlace.
  renameInPlace(nul, "nulXname", std::string("nul\0name", 8));
  Result<std::vector<ZipEntry>> read = readZipArchive(nul);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read->at(0).name, "nul name");

  // The writer refuses repeated names, so the entries start out different. Changing the fourth
  // letter wherever "samx.txt" stands turns both of its headers into "same.txt".
  std::vector<std::byte> twice = archiveOf({{"same.txt", "1"}, {"samx.txt", "2"}});
  for (std::size_t i = 0; i + 8 <= twice.size(); ++i) {
    if (std::memcmp(twice.data() + i, "samx.txt", 8) == 0) twice[i + 3] = std::byte{'e'};
  }
  EXPECT_FALSE(readZipArchive(twice).ok()) << "a repeated name";
}

TEST(ZipArchive, DamagedAndTruncatedArchivesFail) {
  const std::vector<std::byte> archive = archiveOf({{"a.txt", std::string(5000, 'q')}, {"b.txt", "bee"}});
  // Nothing, a fragment of the first header, half, and all but the last byte. The last case cuts
  // into the end record, which a reader needs to find the directory.
  for (const std::size_t keep : {std::size_t{0}, std::size_t{10}, archive.size() / 2, archive.size() - 1}) {
    const std::vector<std::byte> cut(archive.begin(), archive.begin() + static_cast<long>(keep));
    EXPECT_FALSE(readZipArchive(cut).ok()) << keep << " bytes kept";
  }
  const std::string notZip = "just some text, not an archive at all";
  EXPECT_FALSE(readZipArchive(bytesOf(notZip)).ok());

  // A flipped byte inside the deflated data: the checksum (or inflate) fails.
  std::vector<std::byte> flipped = archive;
  // The header's 30 bytes and the 5 of "a.txt" put the data at 35 when there is no extra field, so
  // byte 40 lies a little way inside it.
  flipped[40] ^= std::byte{0x5a};
  EXPECT_FALSE(readZipArchive(flipped).ok());
}

TEST(ZipArchive, Limits) {
  const std::string bomb(1 << 20, '\0');  // deflates to about a kilobyte
  const std::vector<std::byte> archive = archiveOf({{"a.bin", bomb}, {"b.bin", bomb}, {"c.txt", "c"}});
  EXPECT_TRUE(readZipArchive(archive).ok());

  // The contents add up to 2 * 1048576 + 1 = 2097153 bytes in three entries. The first row sets
  // each limit to exactly what is needed and passes, so the limits are inclusive. Every other row
  // is one short in a single limit and generous or exact in the rest.
  const struct {
    ZipLimits limits;
    bool ok;
  } cases[] = {
      {{.maxEntries = 3, .maxEntryBytes = 1 << 20, .maxTotalBytes = (2 << 20) + 1}, true},
      {{.maxEntries = 2, .maxEntryBytes = 1 << 20, .maxTotalBytes = 1 << 30}, false},
      {{.maxEntries = 3, .maxEntryBytes = (1 << 20) - 1, .maxTotalBytes = 1 << 30}, false},
      {{.maxEntries = 3, .maxEntryBytes = 1 << 20, .maxTotalBytes = 2 << 20}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readZipArchive(archive, c.limits).ok(), c.ok)
        << c.limits.maxEntries << " " << c.limits.maxEntryBytes << " " << c.limits.maxTotalBytes;
  }
}

// A header that understates an entry's size is caught while inflating.
TEST(ZipArchive, AnUnderstatedSizeIsCaughtWhileInflating) {
  std::vector<std::byte> archive = archiveOf({{"big.bin", std::string(1 << 20, 'z')}});
  // Central directory entry: signature 0x02014b50, uncompressed size at +24.
  for (std::size_t i = 0; i + 46 <= archive.size(); ++i) {
    if (little32(archive, i) == 0x02014b50u) {
      // Little-endian 16, 0, 0, 0: the directory now claims 16 bytes for an entry of 1048576.
      for (int k = 0; k < 4; ++k) archive[i + 24 + static_cast<std::size_t>(k)] = k == 0 ? std::byte{16} : std::byte{0};
    }
  }
  // The claimed 16 bytes fit the limit of 4096, so comparing the claimed size with the limit is
  // not enough to refuse this archive.
  Result<std::vector<ZipEntry>> read = readZipArchive(archive, {.maxEntryBytes = 4096});
  EXPECT_FALSE(read.ok());
}

}  // namespace
}  // namespace quilmera

// Whole-file reads of files named from outside: folders, missing files and
// files over the limit fail before anything is read.
#include "platform/system/file_read.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quilmera::platform {
namespace {

TEST(FileRead, ReadsUpToTheLimitAndRefusesWhatIsNoFileOrTooLarge) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "file_read";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder");
  std::ofstream(dir / "four", std::ios::binary) << "abcd";
  const Result<std::vector<std::uint8_t>> whole = readWholeFile(dir / "four", 4);
  ASSERT_TRUE(whole);
  EXPECT_EQ(std::string(whole->begin(), whole->end()), "abcd");
  struct Case {
    const char* name;
    std::uintmax_t limit;
    std::string_view error;
  };
  for (const Case& c :
       {Case{"four", 3, kFileTooLarge}, Case{"folder", 100, "not a file"}, Case{"missing", 100, "not a file"}}) {
    const Result<std::vector<std::uint8_t>> read = readWholeFile(dir / c.name, c.limit);
    ASSERT_FALSE(read) << c.name;
    EXPECT_EQ(read.error(), c.error) << c.name;
  }
}

}  // namespace
}  // namespace quilmera::platform

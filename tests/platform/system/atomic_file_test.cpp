#include "platform/system/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

namespace quilmera {
namespace {

namespace fs = std::filesystem;

std::span<const std::byte> bytesOf(const std::string& text) { return std::as_bytes(std::span(text)); }

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Only the named files are in the folder: no temporary file is left behind.
  void expectOnly(std::initializer_list<std::string> names) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      ++count;
      EXPECT_NE(std::find(names.begin(), names.end(), entry.path().filename().string()), names.end()) << entry.path();
    }
    EXPECT_EQ(count, names.size());
  }

  fs::path folder;
};

TEST_F(AtomicFile, CreatesAndReplacesWholeFiles) {
  const fs::path file = folder / "picture.png";
  ASSERT_TRUE(writeFileAtomically(file, bytesOf("first")).ok());
  EXPECT_EQ(contents(file), "first");
  ASSERT_TRUE(writeFileAtomically(file, bytesOf("second, longer")).ok());
  EXPECT_EQ(contents(file), "second, longer");
  ASSERT_TRUE(writeFileAtomically(file, {}).ok());
  EXPECT_EQ(contents(file), "");
  expectOnly({"picture.png"});
}

TEST_F(AtomicFile, ALinkKeepsPointingAtTheReplacedFile) {
  const fs::path real = folder / "real.png";
  ASSERT_TRUE(writeFileAtomically(real, bytesOf("old")).ok());
  fs::create_symlink(real, folder / "link.png");
  ASSERT_TRUE(writeFileAtomically(folder / "link.png", bytesOf("new")).ok());
  EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
  EXPECT_EQ(contents(real), "new");
}

// A write the system refuses half-way (here: over the file size limit, as a
// full disk would) leaves the old file whole and no temporary file.
TEST_F(AtomicFile, AFailedWriteKeepsTheOldFile) {
  const fs::path file = folder / "scene.gif";
  ASSERT_TRUE(writeFileAtomically(file, bytesOf("old picture")).ok());

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const Status status = writeFileAtomically(file, bytesOf(std::string(100000, 'x')));
  ::setrlimit(RLIMIT_FSIZE, &saved);

  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find(file.string()), std::string::npos) << status.error();
  EXPECT_NE(status.error().find("File too large"), std::string::npos) << status.error();
  EXPECT_EQ(contents(file), "old picture");
  expectOnly({"scene.gif"});
}

TEST_F(AtomicFile, RefusesPathsItCannotReplaceAndSaysWhy) {
  fs::create_directories(folder / "a-folder");
  struct Case {
    fs::path target;
    std::string reason;
  } cases[] = {
      {"", "without a name"},
      {folder / "a-folder", "not a regular file"},
      {folder / "sub/", "names a folder"},
      {folder / "missing" / "x.png", "No such file or directory"},
      {"/dev/full", "not a regular file"},
  };
  for (const Case& c : cases) {
    const Status status = writeFileAtomically(c.target, bytesOf("bytes"));
    ASSERT_FALSE(status.ok()) << c.target;
    EXPECT_NE(status.error().find(c.reason), std::string::npos) << status.error();
    EXPECT_NE(status.error().find(c.target.string()), std::string::npos) << status.error();
  }
  expectOnly({"a-folder"});
}

}  // namespace
}  // namespace quilmera

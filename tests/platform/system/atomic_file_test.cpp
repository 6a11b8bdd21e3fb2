/*
 * Exercises whole-file replacement and the clean-up of temporary files left by dead writers, on
 * real files in a folder of its own. Tests write through writeFileAtomically, then check the
 * target's bytes and also the folder's listing, since a leftover temporary file would be a failure
 * even with the right contents. Failures are provoked with real system limits and unsuitable
 * paths, and must leave earlier files as they were.
 */
#include "platform/system/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

namespace quilmera {
namespace {

namespace fs = std::filesystem;

// A view, not a copy. A temporary string passed here lives until the end of the full expression,
// which covers the write call; do not keep the span in a variable beyond that.
std::span<const std::byte> bytesOf(const std::string& text) { return std::as_bytes(std::span(text)); }

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. An id can come round again,
    // so whatever an earlier run left under this name is removed first.
    folder = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Only the named files are in the folder: no temporary file is left behind.
  void expectOnly(std::initializer_list<std::string> names) {
    // Each entry must be among the names and the counts must match, so with distinct names a
    // missing file fails as well as an extra one. Subfolders count as entries but are not
    // searched.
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
  // An empty span is a valid content: the file becomes empty, and is neither removed nor left with
  // its old bytes.
  ASSERT_TRUE(writeFileAtomically(file, {}).ok());
  EXPECT_EQ(contents(file), "");
  expectOnly({"picture.png"});
}

// A link planted in the target's place (to a file outside the folder, to a
// folder, dangling) is replaced by the written file; what it named stays.
TEST_F(AtomicFile, ALinkInTheTargetsPlaceIsReplacedNeverFollowed) {
  const fs::path outside = folder / "outside";
  fs::create_directories(outside);
  const fs::path victim = outside / "victim.txt";
  ASSERT_TRUE(writeFileAtomically(victim, bytesOf("keep me")).ok());
  const struct {
    const char* name;
    fs::path points;
  } links[] = {{"to-file.JPG", victim}, {"to-folder.JPG", outside}, {"dangling.JPG", outside / "none"}};
  for (const auto& link : links) {
    fs::create_symlink(link.points, folder / link.name);
    ASSERT_TRUE(writeFileAtomically(folder / link.name, bytesOf("new")).ok()) << link.name;
    // is_symlink looks at the entry itself. The contents check alone would pass for a followed
    // link too, because reading goes through it.
    EXPECT_FALSE(fs::is_symlink(folder / link.name)) << link.name;
    EXPECT_EQ(contents(folder / link.name), "new") << link.name;
  }
  EXPECT_EQ(contents(victim), "keep me");
  EXPECT_FALSE(fs::exists(outside / "none"));
  expectOnly({"outside", "to-file.JPG", "to-folder.JPG", "dangling.JPG"});
}

// Temporary files of killed writers go; those of a running writer, and files
// that only look alike, stay.
TEST_F(AtomicFile, StaleTemporaryFilesOfDeadWritersAreRemoved) {
  // Yields a process id that no longer runs: the child exits at once, and waiting for it matters
  // because an unreaped child still holds its id. _exit keeps the child from running the test
  // program's exit handlers.
  const pid_t dead = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  // The parent process serves as the running writer: it is alive during the test and is not the
  // process doing the clean-up.
  const std::string deadPid = std::to_string(dead), livePid = std::to_string(::getppid());
  fs::create_directories(folder / "sub");
  // Both have the full shape: a leading dot, the target's name, the process id, a number and
  // ".tmp". The one in "sub" shows that subfolders are searched too.
  const std::string stale[] = {"." + std::string("LoadedFondo.JPG.") + deadPid + ".0.tmp",
                               "sub/.%41na.JPG." + deadPid + ".12.tmp"};
  // Each name misses in its own way: a live process id, no number after the id, no leading dot, a
  // letter for the number, and an ordinary picture.
  const std::string kept[] = {".LoadedFondo.JPG." + livePid + ".0.tmp", ".x." + deadPid + ".tmp",
                              "LoadedFondo.JPG." + deadPid + ".0.tmp", ".x." + deadPid + ".a.tmp", "capture0.JPG"};
  for (const std::string& name : stale) ASSERT_TRUE(writeFileAtomically(folder / name, bytesOf("x")).ok());
  for (const std::string& name : kept) ASSERT_TRUE(writeFileAtomically(folder / name, bytesOf("x")).ok());
  EXPECT_EQ(removeStaleTemporaryFiles(folder), 2u);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_EQ(removeStaleTemporaryFiles(folder / "missing"), 0u);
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
  // 4096 bytes is below the 100,000 to be written, so the write starts and is then refused.
  // SIGXFSZ is ignored above because it would otherwise end the process instead of giving an
  // error.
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
  // Each target is refused with its own reason, and the message names the path. "sub/" ends in a
  // slash and so has no file name; /dev/full exists but is a device, which a replacing write would
  // swap for a plain file.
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

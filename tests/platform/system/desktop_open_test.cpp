// The desktop opener, played by small scripts on a PATH of their own: what
// each ending of the program makes of the hand-off.
#include "platform/system/desktop_open.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quilmera::platform {
namespace {

class DesktopOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("quilmera-opener-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    ::setenv("PATH", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", savedPath_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }

  void program(const std::string& name, const std::string& body, mode_t mode = 0755) {
    const std::filesystem::path p = dir_ / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    ::chmod(p.c_str(), mode);
  }

  std::filesystem::path dir_;
  std::string savedPath_;
};

TEST_F(DesktopOpenTest, EachEndingOfTheOpenerIsTold) {
  program("opens", "exit 0");
  program("refuses", "exit 4");
  program("odd", "exit 9");
  program("crashes", "kill -SEGV $$");
  // A script whose interpreter is missing cannot be executed at all.
  program("no-interpreter", "exit 0");
  std::ofstream(dir_ / "no-interpreter") << "#!/nonexistent/shell\n";
  struct Case {
    const char* program;
    bool worded;        // xdg-open's meanings of its statuses are asked for
    const char* error;  // empty: a success
  } cases[] = {
      {"opens", false, ""},
      {"refuses", false, "refuses ended with status 4"},
      {"refuses", true, "the program that opens it failed (refuses ended with status 4)"},
      {"odd", true, "odd ended with status 9"},
      {"crashes", true, "crashes was stopped by signal 11"},
      {"no-interpreter", false, "no-interpreter could not start: No such file or directory"},
      {"xdg-open-missing", false, "xdg-open-missing is not installed (not found on PATH)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + (c.worded ? " worded" : ""));
    const Status opened = runOpener({c.program, "/tmp/picture.JPG"}, std::chrono::milliseconds(3000),
                                    c.worded ? StatusMeaning(xdgOpenStatusMeaning) : StatusMeaning());
    EXPECT_EQ(opened.ok(), *c.error == 0);
    if (!opened.ok()) {
      EXPECT_EQ(opened.error(), c.error);
    }
  }
}

TEST_F(DesktopOpenTest, AnOpenerStillShowingTheFileAfterTheGraceIsASuccess) {
  // The viewer left running must not hold us: the grace ends the wait.
  std::filesystem::create_symlink("/bin/sleep", dir_ / "viewer");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(runOpener({"viewer", "5"}, std::chrono::milliseconds(200)).ok());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  // With no grace only the start counts, even for an opener that fails at once.
  std::filesystem::create_symlink("/bin/false", dir_ / "fails");
  EXPECT_TRUE(runOpener({"fails"}, std::chrono::milliseconds(0)).ok());
  EXPECT_FALSE(runOpener({"fails"}, std::chrono::milliseconds(3000)).ok());
}

TEST_F(DesktopOpenTest, TheArgumentReachesTheOpenerAsOneWordNeverThroughAShell) {
  const std::filesystem::path seen = dir_ / "seen";
  const std::filesystem::path planted = dir_ / "planted";
  program("record", "printf '%s|%s' \"$#\" \"$1\" > '" + seen.string() + "'");
  const std::string argument = "/tmp/a b; touch " + planted.string() + " $(touch " + planted.string() + ")";
  ASSERT_TRUE(runOpener({"record", argument}, std::chrono::milliseconds(3000)).ok());
  std::ifstream in(seen);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "1|" + argument);
  EXPECT_FALSE(std::filesystem::exists(planted));
}

}  // namespace
}  // namespace quilmera::platform

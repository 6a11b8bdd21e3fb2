// The desktop file dialog, played by small scripts that answer as zenity does:
// the chosen path on standard output and exit 0, or exit 1 for a cancel.
#include "platform/system/zenity_chooser.h"
#include "platform/system/find_on_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

// Each test gets a folder of its own and a shell script in it that plays zenity. The chooser built
// on that script is handed to a PicturePicker, and the answer comes back through the request's
// callback while the picker is polled.
class ZenityChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    // The process id and the test's name both go into the folder name, so tests running in
    // parallel processes do not overwrite each other's script.
    dir_ = std::filesystem::temp_directory_path() / ("quilmera-zenity-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path script(const std::string& body) {
    const std::filesystem::path p = dir_ / "zenity";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // That matters because Linux refuses to execute a file still open for writing. A second call
    // in the same test replaces the earlier script.
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    ::chmod(p.c_str(), 0755);
    return p;
  }

  // Polls the picker until the request is answered (or a few seconds pass).
  static void waitForAnswer(PicturePicker& picker) {
    // At most 500 rounds of 10 ms, about 5 seconds. Running out of rounds is not reported here, so
    // the caller has to check that an answer came.
    for (int i = 0; i < 500 && picker.pending(); ++i) {
      picker.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::filesystem::path dir_;
};

TEST_F(ZenityChooserTest, AnswersWithTheChosenPathOrACancel) {
  // In the first body the C++ text \\$ reaches the shell as \$, so echo prints $(1) literally
  // instead of running a command. The path also holds spaces, so splitting the output at blanks
  // would fail the case.
  struct Case {
    const char* body;
    std::optional<std::filesystem::path> expected;
  } cases[] = {
      {"echo \"/home/someone/My Pictures/cat \\$(1).png\"",
       std::filesystem::path("/home/someone/My Pictures/cat $(1).png")},
      {"exit 1", std::nullopt},                             // the user cancelled
      {"echo /tmp/half-chosen.png; exit 5", std::nullopt},  // the dialog failed
      {"exit 0", std::nullopt},                             // nothing chosen
  };
  for (const Case& c : cases) {
    PicturePicker picker;
    picker.setChooser(zenityChooser(script(c.body)));
    // Two layers tell two outcomes apart: the outer one stays empty if the callback never ran, the
    // inner one is empty when it ran with a cancel.
    std::optional<std::optional<std::filesystem::path>> got;
    picker.request({"Select a PNG image", "image/png"}, [&](const auto& picture) { got = picture; });
    waitForAnswer(picker);
    ASSERT_TRUE(got.has_value()) << c.body;
    EXPECT_EQ(*got, c.expected) << c.body;
  }
}

TEST_F(ZenityChooserTest, TheTitleArrivesAsOneArgument) {
  PicturePicker picker;
  // The script prints each argument in brackets on its own line and keeps the title's line, which
  // then comes back as the chosen path. A title split at its blanks or at the semicolon would lose
  // its closing bracket.
  picker.setChooser(zenityChooser(script("for a in \"$@\"; do echo \"[$a]\"; done | grep title")));
  std::optional<std::filesystem::path> got;
  picker.request({"Select a PNG image; rm -rf ~", "image/png"}, [&](const auto& picture) { got = picture; });
  waitForAnswer(picker);
  EXPECT_EQ(got, std::filesystem::path("[--title=Select a PNG image; rm -rf ~]"));
}

TEST_F(ZenityChooserTest, TheFirstFilterFollowsTheKindAskedFor) {
  const struct {
    const char* mimeType;
    const char* filter;
  } cases[] = {
      {"image/png", "[--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.webp]"},
      {"application/zip", "[--file-filter=Backups | *.zip *.ZIP]"},
  };
  for (const auto& c : cases) {
    PicturePicker picker;
    // Of the filter arguments only the first is kept by head, so later filters do not affect this
    // test.
    picker.setChooser(zenityChooser(script("for a in \"$@\"; do echo \"[$a]\"; done | grep file-filter | head -n 1")));
    std::optional<std::filesystem::path> got;
    picker.request({"Choose", c.mimeType}, [&](const auto& picture) { got = picture; });
    waitForAnswer(picker);
    EXPECT_EQ(got, std::filesystem::path(c.filter)) << c.mimeType;
  }
}

TEST_F(ZenityChooserTest, AnAnswerFromElsewhereClosesTheDialog) {
  PicturePicker picker;
  picker.setChooser(zenityChooser(script("sleep 30; echo /tmp/late.png")));
  std::vector<std::optional<std::filesystem::path>> answers;
  picker.request({"Select a PNG image", "image/png"}, [&](const auto& picture) { answers.push_back(picture); });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(picker.answer(std::filesystem::path("/tmp/dropped.png")));  // a dropped file
  picker.poll();
  // The script sleeps for 30 seconds, so staying under 5 shows that neither answer() nor poll()
  // waited for it to end.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  // Exactly one answer: ending the dialog must not add a cancel after the dropped file.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::filesystem::path("/tmp/dropped.png"));
}

TEST_F(ZenityChooserTest, AProgramThatCannotStartAnswersACancel) {
  PicturePicker picker;
  picker.setChooser(zenityChooser(dir_ / "missing-zenity"));
  std::optional<std::optional<std::filesystem::path>> got;
  picker.request({"Select a PNG image", "image/png"}, [&](const auto& picture) { got = picture; });
  waitForAnswer(picker);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, std::nullopt);
}

// A name with a slash is refused even where that file exists, and an empty name finds nothing.
TEST(FindOnPath, FindsExecutablesOnlyInPathFolders) {
  EXPECT_TRUE(findOnPath("sh").has_value());
  EXPECT_FALSE(findOnPath("no-such-program-quilmera").has_value());
  EXPECT_FALSE(findOnPath("/bin/sh").has_value());
  EXPECT_FALSE(findOnPath("").has_value());
}

}  // namespace
}  // namespace quilmera::platform

// Two dialogs in order, played by choosers that answer what they are told:
// only a failure of the first hands the request on.
#include "platform/system/fallback_chooser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quilmera::platform {
namespace {

// Answers the next poll after open() with `answer`, noting what it was shown.
class ScriptedChooser : public PictureChooser {
 public:
  // The list is held by reference: the test still reads it after the chooser has been moved into
  // the fallback, so it must outlive the chooser.
  ScriptedChooser(PickedPicture answer, std::vector<std::string>& shown) : answer_(std::move(answer)), shown_(shown) {}
  void open(const PictureRequest& request) override {
    shown_.push_back(request.title);
    open_ = true;
  }
  // Hands the answer over once for each open(): the flag drops before the return, so further polls
  // give nullopt until the next request.
  std::optional<PickedPicture> poll() override {
    if (!open_) return std::nullopt;
    open_ = false;
    return answer_;
  }
  void close() override { open_ = false; }

 private:
  PickedPicture answer_;
  std::vector<std::string>& shown_;
  bool open_ = false;
};

// Polls up to four times, which leaves room for polls that return nothing while the request passes
// from the first dialog to the second. Nullopt means that no answer came in that time.
std::optional<PickedPicture> pollUntilAnswered(PictureChooser& chooser) {
  for (int i = 0; i < 4; ++i)
    if (std::optional<PickedPicture> picked = chooser.poll()) return picked;
  return std::nullopt;
}

TEST(FallbackChooser, OnlyAFailureOfTheFirstDialogShowsTheSecond) {
  // An answer has three forms: a picture, a cancel (no picture, not failed) and a failure (no
  // picture, failed). Only the flag tells the last two apart, and the fallback must turn on it.
  const PickedPicture chosen{std::filesystem::path("/tmp/first.png"), false};
  const PickedPicture cancelled{};
  const PickedPicture failed{std::nullopt, true};
  const PickedPicture secondChose{std::filesystem::path("/tmp/second.png"), false};
  struct Case {
    const char* name;
    PickedPicture first, second;
    std::optional<std::filesystem::path> picture;
    bool failed;
    bool secondShown;
  } cases[] = {
      {"first chooses", chosen, secondChose, "/tmp/first.png", false, false},
      {"first cancelled", cancelled, secondChose, std::nullopt, false, false},
      {"first failed, second chooses", failed, secondChose, "/tmp/second.png", false, true},
      {"both failed", failed, failed, std::nullopt, true, true},
  };
  // The two lists prove the hand-off. With a first dialog that fails, both hold the request's
  // title; after a choice or a cancel the second list stays empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> firstShown, secondShown;
    std::unique_ptr<PictureChooser> chooser = fallbackChooser(std::make_unique<ScriptedChooser>(c.first, firstShown),
                                                              std::make_unique<ScriptedChooser>(c.second, secondShown));
    chooser->open({"Select a PNG image", "image/png"});
    const std::optional<PickedPicture> picked = pollUntilAnswered(*chooser);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->picture, c.picture);
    EXPECT_EQ(picked->failed, c.failed);
    EXPECT_EQ(firstShown, std::vector<std::string>{"Select a PNG image"});
    EXPECT_EQ(secondShown, c.secondShown ? std::vector<std::string>{"Select a PNG image"} : std::vector<std::string>{});
    // Answered, it stays quiet until the next request.
    EXPECT_FALSE(chooser->poll().has_value());
  }
}

// The first dialog fails each time and the second cancels, so each request passes through both. If
// the chooser stayed with the second dialog after the first failure, "two" would be absent from
// firstShown.
TEST(FallbackChooser, ANewRequestStartsAgainAtTheFirstDialog) {
  std::vector<std::string> firstShown, secondShown;
  std::unique_ptr<PictureChooser> chooser =
      fallbackChooser(std::make_unique<ScriptedChooser>(PickedPicture{std::nullopt, true}, firstShown),
                      std::make_unique<ScriptedChooser>(PickedPicture{}, secondShown));
  chooser->open({"one", "image/png"});
  ASSERT_TRUE(pollUntilAnswered(*chooser).has_value());
  chooser->open({"two", "application/zip"});
  ASSERT_TRUE(pollUntilAnswered(*chooser).has_value());
  EXPECT_EQ(firstShown, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(secondShown, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace quilmera::platform

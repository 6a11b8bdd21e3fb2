// The small phone services: permission answers, the picture picker, links.
#include <gtest/gtest.h>

#include "platform/system/links.h"
#include "platform/system/log.h"
#include "platform/system/permission.h"
#include "platform/system/picture_picker.h"

namespace quilmera::platform {
namespace {

// A permission counts as granted before anyone asks. Once the answer is set to a denial and a
// request is made, it no longer does, and the request is counted.
TEST(PermissionService, GrantedByDefaultUntilDenied) {
  PermissionService service;
  EXPECT_TRUE(service.isGranted(kStoragePermission));
  service.setAnswer(false);
  service.request(kStoragePermission);
  EXPECT_FALSE(service.isGranted(kStoragePermission));
  EXPECT_EQ(service.requestCount(), 1);
}

// The result of answer() tells whether a request was waiting: false before the first request and
// again after it has been answered, so the callback runs once.
TEST(PicturePicker, AnswersThePendingRequestOnce) {
  PicturePicker picker;
  EXPECT_FALSE(picker.answer(std::nullopt));
  std::optional<std::filesystem::path> got;
  int calls = 0;
  picker.request({"Select a PNG image", "image/png"}, [&](const auto& picture) {
    got = picture;
    ++calls;
  });
  EXPECT_TRUE(picker.pending());
  EXPECT_TRUE(picker.answer(std::filesystem::path("a.jpg")));
  EXPECT_FALSE(picker.answer(std::nullopt));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, std::filesystem::path("a.jpg"));
}

TEST(LinkOpener, LogsLinksAndRefusesWhatIsNoUrl) {
  setLogEcho(false);
  // Drops the lines left by earlier tests, so the three counted below are this test's own: one for
  // each link, refused ones included.
  takeLoggedLines();
  LinkOpener headless;
  EXPECT_TRUE(headless.open("https://example.org/privacy"));
  EXPECT_FALSE(headless.open("--help"));
  EXPECT_FALSE(headless.open("no scheme"));
  const auto lines = takeLoggedLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "open link: https://example.org/privacy");
  EXPECT_EQ(lines[1], "open link refused: --help");
}

}  // namespace
}  // namespace quilmera::platform

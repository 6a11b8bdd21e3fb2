// The driver's commands against a running headless app on a test scene
// with a text input, a toggle, a slider and unreachable buttons.
#include <gtest/gtest.h>

#include <sstream>

#include "program/app.h"
// After app.h: slider.h and toggle.h lean on engine headers for ObjectHandle.
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"
#include "program/driver_session.h"
#include "program/script_runner.h"

namespace quilmera {
namespace {

// One app serves the whole suite, since starting it for each test is not needed. Scene, toggles
// and texts therefore carry over from test to test, and a test must not count on untouched values.
class DriverCommandsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data = std::filesystem::temp_directory_path() / ("quilmera-driver-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    Options options;
    options.headless = true;
    options.dataDir = data;
    options.screen = ScreenSize{540, 960};
    options.script = "-";
    app = new App(options, std::filesystem::path(QUILMERA_TEST_DATA).parent_path() / "program" / "scenes");
  }
  static void TearDownTestSuite() {
    // The app goes first, so its folder is not removed while it is still in use.
    delete app;
    std::filesystem::remove_all(data);
  }
  struct Result {
    int code;
    std::string out, err;
  };
  // Every call has its own session and input, so line numbers in errors start again at 1, while
  // the app keeps its state between calls.
  Result run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverSession session{app, out};
    const CommandTable table = driverCommands();
    const int code = runScript(in, table, session, err);
    return {code, out.str(), err.str()};
  }
  static inline App* app = nullptr;
  static inline std::filesystem::path data;
};

TEST_F(DriverCommandsTest, SetsTextInputsTogglesAndSliders) {
  // Cut at 10, "a much longer name" would read "a much lon", so the text goes back to the last
  // whole word, "a much". "Ana María" fits and stays whole.
  const Result r =
      run("type Canvas/Name \"Ana María\"\n"
          "expect text Canvas/Name is \"Ana María\"\n"
          "type Canvas/Name \"a much longer name\"\n"
          // The limit of 10 would split "longer": the text ends before it.
          "expect text Canvas/Name is \"a much\"\n"
          "toggle Canvas/Music off\n"
          "slide Canvas/Volume 0.75\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // The components are read directly, so the result does not rest on the driver's own commands.
  EXPECT_FALSE(app->engine().scenes().findPath("Canvas/Music")->get<platform::Toggle>()->isOn());
  EXPECT_FLOAT_EQ(app->engine().scenes().findPath("Canvas/Volume")->get<platform::Slider>()->value(), 0.75f);
}

TEST_F(DriverCommandsTest, RefusesWhatTheUserCouldNotDo) {
  struct Case {
    std::string line;
    std::string err;
  };
  // Messages are compared in full, including the newline. 99999999999 is a valid number but above
  // 2147483647, the largest signed 32-bit value, and so gets a different message from text that is
  // no number.
  const Case cases[] = {
      {"press Canvas/Hidden/Go", "line 1: \"Canvas/Hidden/Go\" is hidden\n"},
      {"press Canvas/Off", "line 1: \"Canvas/Off\" is not interactable\n"},
      {"press Canvas/Name", "line 1: \"Canvas/Name\" has no button\n"},
      {"type Canvas/Music x", "line 1: \"Canvas/Music\" has no text input\n"},
      {"toggle Canvas/Music maybe", "line 1: toggle wants on or off, not \"maybe\"\n"},
      {"slide Canvas/Volume 1.5", "line 1: a slider's value lies in 0..1, not 1.5\n"},
      {"slide Canvas/Volume loud", "line 1: the value \"loud\" is not a number\n"},
      {"wait -1", "line 1: time does not run backwards\n"},
      {"frames many", "line 1: the frame count \"many\" is not a number\n"},
      {"load Nowhere", "line 1: no scene named \"Nowhere\"\n"},
      {"load ../Start", "line 1: no scene named \"../Start\"\n"},
      {"store set-int k 99999999999", "line 1: the value 99999999999 does not fit in 32 bits\n"},
      {"store wipe k", "line 1: store wants set, set-int or delete, not \"wipe\"\n"},
  };
  // Each line runs as a script of its own, so a failure cannot keep the later cases from being
  // tried.
  for (const Case& c : cases) {
    const Result r = run(c.line + "\n");
    EXPECT_EQ(r.code, 1) << c.line;
    EXPECT_EQ(r.err, c.err) << c.line;
  }
}

TEST_F(DriverCommandsTest, AFaultySceneFileFailsTheLoadAndKeepsTheScene) {
  const Result r = run("load Broken\n");
  EXPECT_EQ(r.code, 1);
  // Only part of the message is looked for, so whatever precedes the file name may differ between
  // machines.
  EXPECT_NE(r.err.find("Broken.xml:4: unknown behaviour class \"NoSuchBehaviour\""), std::string::npos) << r.err;
  // A second script on the same app still finds the name field, which shows that the failed load
  // did not take the old scene away.
  EXPECT_EQ(run("expect shown Canvas/Name is shown\n").code, 0);
}

}  // namespace
}  // namespace quilmera

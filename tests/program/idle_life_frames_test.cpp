// The figures' idle life redraws only the figure: through three seconds of
// the editor's frames (a blink and breaths) every frame composed repaints the
// figure's own box, never the whole screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/renderer.h"
#include "program/app.h"
#include "program/driver_session.h"
#include "program/script_runner.h"

namespace quilmera {
namespace {

TEST(IdleLifeFrames, ABlinkAndABreathRepaintOnlyTheFigure) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("quilmera-idle-frames-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  Options options;
  options.headless = true;
  options.dataDir = data;
  options.script = "-";
  auto app = std::make_unique<App>(options);
  std::istringstream script("load Editor\nframes 1\npress tienda/Card/btnClose\nwait 1\nidle on\nframes 2\n");
  std::ostringstream out, err;
  DriverSession session{app.get(), out};
  ASSERT_EQ(runScript(script, driverCommands(), session, err), 0) << err.str();

  platform::Engine& engine = app->engine();
  const platform::ScreenFit& fit = engine.screen();
  const double screen = static_cast<double>(fit.width) * fit.height;
  engine.drawNow();  // the first frame drawn paints it all
  int composed = 0;
  for (int frame = 0; frame < 180; ++frame) {
    const unsigned long long before = engine.renderer().stats().framesComposed;
    engine.pollEvents();
    engine.runFrame(1.0 / 60);
    engine.drawNow();  // as the window draws every frame
    if (engine.renderer().stats().framesComposed == before) continue;
    ++composed;
    for (const platform::PixelBox& box : engine.renderer().lastChanged())
      EXPECT_LT(static_cast<double>(box.x1 - box.x0) * (box.y1 - box.y0), screen / 3)
          << "frame " << frame << " repainted " << box.x0 << "," << box.y0 << " .. " << box.x1 << "," << box.y1;
  }
  EXPECT_GT(composed, 5) << "the figure hardly moved";
  app.reset();
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace quilmera

// FrameTime: the time of the frame loop, scaled (app time) and unscaled.
#pragma once

namespace quilmera::platform {

struct FrameTime {
  double time = 0;          // scaled seconds since start, at this frame
  double unscaledTime = 0;  // real (or driver) seconds since start
  float deltaTime = 0;      // scaled length of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  unsigned long long frameCount = 0;
};

}  // namespace quilmera::platform

// The SDL window's pending events, taken in one batch: pointer, wheel, text,
// keys and dropped files go to Input (mouse points scaled to the frame's
// pixels, y from the bottom); what the batch asks of the window comes back.
#pragma once

struct SDL_Window;

namespace quilmera::platform {

class Input;
class WindowLossGuard;

struct WindowEventBatch {
  bool closeAsked = false;     // the close button, or Alt+F4 without a window manager
  bool presentWanted = false;  // exposed, shown, restored or resized
  bool resized = false;        // the window's size changed
};

// Takes every pending event. `guard` (may be null) watches for the window
// being destroyed from outside.
WindowEventBatch takeWindowEvents(SDL_Window* window, int frameWidth, int frameHeight, Input& input,
                                  WindowLossGuard* guard);

}  // namespace quilmera::platform

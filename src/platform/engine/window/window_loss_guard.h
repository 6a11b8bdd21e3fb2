// WindowLossGuard: notices when another X client destroys our window (a
// `windowclose` from a tool, a crashed window manager). Xlib's default error
// handler would end the whole process with exit 1 at SDL's next request on the
// dead window; instead that loss reads as the user closing the window, and
// the app shuts down cleanly. Elsewhere than on X11 it does nothing.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace quilmera::platform {

class WindowLossGuard {
 public:
  explicit WindowLossGuard(SDL_Window* window);
  ~WindowLossGuard();
  WindowLossGuard(const WindowLossGuard&) = delete;
  WindowLossGuard& operator=(const WindowLossGuard&) = delete;

  // True once the window is gone, by its destroy notice or an error about it.
  bool windowLost() const;
  // Looks at a raw window-system event (SDL_SYSWMEVENT) for the destroy notice.
  void observe(const SDL_Event& event);
};

}  // namespace quilmera::platform

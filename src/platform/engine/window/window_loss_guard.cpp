// The X11 side of WindowLossGuard. SDL loads Xlib at run time, so the error
// handler is installed through that already-loaded library rather than by
// linking Xlib ourselves.
#include "platform/engine/window/window_loss_guard.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

namespace quilmera::platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using Sync = int (*)(Display*, Bool);

// One window per process: Xlib's error handler is process-wide anyway.
Display* g_display = nullptr;
Window g_window = 0;
bool g_lost = false;
ErrorHandler g_previous = nullptr;
SetErrorHandler g_setHandler = nullptr;
Sync g_sync = nullptr;

int onXError(Display* display, XErrorEvent* error) {
  // Once the window is gone every request about it (and its renderer's
  // drawables) fails; those errors are expected, not fatal.
  const bool goneWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (goneWindow && error->resourceid == g_window) g_lost = true;
  if (g_lost) return 0;
  return g_previous ? g_previous(display, error) : 0;
}

bool loadXlibCalls() {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return false;
  g_setHandler = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
  g_sync = reinterpret_cast<Sync>(dlsym(xlib, "XSync"));
  dlclose(xlib);  // SDL keeps its own reference; the library stays loaded
  return g_setHandler && g_sync;
}

}  // namespace

WindowLossGuard::WindowLossGuard(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  if (!loadXlibCalls()) return;
  g_display = info.info.x11.display;
  g_window = info.info.x11.window;
  g_lost = false;
  g_previous = g_setHandler(onXError);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowLossGuard::~WindowLossGuard() {
  if (!g_setHandler || !g_window) return;
  // Called after SDL destroyed the window: its failed requests are answered
  // here, while our handler still stands (SDL's shutdown puts Xlib's back).
  g_sync(g_display, False);
  g_setHandler(g_previous);
  g_display = nullptr;
  g_window = 0;
}

bool WindowLossGuard::windowLost() const { return g_lost; }

void WindowLossGuard::observe(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !g_window) return;
  const SDL_SysWMmsg* msg = event.syswm.msg;
  if (msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == g_window) g_lost = true;
}

#else

WindowLossGuard::WindowLossGuard(SDL_Window*) {}
WindowLossGuard::~WindowLossGuard() = default;
bool WindowLossGuard::windowLost() const { return false; }
void WindowLossGuard::observe(const SDL_Event&) {}

#endif

}  // namespace quilmera::platform

#include "platform/engine/window/window_placement.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/window/window_icon.h"
#include "platform/system/log.h"

namespace quilmera::platform {

namespace {

// Small enough for any display, large enough to lay the interface out.
constexpr WindowSize kSmallest{90, 160};

WindowSize fitInside(WindowSize want, int roomW, int roomH) {
  const double s = std::min({1.0, static_cast<double>(roomW) / want.width, static_cast<double>(roomH) / want.height});
  return {std::max(kSmallest.width, static_cast<int>(want.width * s)),
          std::max(kSmallest.height, static_cast<int>(want.height * s))};
}

// The largest 9:16 size within the room, in whole multiples of 9 × 16 so the
// shape is exact.
WindowSize largestPortrait(int roomW, int roomH) {
  const int unit = std::max(1, std::min(roomW / 9, roomH / 16));
  return {std::max(kSmallest.width, unit * 9), std::max(kSmallest.height, unit * 16)};
}

int displayOfPointer() {
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  const SDL_Point p{x, y};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&p, &r)) return i;
  }
  return 0;
}

PixelRect usableArea(int display) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) {
    if (SDL_GetDisplayBounds(display, &r) != 0) return {0, 0, 1080, 1920};
  }
  return {r.x, r.y, r.w, r.h};
}

// Waits briefly for the window manager to report its decorations (zero
// without one, as under a bare X server).
WindowFrame frameOf(SDL_Window* window) {
  WindowFrame f;
  for (int tries = 0; tries < 10; ++tries) {
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) == 0) break;
    SDL_Delay(10);
  }
  return f;
}

}  // namespace

PixelRect placeWindow(PixelRect usable, std::optional<WindowSize> wanted, WindowFrame frame, bool exact) {
  const int roomW = std::max(1, usable.w - frame.left - frame.right);
  const int roomH = std::max(1, usable.h - frame.top - frame.bottom);
  WindowSize size;
  if (wanted && wanted->width > 0 && wanted->height > 0) size = exact ? *wanted : fitInside(*wanted, roomW, roomH);
  else size = largestPortrait(roomW, roomH);
  // Centred in the room; a window larger than the room starts at its corner.
  const int x = usable.x + frame.left + std::max(0, (roomW - size.width) / 2);
  const int y = usable.y + frame.top + std::max(0, (roomH - size.height) / 2);
  return {x, y, size.width, size.height};
}

void setWindowClass(const std::string& windowClass) {
  if (windowClass.empty()) return;
  // SDL reads the class from its environment when its video starts; a value
  // the user set stays.
  setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}

SDL_Window* openPlacedWindow(const WindowRequest& request) {
  const PixelRect usable = usableArea(displayOfPointer());
  PixelRect at = placeWindow(usable, request.size, {}, request.exactSize);
  SDL_Window* window = SDL_CreateWindow(request.title.c_str(), at.x, at.y, at.w, at.h,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return nullptr;
  if (!request.icon.empty())
    if (Status icon = setWindowIcon(window, request.icon); !icon) log("The window has no icon: " + icon.error());
  SDL_ShowWindow(window);
  // The frame is known once the window is shown; placed again so it fits too.
  const WindowFrame frame = frameOf(window);
  if (frame.top || frame.left || frame.bottom || frame.right) {
    const PixelRect framed = placeWindow(usable, WindowSize{at.w, at.h}, frame, request.exactSize);
    if (!(framed == at)) {
      SDL_SetWindowSize(window, framed.w, framed.h);
      SDL_SetWindowPosition(window, framed.x, framed.y);
      at = framed;
    }
  }
  return window;
}

}  // namespace quilmera::platform

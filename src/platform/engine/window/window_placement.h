// Where the window opens: inside the display's usable area (panels and docks
// left out), at the size asked for or remembered, else at the largest 9:16
// size that fits; and the SDL window made there, with its class and icon.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Window;

namespace quilmera::platform {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// The window manager's decorations around the window's own area.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The window's own area, its frame inside `usable`, centred. `wanted` (a
// remembered size) is taken when it fits and shrunk keeping its shape when it
// does not; without one the window is the largest 9:16 that fits. `exact`
// keeps `wanted` as it is (a size given on the command line) and only
// places it.
PixelRect placeWindow(PixelRect usable, std::optional<WindowSize> wanted, WindowFrame frame = {}, bool exact = false);

struct WindowRequest {
  std::string title;
  std::optional<WindowSize> size;  // none: the largest 9:16 that fits
  bool exactSize = false;          // the size as asked, not fitted
  std::string windowClass;         // the desktop entry's id ("" keeps SDL's)
  std::filesystem::path icon;      // an SVG file ("" or unreadable: none)
};

// Sets the class the window will carry; call before SDL's video starts.
void setWindowClass(const std::string& windowClass);

// Opens the window placed by placeWindow on the display of the pointer (the
// first one when that is unknown), shown, its frame inside the usable area
// once the window manager has framed it. Null with SDL's error set.
SDL_Window* openPlacedWindow(const WindowRequest& request);

}  // namespace quilmera::platform

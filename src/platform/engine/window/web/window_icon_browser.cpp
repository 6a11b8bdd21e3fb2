// In the browser the canvas has no window icon of its own: the tab shows the
// page's, so there is nothing to draw (and no librsvg in the page).
#include "platform/engine/window/window_icon.h"

namespace quilmera::platform {

Result<SurfacePtr> drawIcon(const std::filesystem::path&, int) {
  return fail("icons are drawn from SVG only on the desktop");
}

Status setWindowIcon(SDL_Window*, const std::filesystem::path&, int) { return {}; }

}  // namespace quilmera::platform

// In the browser the page's own file input stands where the desktop portal
// does: open() clicks it (within the tap's user activation), the page copies
// the chosen file into /tmp/picked/ and poll() hands that path over; a
// cancelled input answers nothing (web/quilmera.html, quilmeraPick).
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/system/portal_chooser.h"

namespace quilmera::platform {
namespace {

class BrowserFileChooser final : public PictureChooser {
 public:
  void open(const PictureRequest& request) override {
    MAIN_THREAD_EM_ASM({ Module.quilmeraPick.open(UTF8ToString($0)); }, request.mimeType.c_str());
  }

  std::optional<PickedPicture> poll() override {
    // 0: still open; 1: a file (its path follows); 2: cancelled.
    const int state = MAIN_THREAD_EM_ASM_INT({ return Module.quilmeraPick.state; });
    if (state == 0) return std::nullopt;
    PickedPicture picked;
    if (state == 1) {
      char* path = reinterpret_cast<char*>(
          static_cast<std::intptr_t>(MAIN_THREAD_EM_ASM_INT({ return stringToNewUTF8(Module.quilmeraPick.path); })));
      picked.picture = std::filesystem::path(path);
      free(path);
    }
    close();
    return picked;
  }

  void close() override {
    MAIN_THREAD_EM_ASM({ Module.quilmeraPick.state = 0; });
  }
};

}  // namespace

std::unique_ptr<PictureChooser> portalChooser() { return std::make_unique<BrowserFileChooser>(); }

}  // namespace quilmera::platform

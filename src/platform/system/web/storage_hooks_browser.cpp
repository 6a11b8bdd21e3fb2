// The browser's side of storage_hooks.h: the page (web/quilmera.html) syncs the
// data folder into IndexedDB and offers saved pictures as downloads. The
// calls run on the page's own thread, whichever thread wrote.
#include <emscripten.h>

#include <cstring>

#include "platform/system/storage_hooks.h"

namespace quilmera::platform {

void wroteDurably() { MAIN_THREAD_ASYNC_EM_ASM(if (Module.quilmeraDataChanged) Module.quilmeraDataChanged();); }

void savedToGallery(const std::filesystem::path& file) {
  // The path is copied: the call runs later, on the page's thread.
  char* copy = strdup(file.c_str());
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        var path = UTF8ToString($0);
        _free($0);
        if (Module.quilmeraDataChanged) Module.quilmeraDataChanged();
        if (Module.quilmeraOfferDownload) Module.quilmeraOfferDownload(path);
      },
      copy);
}

}  // namespace quilmera::platform

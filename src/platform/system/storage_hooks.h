// What the platform is told after the app's files change. On the desktop
// nothing: a synced file is on the disk and a saved picture shows in the
// user's file manager. In the browser the data folder lives in memory and
// the page copies it into the browser's own storage when told, and a saved
// picture is offered as a download. Both may be called from any thread.
#pragma once

#include <filesystem>

namespace quilmera::platform {

#if defined(__EMSCRIPTEN__)
// A write of the data folder is complete (a file replaced, a store commit).
void wroteDurably();
// A picture or GIF was saved into the gallery at `file`.
void savedToGallery(const std::filesystem::path& file);
#else
inline void wroteDurably() {}
inline void savedToGallery(const std::filesystem::path&) {}
#endif

}  // namespace quilmera::platform

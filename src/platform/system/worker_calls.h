// In the browser the file system lives on the page's main thread: a worker
// that opens or writes a file waits until that thread serves its call, which
// it does between its own tasks or when told to. The engine tells it at every
// frame, so frames run back to back (a driven run's waits) still let the
// workers' file access through. On the desktop there is nothing to serve.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <emscripten/threading.h>
#endif

namespace quilmera::platform {

inline void serveWorkerCalls() {
#if defined(__EMSCRIPTEN__)
  emscripten_main_thread_process_queued_calls();
#endif
}

}  // namespace quilmera::platform

// The desktop's opener in the browser: a link opens in a new tab, a file of
// the data folder is offered as a download (web/quilmera.html, quilmeraOpen).
// There are no programs to run, so runOpener always fails.
#include <emscripten.h>

#include "platform/system/desktop_open.h"

namespace quilmera::platform {

Status runOpener(const std::vector<std::string>& argv, std::chrono::milliseconds) {
  return fail("cannot run " + (argv.empty() ? std::string("a program") : argv.front()) + " in the browser");
}

Status openOnDesktop(const std::string& argument, std::chrono::milliseconds) {
  const int opened = MAIN_THREAD_EM_ASM_INT({ return Module.quilmeraOpen ? Module.quilmeraOpen(UTF8ToString($0)) : 0; },
                                            argument.c_str());
  if (opened == 0) return fail("the browser did not open " + argument);
  return {};
}

}  // namespace quilmera::platform

// Double fork and exec of xdg-open.
#include "platform/system/desktop_open.h"

#include <sys/wait.h>
#include <unistd.h>

namespace quilmera::platform {

// Forks a short-lived child that forks again and exits at once, so the wait here is brief and the
// orphaned grandchild running xdg-open is left for the system to reap.
bool openOnDesktop(const std::string& argument) {
  char program[] = "xdg-open";
  std::string copy = argument;
  char* argv[] = {program, copy.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      execvp(program, argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return true;
}

}  // namespace quilmera::platform

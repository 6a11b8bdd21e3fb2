#include "platform/system/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace quilmera::platform {

void lowerCurrentThreadPriority(int niceness) {
  // On Linux a nice value belongs to a thread, named by its thread id.
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  errno = 0;
  const int current = ::getpriority(PRIO_PROCESS, thread);
  if (errno == 0) ::setpriority(PRIO_PROCESS, thread, current + niceness);
}

}  // namespace quilmera::platform

// Browser workers have no priorities: the request is left as it is, which
// the contract of thread_priority.h allows.
#include "platform/system/thread_priority.h"

namespace quilmera::platform {

void lowerCurrentThreadPriority(int) {}

}  // namespace quilmera::platform

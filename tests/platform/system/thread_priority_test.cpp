#include "platform/system/thread_priority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace quilmera::platform {
namespace {

int ownNice() { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid))); }

// Only the calling thread (and what it starts) runs lower; the rest of the
// program keeps its priority.
TEST(ThreadPriority, LowersTheCallingThreadAndWhatItStarts) {
  const int before = ownNice();
  int lowered = 0, inherited = 0;
  std::thread([&] {
    lowerCurrentThreadPriority(5);
    lowered = ownNice();
    std::thread([&] { inherited = ownNice(); }).join();
  }).join();
  EXPECT_EQ(lowered, std::min(before + 5, 19));
  EXPECT_EQ(inherited, lowered);
  EXPECT_EQ(ownNice(), before);
}

}  // namespace
}  // namespace quilmera::platform

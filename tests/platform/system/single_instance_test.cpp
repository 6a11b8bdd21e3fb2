// The two rules of a single instance (the latest bound, or the first claimed)
// and a release that comes late: a scene loaded again wakes its new objects
// before the old ones are destroyed.
#include "platform/system/single_instance.h"

#include <gtest/gtest.h>

namespace quilmera::platform {
namespace {

struct Controller {};

TEST(SingleInstance, TheLatestBoundIsTheInstanceAndAnOldOneGoingLeavesIt) {
  SingleInstance<Controller> instance;
  Controller old, fresh;
  EXPECT_TRUE(instance == nullptr);
  instance.bind(old);
  instance.bind(fresh);
  EXPECT_EQ(instance.get(), &fresh);
  instance.release(old);
  EXPECT_EQ(instance.get(), &fresh);
  instance.release(fresh);
  EXPECT_FALSE(instance);
}

TEST(SingleInstance, AClaimKeepsTheFirstUntilItGoes) {
  SingleInstance<Controller> instance;
  Controller first, copy;
  EXPECT_TRUE(instance.claim(first));
  EXPECT_FALSE(instance.claim(copy));
  EXPECT_EQ(instance.get(), &first);
  EXPECT_TRUE(instance.claim(first));  // the instance claiming again stays
  instance.release(copy);
  EXPECT_EQ(instance.get(), &first);
  instance.release(first);
  EXPECT_TRUE(instance.claim(copy));
  EXPECT_EQ(instance.get(), &copy);
}

}  // namespace
}  // namespace quilmera::platform

// The loader's percent label and bar fill.
#include <gtest/gtest.h>

#include "shell/loading.h"

namespace quilmera::shell {
namespace {

// Labels truncate, so 0.4567 reads 45%, not 46%. 0.29f is stored just below 0.29, and cutting its
// exact product with 100 would give 28. From 0.9 both values are full; -0.5 and 7 clamp to the
// ends.
TEST(LoadingProgress, WholePercentBelowCompleteAndFullFromPointNine) {
  const struct {
    float progress;
    const char* text;
    float fill;
  } cases[] = {
      {0.0f, "0%", 0.0f},    {0.004f, "0%", 0.004f},  {0.4567f, "45%", 0.4567f}, {0.1f, "10%", 0.1f},
      {0.29f, "29%", 0.29f}, {0.899f, "89%", 0.899f}, {0.9f, "100%", 1.0f},      {0.95f, "100%", 1.0f},
      {1.0f, "100%", 1.0f},  {-0.5f, "0%", 0.0f},     {7.0f, "100%", 1.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(progressText(c.progress), c.text) << c.progress;
    EXPECT_FLOAT_EQ(progressFill(c.progress), c.fill) << c.progress;
  }
}

}  // namespace
}  // namespace quilmera::shell

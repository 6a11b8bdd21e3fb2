/*
 * Checks that a Result holds either a value or a message, that a Status holds success or a
 * message, and that fail() converts to both.
 */
#include "platform/system/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quilmera {
namespace {

Result<int> parsePositive(int n) {
  if (n <= 0) return fail("not positive: " + std::to_string(n));
  return n;
}

TEST(Result, CarriesValueOrMessage) {
  auto good = parsePositive(3);
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 3);
  EXPECT_EQ(good.valueOr(7), 3);

  auto bad = parsePositive(-1);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "not positive: -1");
  EXPECT_EQ(bad.valueOr(7), 7);
}

TEST(Result, MovesOutValuesThatCannotBeCopied) {
  Result<std::unique_ptr<int>> held = std::make_unique<int>(5);
  // Calling value() on an rvalue moves the pointer out; a unique_ptr could not be copied from an
  // lvalue.
  std::unique_ptr<int> taken = std::move(held).value();
  EXPECT_EQ(*taken, 5);
}

TEST(Status, DefaultIsSuccess) {
  Status done;
  EXPECT_TRUE(done.ok());
  Status failed = fail("disk full");
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "disk full");
}

}  // namespace
}  // namespace quilmera

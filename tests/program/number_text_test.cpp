// Printed numbers are the shortest text that reads back to the same float.
#include "program/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quilmera {
namespace {

TEST(NumberText, ShortestExactForms) {
  EXPECT_EQ(numberText(0.0f), "0");
  EXPECT_EQ(numberText(-0.0f), "0");
  EXPECT_EQ(numberText(1.0f), "1");
  EXPECT_EQ(numberText(-1.0f), "-1");
  EXPECT_EQ(numberText(0.1f), "0.1");
  EXPECT_EQ(numberText(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(numbersText({0, -1, 0, 0}), "0 -1 0 0");
}

TEST(NumberText, ReadsBackExactly) {
  for (float v : {0.7f, 123.456f, -3.4e-7f, 16777217.0f, 1e30f}) {
    EXPECT_EQ(std::strtof(numberText(v).c_str(), nullptr), v);
  }
}

}  // namespace
}  // namespace quilmera

// The undo history's cursor, its bound and the joining of a burst into one step.
#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include <string>

namespace quilmera::editor {
namespace {

// A step from one number to another; absorbing keeps the first "before".
struct Move {
  int before = 0, after = 0;
  // {0, 1} absorbing {1, 2} becomes {0, 2}, so a single undo goes back to where the burst began.
  void absorb(Move&& later) { after = later.after; }
};

TEST(EditHistory, UndoAndRedoWalkTheStepsAndStopAtBothEnds) {
  EditHistory<Move> h;
  EXPECT_EQ(h.undo(), nullptr);
  h.push({0, 1});
  h.push({1, 2});
  // Takes back {1, 2}; the next undo returns {0, 1}. Both undo and redo return the step they pass
  // over.
  ASSERT_NE(h.undo(), nullptr);
  const Move* first = h.undo();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->before, 0);
  EXPECT_EQ(h.undo(), nullptr);  // past the start, twice
  EXPECT_EQ(h.undo(), nullptr);
  EXPECT_TRUE(h.canRedo());
  // The extra undos must not have moved the cursor below the start, or these two redos wouldn't
  // give 1 and then 2.
  EXPECT_EQ(h.redo()->after, 1);
  EXPECT_EQ(h.redo()->after, 2);
  EXPECT_EQ(h.redo(), nullptr);
}

TEST(EditHistory, ANewStepAfterAnUndoDropsWhatCouldBeRedone) {
  EditHistory<Move> h;
  h.push({0, 1});
  h.push({1, 2});
  h.undo();
  // One step is still done at this point, so {1, 5} takes the place of {1, 2} and the size stays
  // 2.
  h.push({1, 5});
  EXPECT_FALSE(h.canRedo());
  EXPECT_EQ(h.size(), 2u);
  EXPECT_EQ(h.undo()->after, 5);
}

TEST(EditHistory, KeepsTheNewestStepsUpToItsLimit) {
  EditHistory<Move> h;
  // The steps run from {0, 1} to {129, 130}; with 100 kept, the oldest left is {30, 31}.
  for (int i = 0; i < 130; ++i) h.push({i, i + 1});
  EXPECT_EQ(h.size(), EditHistory<Move>::kDefaultLimit);
  int undone = 0;
  const Move* last = nullptr;
  while (const Move* m = h.undo()) {
    last = m;
    ++undone;
  }
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(last->before, 30);  // the oldest 30 went
}

TEST(EditHistory, ABurstWithinItsTimeIsOneStep) {
  struct Case {
    const char* what;
    std::string secondKey;
    double secondAt;
    bool undoBetween;
    std::size_t steps;
  };
  // The window is 1.5 seconds from a first push at 0, so 1.0 joins and 2.0 doesn't. An empty key
  // doesn't join, and an undo ends the burst even when a redo follows and both key and time still
  // fit.
  const Case cases[] = {
      {"same key, soon after", "text 1", 1.0, false, 1},  {"same key, too late", "text 1", 2.0, false, 2},
      {"another key", "text 2", 0.5, false, 2},           {"no key", "", 0.5, false, 2},
      {"after an undo and redo", "text 1", 0.5, true, 2},
  };
  for (const Case& c : cases) {
    EditHistory<Move> h(100, 1.5);
    h.push({0, 1}, "text 1", 0.0);
    if (c.undoBetween) {
      h.undo();
      h.redo();
    }
    h.push({1, 2}, c.secondKey, c.secondAt);
    EXPECT_EQ(h.size(), c.steps) << c.what;
    const Move* m = h.undo();
    ASSERT_NE(m, nullptr) << c.what;
    // A joined step is {0, 2}, while a separate last one is {1, 2}: "after" is 2 either way, and
    // only "before" tells them apart.
    EXPECT_EQ(m->before, c.steps == 1 ? 0 : 1) << c.what;
    EXPECT_EQ(m->after, 2) << c.what;
  }
}

TEST(EditHistory, AKeptHistoryComesBackWithItsCursorWithinTheLimit) {
  EditHistory<Move> h(3);
  // The limit of 3 drops the oldest two of five, and the cursor moves with them from 4 to 2, so
  // the step to redo is still {4, 5}.
  h.assign({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}, 4);
  EXPECT_EQ(h.size(), 3u);
  EXPECT_EQ(h.doneCount(), 2u);  // two of the four done ones went
  EXPECT_EQ(h.redo()->after, 5);
  // A cursor beyond the end is brought back to the number of steps, here from 9 to 1.
  h.assign({{0, 1}}, 9);
  EXPECT_EQ(h.doneCount(), 1u);
}

}  // namespace
}  // namespace quilmera::editor

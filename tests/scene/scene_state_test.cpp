// Scene steps: what changed between two scene states, joined bursts, and
// which changes are a text box being typed into.
#include "scene/scene_state.h"

#include <gtest/gtest.h>

namespace quilmera::scene {
namespace {

// Prop 0 is a picture and prop 1 the text box; the tests below change them by these indexes.
SceneState withText(const char* text) {
  SceneState s;
  s.props.emplace_back(ObjetoDragable(0, 230, std::string("animal_3")));
  s.props.emplace_back(ObjetoDragableLetra(0, 230, "TextoDrag", std::string("texto_2"), std::string(text)));
  return s;
}

TEST(SceneState, ADifferenceHoldsOnlyWhatChanged) {
  SceneState a = withText("Hi");
  SceneState b = a;
  EXPECT_TRUE(difference(a, b).empty());
  b.background = "fondo_3";
  b.characters.add("Ana", StoredPosition{1, 2, 0});
  SceneChange c = difference(a, b);
  EXPECT_FALSE(c.props);
  ASSERT_TRUE(c.characters && c.background);
  EXPECT_EQ(c.background->first, "");
  EXPECT_EQ(c.background->second, "fondo_3");
  // Compared the other way round, the added Ana counts as removed.
  EXPECT_TRUE(difference(b, a).charactersRemoved() == std::vector<std::string>{"Ana"});
}

TEST(SceneState, AJoinedChangeKeepsTheFirstBeforeAndTheLastAfter) {
  SceneChange first = difference(withText(""), withText("Hel"));
  // The steps "" to "Hel" and "Hel" to "Hello" join into "" to "Hello", and the middle state is
  // dropped.
  first.absorb(difference(withText("Hel"), withText("Hello")));
  ASSERT_TRUE(first.props);
  EXPECT_EQ(first.props->first, withText("").props);
  EXPECT_EQ(first.props->second, withText("Hello").props);
}

TEST(SceneState, OnlyATextTypedIntoOneBoxIsATypingBurst) {
  // A non-empty result marks typing; an empty one means the change is something else.
  EXPECT_EQ(typingBurst(difference(withText("Hel"), withText("Hello"))), "text 1");
  SceneState moved = withText("Hello");
  // Here the text changes too, but the box also moves from X 0 to 50, which rules out typing.
  dragableBase(moved.props[1]).X = 50;
  EXPECT_EQ(typingBurst(difference(withText("Hel"), moved)), "");
  SceneState more = withText("Hel");
  // The text is unchanged and a prop is added.
  more.props.emplace_back(ObjetoDragable(0, 0, std::string("comida_1")));
  EXPECT_EQ(typingBurst(difference(withText("Hel"), more)), "");
  SceneState withBackground = withText("Hello");
  // A typed text together with a new background is not typing either.
  withBackground.background = "fondo_1";
  EXPECT_EQ(typingBurst(difference(withText("Hel"), withBackground)), "");
  SceneState prop = withText("Hel");
  // Only the picture moves, and no text changes.
  dragableBase(prop.props[0]).Y = 0;
  EXPECT_EQ(typingBurst(difference(withText("Hel"), prop)), "");
}

}  // namespace
}  // namespace quilmera::scene

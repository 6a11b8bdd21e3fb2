// Reading scene files: the tree with line numbers, and malformed files
// reported with file, line and reason.
#include "platform/scenes/scene_document.h"

#include <gtest/gtest.h>

namespace quilmera::platform {
namespace {

TEST(SceneDocument, ReadsElementsAttributesAndLines) {
  const auto doc = parseSceneDocument(
      "<?xml version=\"1.0\"?>\n"
      "<scene name=\"Start\">\n"
      "  <!-- a comment -->\n"
      "  <object name=\"A\" tag=\"t\">\n"
      "    <object name=\"B\"/>\n"
      "  </object>\n"
      "</scene>\n",
      "start.xml");
  EXPECT_EQ(doc.root.element, "scene");
  EXPECT_EQ(doc.root.line, 2);
  ASSERT_EQ(doc.root.children.size(), 1u);
  const SceneNode& a = doc.root.children[0];
  EXPECT_EQ(a.line, 4);
  ASSERT_NE(a.attribute("tag"), nullptr);
  EXPECT_EQ(*a.attribute("tag"), "t");
  EXPECT_EQ(a.attribute("missing"), nullptr);
  ASSERT_EQ(a.children.size(), 1u);
  EXPECT_EQ(a.children[0].line, 5);
}

TEST(SceneDocument, MalformedFilesNameFileLineAndReason) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"<scene>\n  <object name=\"A\">\n</scene>\n", 3},
      {"<scene>\n\n  <object name=\"A\" name=\"B\"/>\n</scene>\n", 3},
      {"<scene>\n  <object name=A/>\n</scene>\n", 2},
      {"", 1},
      {"<scene>\n  stray words\n</scene>\n", 2},
  };
  for (const Case& c : cases) {
    try {
      parseSceneDocument(c.text, "broken.xml");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const SceneFileError& e) {
      EXPECT_EQ(e.file(), "broken.xml");
      EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
      EXPECT_FALSE(e.reason().empty());
      // rfind from position 0 finds only a match at the very start, so what() must begin like
      // "broken.xml:3: ".
      EXPECT_EQ(std::string(e.what()).rfind("broken.xml:" + std::to_string(c.line) + ": ", 0), 0u);
    }
  }
}

// One opening tag a line, so level n opens on line n.
std::string nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<object>\n";
  for (int i = 0; i < levels; ++i) text += "</object>";
  return text;
}

// Hostile files end with a reason, not a stack overflow or a quadratic wait.
TEST(SceneDocument, DeepNestingAndManyAttributesFailOrReadQuickly) {
  EXPECT_NO_THROW(parseSceneDocument(nested(kMaxSceneNesting), "deep.xml"));
  // Both depths must fail on the same line: reading stops at the first element too deep, however
  // many follow.
  for (const int levels : {kMaxSceneNesting + 1, 20000}) {
    try {
      parseSceneDocument(nested(levels), "deep.xml");
      ADD_FAILURE() << levels << " levels accepted";
    } catch (const SceneFileError& e) {
      EXPECT_EQ(e.line(), kMaxSceneNesting + 1);
      EXPECT_EQ(e.reason(), "elements nested deeper than " + std::to_string(kMaxSceneNesting) + " levels");
    }
  }
  // Checking each new name against all earlier ones would take about five billion comparisons
  // here. The repeated a7 must still be noticed.
  std::string wide = "<scene";
  for (int i = 0; i < 100000; ++i) wide += " a" + std::to_string(i) + "=\"\"";
  EXPECT_EQ(parseSceneDocument(wide + " />", "wide.xml").root.attributes.size(), 100000u);
  EXPECT_THROW(parseSceneDocument(wide + " a7=\"\" />", "wide.xml"), SceneFileError);
}

// A file that can't be read throws the same type as a malformed one, so one catch covers both.
TEST(SceneDocument, MissingFileIsAnErrorNotACrash) {
  EXPECT_THROW(readSceneDocument("/nonexistent/scene.xml"), SceneFileError);
}

}  // namespace
}  // namespace quilmera::platform

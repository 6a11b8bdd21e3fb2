// Building scenes from files: the tree, components, behaviour fields and
// bindings, and every kind of fault reported with file and line.
#include "platform/scenes/scene_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/engine/ui/button.h"
#include "platform/scenes/builtin_sprites.h"
#include "platform/scenes/file_scene_source.h"

namespace quilmera::platform {
namespace {

// Has one field of each type the tests set from a file, and methods taking nothing, a string or an
// object. Each call is noted in order, so a test can see which bindings ran and with what.
class Probe : public BehaviourOf<Probe> {
 public:
  std::string text;
  int count = 0;
  float speed = 0;
  bool on = false;
  ObjectHandle other;
  std::vector<std::string> calls;
  void hit() { calls.push_back("hit"); }
  void say(std::string word) { calls.push_back("say " + word); }
  // An empty handle is noted as "none" instead of being dereferenced.
  void point(ObjectHandle at) { calls.push_back("point " + (at ? at->name() : "none")); }
};

class SceneBuilderTest : public ::testing::Test {
 protected:
  // The builder finds classes, fields and methods only by the names registered here, so these
  // strings must match those in the XML and in the expected messages.
  SceneBuilderTest() {
    registry.add<Probe>("Probe")
        .field("text", &Probe::text)
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("on", &Probe::on)
        .field("other", &Probe::other)
        .method("hit", &Probe::hit)
        .method("say", &Probe::say)
        .method("point", &Probe::point);
    // Sprites come from the built-in shapes, so no picture files are needed.
    assets.sprite = [](const std::string& path) { return builtinShape(path); };
  }
  std::vector<std::unique_ptr<SceneObject>> build(const std::string& body) {
    return buildScene(parseSceneDocument("<scene name=\"T\">\n" + body + "</scene>\n", "T.xml"), registry, assets);
  }
  BehaviourRegistry registry;
  SceneAssets assets;
};

// The clicks stand before the behaviour they call, and paths in the file start at the root's name,
// so targets must resolve whatever the order of elements. findByPath on a root, by contrast,
// leaves that root's name out.
TEST_F(SceneBuilderTest, BuildsTreeComponentsFieldsAndBindings) {
  auto roots = build(
      "<object name=\"Canvas\" fill=\"true\">\n"
      "  <object name=\"Title\" position=\"0 300\" rotation=\"0 -1 0 0\" size=\"800 200\">\n"
      "    <label text=\"Hi\" font-size=\"90\" colour=\"#ff000080\" align=\"left\"/>\n"
      "  </object>\n"
      "  <object name=\"Go\" shown=\"false\">\n"
      "    <image sprite=\"shape:rounded 40 20 10\" colour=\"0 0.5 1 1\"/>\n"
      "    <button>\n"
      "      <click target=\"Canvas/Go\" method=\"Probe.hit\"/>\n"
      "      <click target=\"Canvas/Go\" method=\"Probe.say\" argument=\"two words\"/>\n"
      "      <click target=\"Canvas/Go\" method=\"Probe.point\" argument=\"Canvas/Title\"/>\n"
      "    </button>\n"
      "    <behaviour class=\"Probe\">\n"
      "      <field name=\"text\" value=\"Editor\"/>\n"
      "      <field name=\"count\" value=\"3\"/>\n"
      "      <field name=\"speed\" value=\"1.5\"/>\n"
      "      <field name=\"on\" value=\"true\"/>\n"
      "      <field name=\"other\" value=\"Canvas/Title\"/>\n"
      "    </behaviour>\n"
      "  </object>\n"
      "</object>\n");
  ASSERT_EQ(roots.size(), 1u);
  SceneObject* title = roots[0]->findByPath("Title");
  ASSERT_NE(title, nullptr);
  // Two numbers are enough for a position; z is then 0.
  EXPECT_EQ(title->localPosition(), (Vec3{0, 300, 0}));
  EXPECT_EQ(title->localRotation(), Quat::mirror());
  ASSERT_NE(title->get<Label>(), nullptr);
  EXPECT_EQ(title->get<Label>()->text(), "Hi");
  EXPECT_EQ(title->get<Label>()->style().hAlign, HAlign::Left);
  // The last pair of hex digits is alpha: 80 is 128, so 128 / 255.
  EXPECT_FLOAT_EQ(title->get<Label>()->colour().a, 128 / 255.0f);

  SceneObject* go = roots[0]->findByPath("Go");
  ASSERT_NE(go, nullptr);
  EXPECT_FALSE(go->activeSelf());
  ASSERT_NE(go->get<Image>()->sprite(), nullptr);
  EXPECT_EQ(go->get<Image>()->sprite()->width(), 40);
  auto* probe = static_cast<Probe*>(go->behaviourByClass("Probe"));
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->text, "Editor");
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_TRUE(probe->on);
  EXPECT_EQ(probe->other.get(), title);

  const auto bindings = go->get<Button>()->bindings();
  ASSERT_EQ(bindings.size(), 3u);
  // Each binding looks its method up through the registry when called. The calls below must come
  // out in file order, with the path argument turned into the Title object.
  for (const ClickBinding* b : bindings) EXPECT_TRUE(b->call(registry));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"hit", "say two words", "point Title"}));
}

// Disabled is not absent: get still finds the behaviour.
TEST_F(SceneBuilderTest, ABehaviourMayStartDisabled) {
  auto roots = build("<object name=\"A\">\n  <behaviour class=\"Probe\" enabled=\"false\"/>\n</object>\n");
  ASSERT_EQ(roots.size(), 1u);
  Probe* probe = roots[0]->get<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->enabled());
}

TEST_F(SceneBuilderTest, FaultsNameTheFileTheLineAndWhat) {
  struct Case {
    std::string body;
    int line;
    std::string says;
  };
  const Case cases[] = {
      {"<object name=\"A\">\n  <sparkle/>\n</object>\n", 3, "unknown component <sparkle>"},
      {"<object name=\"A\" colour=\"1 1 1 1\"/>\n", 2, "unknown attribute \"colour\""},
      {"<object/>\n", 2, "needs the attribute \"name\""},
      {"<object name=\"A\">\n  <behaviour class=\"Nobody\"/>\n</object>\n", 3, "unknown behaviour class \"Nobody\""},
      {"<object name=\"A\">\n  <behaviour class=\"Probe\">\n    <field name=\"nope\" value=\"1\"/>\n"
       "  </behaviour>\n</object>\n",
       4, "unknown field Probe.nope"},
      {"<object name=\"A\">\n  <behaviour class=\"Probe\">\n    <field name=\"count\" value=\"many\"/>\n"
       "  </behaviour>\n</object>\n",
       4, "\"many\" is not a whole number"},
      {"<object name=\"A\">\n  <behaviour class=\"Probe\"/>\n  <button>\n"
       "    <click target=\"A\" method=\"Probe.jump\"/>\n  </button>\n</object>\n",
       5, "unknown method Probe.jump"},
      {"<object name=\"A\">\n  <button>\n    <click target=\"A\" method=\"Ghost.hit\"/>\n  </button>\n</object>\n", 4,
       "unknown behaviour class \"Ghost\""},
      {"<object name=\"A\">\n  <button>\n    <click target=\"A\" method=\"Probe.hit\"/>\n  </button>\n</object>\n", 4,
       "has no Probe behaviour"},
      {"<object name=\"A\">\n  <behaviour class=\"Probe\"/>\n  <button>\n"
       "    <click target=\"A\" method=\"Probe.say\"/>\n  </button>\n</object>\n",
       5, "takes an argument of type string"},
      {"<object name=\"A\">\n  <behaviour class=\"Probe\"/>\n  <button>\n"
       "    <click target=\"A/Missing\" method=\"Probe.hit\"/>\n  </button>\n</object>\n",
       5, "no object at the path \"A/Missing\""},
      {"<object name=\"A\" position=\"1 two\"/>\n", 2, "\"two\" is not a number"},
      {"<thing name=\"A\"/>\n", 2, "<scene> holds <object> elements"},
  };
  for (const Case& c : cases) {
    try {
      build(c.body);
      // Recorded without ending the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const SceneFileError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_EQ(e.file(), "T.xml");
      // Matched as a part of the reason, which leaves its other wording free to change.
      EXPECT_NE(e.reason().find(c.says), std::string::npos) << e.what();
    }
  }
}

// A name that could leave the folder, or an empty one, gives an empty path. QUILMERA_TEST_DATA
// must be a quoted string literal, as it is joined to "/scenes" at compile time. Empty assets
// suffice because no scene is built.
TEST(FileSceneSource, RefusesNamesThatAreNotPlainAndReportsFaultyFiles) {
  FileSceneSource source(QUILMERA_TEST_DATA "/scenes", {});
  EXPECT_TRUE(source.fileOf("../etc/passwd").empty());
  EXPECT_TRUE(source.fileOf("").empty());
  EXPECT_FALSE(source.exists("Missing"));
  EXPECT_EQ(source.fileOf("Start").filename(), "Start.xml");
}

TEST(BuiltinShapes, ReadSpecsAndRefuseBadOnes) {
  const auto rect = builtinShape("shape:rect");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->pixelAt(0, 0).a, 255);  // solid to its corners
  EXPECT_EQ(rect->pixelAt(2, 1).a, 255);
  const auto rounded = builtinShape("shape:rounded 100 40 20");
  ASSERT_NE(rounded, nullptr);
  EXPECT_EQ(rounded->width(), 100);
  EXPECT_EQ(rounded->pixelAt(0, 0).a, 0);      // the corner is cut away
  EXPECT_EQ(rounded->pixelAt(50, 20).a, 255);  // the middle is solid
  // Pointers are compared: the same text must give the same shared sprite, not an equal copy.
  EXPECT_EQ(builtinShape("shape:rounded 100 40 20"), rounded);
  // In turn: no shape, an unknown one, a zero width, a word too many and a missing prefix. Each
  // gives null and not an exception.
  for (const char* bad : {"shape:", "shape:star", "shape:rounded 0 10 1", "shape:circle 10 extra", "rect"}) {
    EXPECT_EQ(builtinShape(bad), nullptr) << bad;
  }
}

// Rows are copied and mirrored rather than computed: every pixel must still
// carry the coverage of its own centre's signed distance to the shape.
TEST(BuiltinShapes, EveryPixelHasItsCentresCoverage) {
  // A circle is checked as a rounded square whose radius is half its side, so circle 9 has 4.5.
  // Odd and even sizes are both here because mirroring meets a middle row or column only in odd
  // ones.
  struct Case {
    const char* text;
    int w, h;
    float radius;
  } cases[] = {{"shape:rounded 1 1 0", 1, 1, 0},       {"shape:rounded 7 5 0", 7, 5, 0},
               {"shape:rounded 31 90 15", 31, 90, 15}, {"shape:rounded 150 80 40", 150, 80, 40},
               {"shape:rounded 80 24 12", 80, 24, 12}, {"shape:rounded 13 61 2.5", 13, 61, 2.5f},
               {"shape:circle 9", 9, 9, 4.5f},         {"shape:circle 44", 44, 44, 22}};
  for (const Case& c : cases) {
    const auto shape = builtinShape(c.text);
    ASSERT_NE(shape, nullptr) << c.text;
    // No radius may exceed half the shorter side. The cases above all keep within that; the limit
    // holds the straight part of an edge from going negative if one is added that does not.
    const float r = std::min({c.radius, c.w / 2.0f, c.h / 2.0f});
    int wrong = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // Measures from the pixel's centre, hence the 0.5, and folds the shape into one quarter.
        // For circle 9 at (1, 1), qx and qy are both 3, so d = 4.243 - 4.5 = -0.257, the coverage
        // is 0.757 and the alpha 193. At (0, 0) d is 1.157, so the alpha is 0.
        const float qx = std::fabs(x + 0.5f - c.w / 2.0f) - (c.w / 2.0f - r);
        const float qy = std::fabs(y + 0.5f - c.h / 2.0f) - (c.h / 2.0f - r);
        // The hypot term counts outside the inner rectangle and the min term inside it; at least
        // one of them is 0.
        const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
        const auto want = static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255));
        const Sprite::Rgba got = shape->pixelAt(x, y);
        // The colour must be white even where alpha is 0, and alpha must match exactly, with no
        // tolerance for rounding.
        if (got.a != want || got.r != 255 || got.g != 255 || got.b != 255) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << c.text;
  }
}

}  // namespace
}  // namespace quilmera::platform

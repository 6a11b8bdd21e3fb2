// Scene tree rules: finding, deferred destroy, life-cycle order, template copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/ui/button.h"

namespace quilmera::platform {
namespace {

// Exercises the scene tree through a behaviour that logs its own life cycle. Each hook of Recorder
// appends its label and the hook's name to this shared log, so the order of calls can be compared
// as a list of strings. The SceneTree fixture empties the log and registers Recorder under its
// class name, after which tests can attach it, call its methods and set its fields by text. Tests
// then change the tree directly or run frames, and check lookups, handles, positions and the log.
std::vector<std::string> g_events;

class Recorder : public BehaviourOf<Recorder> {
 public:
  // Prefixes each logged event and is copied with a template, so a test can tell whether a copy
  // shares state with its source.
  std::string label = "r";
  int counter = 0;
  ObjectHandle partner;
  void awake() override { g_events.push_back(label + ".awake"); }
  void onEnable() override { g_events.push_back(label + ".enable"); }
  void onDisable() override { g_events.push_back(label + ".disable"); }
  void start() override { g_events.push_back(label + ".start"); }
  void update() override { g_events.push_back(label + ".update"); }
  void lateUpdate() override { g_events.push_back(label + ".late"); }
  void onDestroy() override { g_events.push_back(label + ".destroy"); }
  void bump(int by) { counter += by; }
  void rename(std::string s) { label = std::move(s); }
};

class SceneTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is a global and outlives the fixture, whereas the engine is new for each test;
    // without this, events of an earlier test would show up in the comparisons.
    g_events.clear();
    engine.registry()
        .add<Recorder>("Recorder")
        .method("bump", &Recorder::bump)
        .method("rename", &Recorder::rename)
        .field("label", &Recorder::label)
        .field("partner", &Recorder::partner);
  }
  Engine engine;
};

// Hiding Panel also hides Deep from the scene-wide finds, although Deep's own active flag is never
// changed.
TEST_F(SceneTree, PlainFindSeesOnlyShownObjectsButSearchBelowParentSeesHidden) {
  SceneObject& root = engine.scenes().createRoot("Canvas");
  SceneObject& panel = root.createChild("Panel");
  SceneObject& deep = panel.createChild("Deep");
  deep.setTag("panel");
  panel.setActive(false);

  EXPECT_EQ(engine.scenes().find("Deep"), nullptr);
  EXPECT_EQ(engine.scenes().find("Panel"), nullptr);
  EXPECT_EQ(engine.scenes().findWithTag("panel"), nullptr);
  EXPECT_EQ(root.findDescendant("Deep"), &deep);
  EXPECT_EQ(root.findByPath("Panel/Deep"), &deep);
  EXPECT_EQ(root.findByPath("Panel/Nothing"), nullptr);
  // The path leaves out Panel, so a step may match a descendant further down and not just a direct
  // child.
  EXPECT_EQ(engine.scenes().findPath("Canvas/Deep"), &deep);
  EXPECT_EQ(engine.scenes().countByName("Deep"), 1);

  panel.setActive(true);
  EXPECT_EQ(engine.scenes().find("Deep"), &deep);
  EXPECT_EQ(engine.scenes().findWithTag("panel"), &deep);
}

// The hidden X is created first, so a lookup that simply took the first match would return the
// wrong one; the count includes both.
TEST_F(SceneTree, FindSeesKeptObjectsAndPathPrefersShown) {
  SceneObject& kept = engine.scenes().createRoot("Music");
  engine.scenes().keepAcrossLoads(kept);
  SceneObject& a = engine.scenes().createRoot("A");
  SceneObject& hidden = a.createChild("X");
  hidden.setActive(false);
  SceneObject& shown = a.createChild("X");
  EXPECT_EQ(engine.scenes().find("Music"), &kept);
  EXPECT_EQ(engine.scenes().findPath("A/X"), &shown);
  EXPECT_EQ(engine.scenes().countByName("X"), 2);
}

// Until the frame ends, the destroyed child stays reachable by handle and by name. Afterwards the
// handle yields null instead of a dangling pointer, and the parent has let go of the child.
TEST_F(SceneTree, DestroyTakesEffectAtEndOfFrame) {
  SceneObject& root = engine.scenes().createRoot("Root");
  SceneObject& child = root.createChild("Child");
  ObjectHandle h = child.handle();
  child.destroy();
  EXPECT_TRUE(h.alive());
  EXPECT_EQ(engine.scenes().find("Child"), &child);
  engine.runFrame(1.0 / 60);
  EXPECT_FALSE(h.alive());
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(engine.scenes().find("Child"), nullptr);
  EXPECT_EQ(root.childCount(), 0u);
}

TEST_F(SceneTree, LifeCycleRunsInOrderAndOnlyOnceShown) {
  auto tree = std::make_unique<SceneObject>("Obj");
  // Hidden before it joins the scene, so that attaching the behaviour and adding the root do not
  // wake it yet.
  tree->setActive(false);
  auto& r = static_cast<Recorder&>(*engine.registry().attach(*tree, "Recorder"));
  SceneObject& obj = engine.scenes().addRoot(std::move(tree));
  engine.runFrame(0.016);
  EXPECT_TRUE(g_events.empty()) << "nothing runs before the object is first shown";

  // Awake and enable run inside setActive itself, before another frame; start waits for the next
  // frame, where it precedes the first update.
  obj.setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.awake", "r.enable"}));
  engine.runFrame(0.016);
  engine.runFrame(0.016);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late", "r.update", "r.late"}));
  g_events.clear();
  obj.setActive(false);
  obj.setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.disable", "r.enable"})) << "awake and start run once";
  g_events.clear();
  // Disabling logs the one disable event. The frame that follows adds no update, and destroying an
  // already disabled behaviour logs destroy without a second disable.
  r.setEnabled(false);
  engine.runFrame(0.016);
  obj.destroy();
  engine.runFrame(0.016);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.disable", "r.destroy"}));
}

// The child is active itself, but what counts is whether its whole chain of parents is shown;
// showing the parent wakes the behaviour below it at once.
TEST_F(SceneTree, BehaviourUnderHiddenParentWaitsForTheParent) {
  SceneObject& parent = engine.scenes().createRoot("P");
  parent.setActive(false);
  SceneObject& child = parent.createChild("C");
  engine.registry().attach(child, "Recorder");
  EXPECT_TRUE(g_events.empty());
  parent.setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.awake", "r.enable"}));
}

TEST_F(SceneTree, TemplateCopySharesNoStateAndRemapsInnerHandles) {
  auto tmpl = std::make_unique<SceneObject>("Slot");
  SceneObject& inner = tmpl->createChild("btnItem");
  auto* rec = static_cast<Recorder*>(engine.registry().attach(*tmpl, "Recorder"));
  rec->label = "t";
  // Points from the template's root to its own child, an inner handle that copying has to
  // redirect.
  rec->partner = inner.handle();
  auto& button = inner.add<Button>();
  // The binding names its target by handle and the method by text, with 5 as the argument. Its
  // target is the template root, so the copied button must get a binding aimed at the copied root.
  button.addBinding({tmpl->handle(), "Recorder", "bump", Value(5)});
  // Moving the pointer hands over ownership but leaves the object where it is, which is why rec
  // can still be read below.
  const SceneObject& t = engine.scenes().addTemplate(std::move(tmpl));

  SceneObject& parent = engine.scenes().createRoot("Grid");
  SceneObject& copy = engine.instantiate(t, &parent);
  EXPECT_EQ(copy.name(), "Slot");
  auto* copyRec = copy.get<Recorder>();
  ASSERT_NE(copyRec, nullptr);
  EXPECT_EQ(copyRec->label, "t");
  EXPECT_EQ(copyRec->partner.get(), copy.findChild("btnItem")) << "handles into the template follow the copy";

  copy.findChild("btnItem")->get<Button>()->press();
  EXPECT_EQ(copyRec->counter, 5);
  EXPECT_EQ(rec->counter, 0) << "the binding acts on the copy, not the template";
  copyRec->label = "changed";
  EXPECT_EQ(rec->label, "t");
  // Both the template and the copy have a btnItem; the scene-wide find has to return the copy's.
  EXPECT_EQ(engine.scenes().find("btnItem"), copy.findChild("btnItem"));
  EXPECT_EQ(engine.scenes().countByName("Slot"), 1) << "templates are not part of the scene";
}

TEST_F(SceneTree, WorldPositionFollowsParentsAndSetParentKeepsIt) {
  SceneObject& a = engine.scenes().createRoot("A");
  a.setLocalPosition({100, 50, 0});
  a.setLocalScale({2, 2, 1});
  SceneObject& b = a.createChild("B");
  b.setLocalPosition({10, 10, -1});
  // The parent's scale applies to the local offset before its position is added: 100 + 2 * 10 =
  // 120, 50 + 2 * 10 = 70 and 0 + 1 * -1 = -1.
  EXPECT_EQ(b.worldPosition(), (Vec3{120, 70, -1}));
  SceneObject& c = engine.scenes().createRoot("C");
  b.setParent(c);
  EXPECT_EQ(b.worldPosition(), (Vec3{120, 70, -1}));
  // The old parent's scale moves into the child's local scale, so its size in the world is kept
  // along with its position.
  EXPECT_EQ(b.localScale(), (Vec3{2, 2, 1}));
  b.setWorldPosition({0, 0, 0});
  EXPECT_EQ(b.localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(SceneTree, MirrorQuaternionReadsAsAFlipInX) {
  EXPECT_TRUE(Quat::mirror().mirrorsX());
  EXPECT_FALSE(Quat::aboutZ(30).mirrorsX());
  EXPECT_NEAR(Quat::aboutZ(30).zDegrees(), 30, 1e-4);
  // The mirror acts as a half turn about the vertical axis: x changes sign and y stays, taking (3,
  // 4) to (-3, 4).
  const Affine2 m = Affine2::rotation(Quat::mirror());
  EXPECT_EQ(m.apply({3, 4}), (Vec2{-3, 4}));
}

TEST_F(SceneTree, RegistryReportsUnknownNamesAndBadArguments) {
  BehaviourRegistry& reg = engine.registry();
  // A binding is checked by names and argument type alone: no instance is passed and nothing is
  // called.
  EXPECT_EQ(reg.checkBinding("Recorder", "bump", Value(1)), "");
  EXPECT_EQ(reg.checkBinding("Nope", "bump", Value(1)), "unknown class Nope");
  EXPECT_EQ(reg.checkBinding("Recorder", "jump", Value()), "unknown method Recorder.jump");
  EXPECT_EQ(reg.checkBinding("Recorder", "bump", Value(std::string("x"))), "Recorder.bump takes int, not string");
  EXPECT_EQ(reg.create("Nope"), nullptr);

  SceneObject& o = engine.scenes().createRoot("O");
  auto* r = static_cast<Recorder*>(reg.attach(o, "Recorder"));
  // An unknown method makes invoke return false instead of throwing, and the object is left as it
  // was.
  EXPECT_FALSE(reg.invoke(*r, "jump", Value()));
  EXPECT_TRUE(reg.invoke(*r, "rename", Value(std::string("z"))));
  EXPECT_EQ(r->label, "z");
  EXPECT_EQ(reg.setField(*r, "label", Value(std::string("q"))), "");
  EXPECT_EQ(r->label, "q");
  EXPECT_NE(reg.setField(*r, "missing", Value(1)), "");

  // A binding whose target died is reported, not a crash.
  ClickBinding dead{ObjectHandle(), "Recorder", "bump", Value(1)};
  // A default handle refers to no object and stands in for a target that has died; the call
  // returns false.
  EXPECT_FALSE(dead.call(reg));
}

// A part that a behaviour carries, reached through a member function.
struct Tally {
  int total = 0;
  void add(int n) { total += n; }
};
class Carrier : public BehaviourOf<Carrier> {
 public:
  // Returns a reference, so a method reached through it changes the carried part; a copy would
  // lose the additions.
  Tally& tally() { return tally_; }
  Tally tally_;
};
// Has no members because only its type matters: it tries to claim a name that belongs to another
// class.
class Other : public BehaviourOf<Other> {};

TEST_F(SceneTree, ASecondRegistrationExtendsTheClassAndClashesAreProgrammerErrors) {
  BehaviourRegistry& reg = engine.registry();
  // The fixture has already registered Recorder, so this adds to that entry. One member function
  // may be registered under two names, and both calls below reach the same counter: 2 + 3 = 5.
  reg.add<Recorder>("Recorder").method("bumpAgain", &Recorder::bump).field("counter", &Recorder::counter);
  SceneObject& o = engine.scenes().createRoot("O");
  auto* r = static_cast<Recorder*>(reg.attach(o, "Recorder"));
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(reg.invoke(*r, "bump", Value(2)));  // the first module's method stays
  EXPECT_TRUE(reg.invoke(*r, "bumpAgain", Value(3)));
  EXPECT_EQ(r->counter, 5);
  EXPECT_EQ(reg.setField(*r, "label", Value(std::string("kept"))), "");

  // Extending works only with new names and the same C++ type. A repeated method, a repeated field
  // and another type under a taken name each throw.
  EXPECT_THROW(reg.add<Recorder>("Recorder").method("bump", &Recorder::bump), std::logic_error);
  EXPECT_THROW(reg.add<Recorder>("Recorder").field("label", &Recorder::label), std::logic_error);
  EXPECT_THROW(reg.add<Other>("Recorder"), std::logic_error);

  // The accessor leads from the behaviour to its part and the second member function is called on
  // that part; the argument type is still taken from the latter, as the message below shows.
  reg.add<Carrier>("Carrier").method("add", &Carrier::tally, &Tally::add);
  // The hook has run by the time attach returns, so the total starts at 10 and the later call
  // makes it 14.
  reg.add<Carrier>("Carrier").whenCreated([](Carrier& made) { made.tally().total = 10; });
  auto* c = static_cast<Carrier*>(reg.attach(o, "Carrier"));
  EXPECT_EQ(c->tally().total, 10);
  EXPECT_EQ(reg.checkBinding("Carrier", "add", Value(std::string("x"))), "Carrier.add takes int, not string");
  EXPECT_TRUE(reg.invoke(*c, "add", Value(4)));
  EXPECT_EQ(c->tally().total, 14);
}

}  // namespace
}  // namespace quilmera::platform

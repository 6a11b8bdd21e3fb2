// Physics contacts and point queries, animators, sound sources without a
// device, and camera conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/audio/audio.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/image.h"

namespace quilmera::platform {
namespace {

// Each test builds a small scene in an Engine of its own, adds the components it checks and steps
// time by hand with runFrame. In the physics and animator tests a further frame runs between a
// change, such as a new position or a trigger, and the check of its effect. ContactCounter is the
// physics tests' listener: it adds up the contacts that begin on its object and keeps the latest
// partner's name, which tells a repeated report from a single one.
class ContactCounter : public BehaviourOf<ContactCounter> {
 public:
  int contacts = 0;
  std::string lastOther;
  void onContactBegin(SceneObject& other) override {
    ++contacts;
    lastOther = other.name();
  }
};

TEST(Physics, BoxesReportContactsOnceAndAnswerPointQueries) {
  Engine engine;
  SceneObject& a = engine.scenes().createRoot("A");
  a.setSize({100, 100});
  a.add<BoxBody>();
  auto& counter = a.add<ContactCounter>();
  SceneObject& b = engine.scenes().createRoot("B");
  b.setSize({100, 100});
  // Boxes are centred on their objects, so A covers x from -50 to 50 and B from 450 to 550; the
  // point at 250 falls in the gap.
  b.setLocalPosition({500, 0, 0});
  b.add<BoxBody>();
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(counter.contacts, 0);
  EXPECT_EQ(engine.physics().objectAt({10, 10}), &a);
  EXPECT_EQ(engine.physics().objectAt({500, 40}), &b);
  EXPECT_EQ(engine.physics().objectAt({250, 0}), nullptr);

  // B now covers x from 10 to 110 and overlaps A by 40. The overlap lasts through the second
  // frame, so a count of 1 shows that a lasting contact is not reported again.
  b.setLocalPosition({60, 0, 0});
  engine.runFrame(1.0 / 60);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(counter.contacts, 1);
  EXPECT_EQ(counter.lastOther, "B");
  EXPECT_EQ(engine.physics().objectAt({80, 0}), &b) << "topmost in tree order";

  b.destroy();
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(engine.physics().objectAt({100, 0}), nullptr);
}

// Bodies whose objects stay put fall asleep (so a scene of many props costs
// the world nothing while nothing moves); contacts still begin when a body
// moves onto one asleep (again after leaving and coming back) and when a
// body is newly shown over one, and points still find the sleeping bodies.
TEST(Physics, BodiesAtRestSleepAndStillMeetWhatComesOntoThem) {
  Engine engine;
  std::vector<ContactCounter*> resting;
  for (int i = 0; i < 20; ++i) {
    SceneObject& o = engine.scenes().createRoot("R" + std::to_string(i));
    o.setSize({100, 100});
    // Steps of 200 between boxes 100 wide leave gaps of 100, so no body at rest touches its
    // neighbour and the counts start from 0.
    o.setLocalPosition({i * 200.0f, 0, 0});
    o.add<BoxBody>();
    resting.push_back(&o.add<ContactCounter>());
  }
  SceneObject& mover = engine.scenes().createRoot("Mover");
  mover.setSize({100, 100});
  mover.setLocalPosition({0, 1000, 0});
  mover.add<BoxBody>();
  for (int i = 0; i < 60; ++i) engine.runFrame(1.0 / 60);  // long enough for every body to sleep
  EXPECT_EQ(engine.physics().objectAt({1000, 10}), engine.scenes().find("R5"));

  mover.setLocalPosition({400, 30, 0});
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(resting[2]->contacts, 1);
  for (int i = 0; i < 60; ++i) engine.runFrame(1.0 / 60);
  // A frame with the mover away has to run between the two visits: going straight from 30 to -30
  // would be one unbroken overlap of R2, and no second contact would begin.
  mover.setLocalPosition({400, 1000, 0});
  engine.runFrame(1.0 / 60);
  mover.setLocalPosition({400, -30, 0});
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(resting[2]->contacts, 2);

  for (int i = 0; i < 60; ++i) engine.runFrame(1.0 / 60);
  SceneObject& shown = engine.scenes().createRoot("Shown");
  shown.setSize({100, 100});
  // Covers x from 770 to 870, which reaches R4 (750 to 850) but not R5 (950 to 1050).
  shown.setLocalPosition({820, 0, 0});
  shown.add<BoxBody>();
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(resting[4]->contacts, 1);
  EXPECT_EQ(resting[4]->lastOther, "Shown");
  for (int i : {0, 1, 3, 5, 19}) EXPECT_EQ(resting[i]->contacts, 0) << i;
}

TEST(Animator, TriggersMoveBetweenStatesAndMissingAnimationsAreHarmless) {
  Engine engine;
  SceneObject& o = engine.scenes().createRoot("Panel");
  o.add<Image>();
  Animator& an = o.add<Animator>();
  Animation grow{"grow", 1.0f, false, {}};
  Keyframe k0, k1;
  k0.time = 0;
  k0.scale = Vec3{0, 0, 1};
  k1.time = 1;
  k1.scale = Vec3{1, 1, 1};
  k1.colour = Colour{1, 0, 0, 1};
  grow.keys = {k0, k1};
  an.addAnimation(grow);
  an.addState({"idle", "", 0});
  an.addState({"open", "grow", 0});
  an.addState({"ghost", "no such animation", 0.5f});
  an.addTransition({"idle", "open", "abrir"});
  an.addTransition({"open", "ghost", "", "", true, true});
  an.setDefaultState("idle");
  engine.runFrame(0.1);
  EXPECT_EQ(an.currentState(), "idle");
  an.setTrigger("abrir");
  // A frame of no length takes the transition without using up any of the animation, so the next
  // 0.5 lands exactly halfway and the scale reads 0.5.
  engine.runFrame(0.0);
  EXPECT_EQ(an.currentState(), "open");
  engine.runFrame(0.5);
  EXPECT_NEAR(o.localScale().x, 0.5, 1e-4);
  engine.runFrame(0.5);
  // The frame before brought "grow" to its end at 1.0; this one runs past it, and the transition
  // without a trigger is taken. "ghost" finds no animation, so the red of the last key stays.
  engine.runFrame(0.1);
  EXPECT_EQ(an.currentState(), "ghost");
  EXPECT_EQ(o.get<Image>()->colour(), (Colour{1, 0, 0, 1}));
  an.play("no such state");
  engine.runFrame(0.1);
  EXPECT_EQ(an.currentState(), "ghost");
}

// Keys with a target move a descendant while the object's own keys fade it:
// an overlay's dimming fades in place as its card slides; a target that names
// nothing is skipped.
TEST(Animator, KeysWithATargetMoveThatDescendant) {
  Engine engine;
  SceneObject& overlay = engine.scenes().createRoot("Overlay");
  overlay.add<Image>();
  SceneObject& card = overlay.createChild("Card");
  Animator& an = overlay.add<Animator>();
  Animation close{"close", 1.0f, false, {}};
  Keyframe dim0, dim1, card0, card1, ghost;
  dim0.colour = Colour{0, 0, 0, 0.5f};
  dim1.time = 1, dim1.colour = Colour{0, 0, 0, 0};
  card0.target = card1.target = "Card";
  card0.position = Vec3{0, 0, 0};
  card1.time = 1, card1.position = Vec3{0, -1000, 0};
  ghost.target = "No/Such", ghost.position = Vec3{5, 5, 5};
  // Keys of the two targets are mixed in one list, yet each target runs between its own: dim0 to
  // dim1 and card0 to card1.
  close.keys = {dim0, card0, dim1, card1, ghost};
  an.addAnimation(close);
  an.addState({"close", "close", 0});
  an.setDefaultState("close");
  // Enters the default state at time 0, so that the 0.5 after it is the midpoint: y = -1000 × 0.5
  // = -500, alpha = 0.5 × 0.5 = 0.25.
  engine.runFrame(0.0);
  engine.runFrame(0.5);
  EXPECT_NEAR(card.localPosition().y, -500, 1e-3);
  EXPECT_EQ(overlay.localPosition(), (Vec3{0, 0, 0})) << "the overlay itself stays";
  EXPECT_NEAR(overlay.get<Image>()->colour().a, 0.25f, 1e-4);
}

TEST(Sound, HeadlessSourcePlaysForTheClipLength) {
  Engine engine;
  SceneObject& o = engine.scenes().createRoot("Music");
  SoundSource& s = o.add<SoundSource>();
  s.play();
  EXPECT_FALSE(s.isPlaying()) << "no clip, nothing plays";
  // 22050 samples at 44100 a second last 0.5 s: still playing after 20 frames (0.33 s), over after
  // 40 (0.67 s).
  s.setClip(AudioClip::fromSamples("beep", std::vector<short>(22050, 0), 44100, engine.audio()));
  s.play();
  EXPECT_TRUE(s.isPlaying());
  for (int i = 0; i < 20; ++i) engine.runFrame(1.0 / 60);
  EXPECT_TRUE(s.isPlaying());
  for (int i = 0; i < 20; ++i) engine.runFrame(1.0 / 60);
  EXPECT_FALSE(s.isPlaying());
  s.setLoop(true);
  s.play();
  s.setMute(true);
  // One second is twice the clip's length, so only the loop can keep it playing; muting does not
  // stop it.
  for (int i = 0; i < 60; ++i) engine.runFrame(1.0 / 60);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(AudioClip::load("/nonexistent.wav", engine.audio()), nullptr);
}

TEST(Camera, ScreenPointsMapThroughTheLetterboxedFit) {
  auto engine = Engine::headless(540, 1200);  // width-limited: scale 0.5, bars above and below
  EXPECT_FLOAT_EQ(engine->screen().scale(), 0.5f);
  EXPECT_EQ(engine->screenToScene({270, 600}), (Vec2{0, 0}));
  // The fit is centred, so scene (540, 960) lands at 270 + 540 × 0.5 = 540 across and 600 + 960 ×
  // 0.5 = 1080 up, which leaves a bar of 120 above it.
  EXPECT_EQ(engine->sceneToScreen({540, 960}), (Vec2{540, 1080}));
  SceneObject& cam = engine->scenes().createRoot("Main Camera");
  cam.add<Camera>();
  cam.setLocalPosition({100, 0, 0});
  // The screen's centre shows the point the camera stands on, so moving the camera by 100 moves
  // the answer by 100.
  EXPECT_EQ(engine->screenToScene({270, 600}), (Vec2{100, 0}));
}

}  // namespace
}  // namespace quilmera::platform

// Animator: named triggers, flags and states. States play animations given as
// data (keyframed scale, position, rotation about z and colour); transitions
// fire on triggers or flags. A key may move a descendant instead of the
// animator's own object (its target path), so one animation can fade an
// overlay's dimming while it slides the overlay's card. A missing state,
// animation or target is harmless.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

struct Keyframe {
  float time = 0;
  std::string target;  // path below the animator's object ("Card"); empty: the object itself
  std::optional<Vec3> scale;
  std::optional<Vec3> position;
  std::optional<float> rotationZ;  // degrees
  std::optional<Colour> colour;    // applied to the object's Image
};

struct Animation {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<Keyframe> keys;
  // The interpolated key of one target at time t (fields present in any of
  // that target's keys).
  Keyframe sample(float t, const std::string& target = {}) const;
  // The targets the keys name, each once, in the order they first appear.
  std::vector<std::string> targets() const;
};

struct AnimatorTransition {
  std::string from{};  // "" for any state
  std::string to{};
  std::string trigger{};  // fires on this trigger, or
  std::string flag{};     // when this flag equals flagValue
  bool flagValue = true;
  bool atEnd = false;  // or when `from` has played its length
};

struct AnimatorState {
  std::string name;
  std::string animation;  // name of an Animation, may be missing
  float length = 0;       // seconds; 0 takes the animation's length
};

class Animator : public ComponentOf<Animator> {
 public:
  void addAnimation(Animation a);
  void addState(AnimatorState s);
  void addTransition(AnimatorTransition t);
  void setDefaultState(std::string name);

  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setBool(const std::string& name, bool on);
  bool getBool(const std::string& name) const;
  // Jumps to a state at once (unknown names are ignored with a log line).
  void play(const std::string& state);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return time_; }
  // Length of the current state in seconds (0 when unknown).
  float currentLength() const;
  // Advances by dt and applies the current animation (the engine calls this).
  void advance(float dt);

 private:
  void enter(const std::string& state);
  void applyPose();
  std::map<std::string, Animation> animations_;
  std::map<std::string, AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<std::string, bool> flags_;
  std::vector<std::string> triggers_;
  std::string defaultState_;
  std::string state_;
  float time_ = 0;
  bool entered_ = false;
};

}  // namespace quilmera::platform

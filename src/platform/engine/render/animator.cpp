// Animator state machine and keyframe sampling.
#include "platform/engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"
#include "platform/system/log.h"

namespace quilmera::platform {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
Colour lerp(Colour a, Colour b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Interpolates one optional track at t among the keys that carry it.
template <class T, class Get>
std::optional<T> track(const std::vector<Keyframe>& keys, const std::string& target, float t, Get get) {
  // A target's keys must run in ascending time: the scan keeps the last key at or before t and the
  // first one after it, without sorting. Two keys at the same time make a jump, since the later in
  // the list wins from that moment on.
  const Keyframe* before = nullptr;
  const Keyframe* after = nullptr;
  for (const Keyframe& k : keys) {
    // Keys lacking this field are passed over, so a position-only key between two scale keys does
    // not break up the scale's interpolation.
    if (k.target != target || !get(k)) continue;
    if (k.time <= t) before = &k;
    else if (!after) after = &k;
  }
  if (!before && !after) return std::nullopt;
  if (!before) return *get(*after);
  if (!after || after->time <= before->time) return *get(*before);
  // Keys at 1 s and 3 s with values 10 and 20 give u = 0.25 at t = 1.5, hence 12.5.
  const float u = (t - before->time) / (after->time - before->time);
  return lerp(*get(*before), *get(*after), u);
}
}  // namespace

Keyframe Animation::sample(float t, const std::string& target) const {
  Keyframe k;
  k.time = t;
  k.target = target;
  k.scale = track<Vec3>(keys, target, t, [](const Keyframe& f) { return f.scale; });
  k.position = track<Vec3>(keys, target, t, [](const Keyframe& f) { return f.position; });
  k.rotationZ = track<float>(keys, target, t, [](const Keyframe& f) { return f.rotationZ; });
  k.colour = track<Colour>(keys, target, t, [](const Keyframe& f) { return f.colour; });
  return k;
}

std::vector<std::string> Animation::targets() const {
  std::vector<std::string> out;
  for (const Keyframe& k : keys)
    if (std::find(out.begin(), out.end(), k.target) == out.end()) out.push_back(k.target);
  return out;
}

void Animator::addAnimation(Animation a) {
  std::string name = a.name;
  animations_[name] = std::move(a);
}
void Animator::addState(AnimatorState s) {
  std::string name = s.name;
  states_[name] = std::move(s);
}
void Animator::addTransition(AnimatorTransition t) { transitions_.push_back(std::move(t)); }
void Animator::setDefaultState(std::string name) { defaultState_ = std::move(name); }

void Animator::setTrigger(const std::string& name) {
  // A trigger is pending or not, never counted: set twice before it is used, it still fires one
  // transition.
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}
void Animator::resetTrigger(const std::string& name) { std::erase(triggers_, name); }
void Animator::setBool(const std::string& name, bool on) { flags_[name] = on; }
bool Animator::getBool(const std::string& name) const {
  auto it = flags_.find(name);
  // An unset flag reads as false, so a transition waiting for flagValue false can fire before
  // setBool is ever called for it.
  return it != flags_.end() && it->second;
}

void Animator::play(const std::string& state) {
  if (!states_.count(state)) {
    log("Animator: no state " + state);
    return;
  }
  enter(state);
}

float Animator::currentLength() const {
  auto it = states_.find(state_);
  if (it == states_.end()) return 0;
  if (it->second.length > 0) return it->second.length;
  auto a = animations_.find(it->second.animation);
  return a == animations_.end() ? 0 : a->second.length;
}

// Callers check first that the state exists. Re-entering the current state restarts its clock, and
// the pose is applied at once, so play takes effect without waiting for advance.
void Animator::enter(const std::string& state) {
  state_ = state;
  time_ = 0;
  applyPose();
}

void Animator::advance(float dt) {
  if (!entered_) {
    entered_ = true;
    if (!defaultState_.empty() && states_.count(defaultState_)) enter(defaultState_);
  }
  time_ += dt;
  // At most one transition a frame, first match in the order given.
  for (const AnimatorTransition& t : transitions_) {
    if (!t.from.empty() && t.from != state_) continue;
    bool fire = false;
    if (!t.trigger.empty()) {
      auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
      if (it != triggers_.end()) {
        // A trigger is used up by the first transition that matches it; until one does, it stays
        // pending across frames and states.
        triggers_.erase(it);
        fire = true;
      }
    } else if (!t.flag.empty()) {
      // Without the check on the target, an any-state transition whose flag stays set would
      // re-enter its own state every frame and keep resetting time_.
      fire = getBool(t.flag) == t.flagValue && t.to != state_;
    } else if (t.atEnd) {
      fire = time_ >= currentLength();
    }
    if (fire) {
      if (states_.count(t.to)) enter(t.to);
      // The search ends even when the target state is unknown; the current state then plays on.
      break;
    }
  }
  applyPose();
}

void Animator::applyPose() {
  auto st = states_.find(state_);
  if (st == states_.end()) return;
  auto an = animations_.find(st->second.animation);
  if (an == animations_.end()) return;  // a missing animation leaves the object as it is
  const Animation& a = an->second;
  float t = time_;
  // With length 2 and time_ 5, a looping animation samples at 1 and a plain one stays at 2, its
  // final pose. A length of 0 leaves the time as it is.
  if (a.length > 0) t = a.loop ? std::fmod(time_, a.length) : std::min(time_, a.length);
  for (const std::string& target : a.targets()) {
    SceneObject* o = target.empty() ? &object() : object().findByPath(target);
    if (!o) continue;
    const Keyframe k = a.sample(t, target);
    if (k.scale) o->setLocalScale(*k.scale);
    if (k.position) o->setLocalPosition(*k.position);
    if (k.rotationZ) o->setLocalRotation(Quat::aboutZ(*k.rotationZ));
    if (k.colour)
      if (Image* img = o->get<Image>()) img->setColour(*k.colour);
  }
}

}  // namespace quilmera::platform

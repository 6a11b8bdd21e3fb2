// The engine's presses and typing: touches routed to the controls under
// them (a drag over a button in a scroll view becomes a scroll), the wheel
// to the scroll view under the pointer, typed text and editing keys to the
// focused text input; and the hit test that finds the control at a pixel
// (the graphics that take touches gathered once, then searched).
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"
#include "platform/engine/ui/ui_control.h"

namespace quilmera::platform {

namespace {

// A touch that travels this far (reference units) over a control inside a
// scroll view becomes a scroll instead of a press.
constexpr float kDragToScroll = 24;

UiControl* controlOf(const SceneObject& o) {
  for (UiControl* c : o.getAll<UiControl>())
    if (c->interactable()) return c;
  return nullptr;
}

ScrollView* scrollViewAbove(SceneObject* o) {
  for (SceneObject* p = o ? o->parent() : nullptr; p; p = p->parent())
    if (auto* s = p->get<ScrollView>()) return s;
  return nullptr;
}

// Gathers the shown graphics that take touches, in drawing order.
struct HitGather {
  std::vector<Engine::HitTarget>& out;
  void visit(SceneObject& o, const Affine2& parent, RectF clip) {
    if (!o.activeSelf()) return;
    const Affine2 m = parent * o.localToParent();
    const RectF r = o.localRect();
    const bool hasGraphic = (o.get<Image>() && o.get<Image>()->raycastTarget()) || o.get<UiControl>();
    if (hasGraphic && !clip.empty()) out.push_back({&o, m.inverse(), r, clip});
    if (o.get<ScrollView>()) clip = clip.intersect(m.bounds(r));
    for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), m, clip);
  }
};

}  // namespace

void Engine::handleInput() {
  // A control hidden since the last frame (its panel closed) lets the keyboard go.
  if (focused_.get() && !keyboardFocus()) focusHidden();
  for (const Input::Event& e : input_.beginFrame()) {
    switch (e.kind) {
      case Input::Event::Down: pressBegan(e.id, e.pos); break;
      case Input::Event::Move: pressMoved(e.id, e.pos); break;
      case Input::Event::Up: pressEnded(e.id, e.pos); break;
      case Input::Event::Cancel: pressesCancelled(); break;
      case Input::Event::Wheel: wheelTurned(e.pos, e.steps); break;
      case Input::Event::Text:
      case Input::Event::Backspace:
      case Input::Event::Preedit:
      case Input::Event::Key: typedIntoFocus(e); break;
    }
  }
}

Engine::PressList::iterator Engine::pressOf(int touch) {
  return std::find_if(presses_.begin(), presses_.end(), [&](const auto& p) { return p.first == touch; });
}

void Engine::pressBegan(int touch, Vec2 screen) {
  const Vec2 scene = screenToScene(screen);
  SceneObject* hit = controlAt(screen);
  if (focused_.get() && hit != focused_.get()) setFocusedInput(nullptr);
  // A touch puts the keyboard's ring away until the keyboard moves it again.
  if (focusRing_) {
    focusRing_ = false;
    touchVisuals();
  }
  if (!hit) return;
  if (!hit->get<ScrollView>()) setCurrentSelection(hit);
  if (auto press = pressOf(touch); press != presses_.end()) presses_.erase(press);
  presses_.push_back({touch, Press{ObjectHandle(hit), scene}});
  if (UiControl* c = controlOf(*hit)) c->pointerDown(scene);
}

void Engine::pressMoved(int touch, Vec2 screen) {
  auto press = pressOf(touch);
  if (press == presses_.end()) return;
  SceneObject* o = press->second.control.get();
  if (!o) return;
  const Vec2 scene = screenToScene(screen);
  UiControl* c = controlOf(*o);
  const Vec2 d = scene - press->second.startScene;
  ScrollView* sv = scrollViewAbove(o);
  // A button or a toggle (a lock on a scrolled tab) hands a drag to the view.
  const bool tapped = dynamic_cast<Button*>(c) != nullptr || dynamic_cast<Toggle*>(c) != nullptr;
  if (sv && tapped && std::hypot(d.x, d.y) > kDragToScroll) {
    // The touch became a scroll of the enclosing view.
    if (auto* b = dynamic_cast<Button*>(c)) b->setHeld(false);
    press->second.control = ObjectHandle(&sv->object());
    sv->pointerDown(press->second.startScene);
    sv->pointerDrag(scene);
  } else if (c) {
    c->pointerDrag(scene);
  }
}

void Engine::pressEnded(int touch, Vec2 screen) {
  const Vec2 scene = screenToScene(screen);
  auto press = pressOf(touch);
  if (press == presses_.end()) return;
  SceneObject* o = press->second.control.get();
  presses_.erase(press);
  if (o)
    if (auto* b = o->get<Button>()) b->setHeld(false);
  if (!o || !o->activeInHierarchy()) return;
  const bool inside = controlAt(screen) == o;
  if (UiControl* c = controlOf(*o)) c->pointerUp(scene, inside);
}

void Engine::pressesCancelled() {
  for (auto& [id, p] : presses_)
    if (SceneObject* o = p.control.get())
      if (auto* b = o->get<Button>()) b->setHeld(false);
  presses_.clear();
}

void Engine::wheelTurned(Vec2 screen, float steps) {
  SceneObject* hit = controlAt(screen);
  ScrollView* sv = hit ? hit->get<ScrollView>() : nullptr;
  if (!sv) sv = scrollViewAbove(hit);
  if (sv) sv->wheel(steps);
}

void Engine::typedIntoFocus(const Input::Event& e) {
  SceneObject* f = focusedInput();
  TextInput* t = f ? f->get<TextInput>() : nullptr;
  if (e.kind == Input::Event::Key) {
    if (!t || !t->editingKey(e.chord, clipboard_)) keyNotTyped(e.chord);
    return;
  }
  if (!t) return;
  if (e.kind == Input::Event::Text) t->typeText(e.text);
  else if (e.kind == Input::Event::Backspace) t->backspace();
  else t->setPreedit(e.text);
}

SceneObject* Engine::controlAt(Vec2 screen) {
  layoutPass();
  return controlOver(hitTargets(), screen);
}

std::vector<Engine::HitTarget> Engine::hitTargets() {
  const ScreenFit& fit = renderer_->fit();
  std::vector<HitTarget> targets;
  HitGather gather{targets};
  const RectF all{0, 0, static_cast<float>(fit.width), static_cast<float>(fit.height)};
  const Affine2 v = view();
  for (SceneObject* r : drawRoots()) gather.visit(*r, v, all);
  return targets;
}

SceneObject* Engine::controlOver(const std::vector<HitTarget>& targets, Vec2 screen) {
  // The topmost graphic takes the touch; the control is it or its nearest ancestor with one.
  SceneObject* top = nullptr;
  for (const HitTarget& t : targets)
    if (t.clip.contains(screen) && t.rect.contains(t.fromScreen.apply(screen))) top = t.object;
  for (SceneObject* o = top; o; o = o->parent())
    if (controlOf(*o)) return o;
  return nullptr;
}

SceneObject* Engine::keyboardFocus() const {
  SceneObject* f = focused_.get();
  return f && f->activeInHierarchy() ? f : nullptr;
}

SceneObject* Engine::focusedInput() const {
  SceneObject* f = keyboardFocus();
  return f && f->get<TextInput>() ? f : nullptr;
}

void Engine::setFocusedInput(SceneObject* object) {
  if (SceneObject* old = focused_.get())
    if (auto* t = old->get<TextInput>()) t->setFocused(false);
  if (focusRing_ || focused_.get() != object) touchVisuals();
  focusRing_ = false;
  focused_ = ObjectHandle(object);
  TextInput* t = object ? object->get<TextInput>() : nullptr;
  if (t) t->setFocused(true);
  if (window_) {
    if (t) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}

}  // namespace quilmera::platform

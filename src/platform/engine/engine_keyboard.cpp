// The engine's keyboard: the focus moved by Tab, Shift+Tab and the arrows
// over the controls a touch could reach, with its ring; Enter and Space
// pressing the focused control; buttons that answer a key (Escape on a
// close button, Ctrl+S on a save button); and the input method's candidate
// window kept at the focused field's caret.
#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"

namespace quilmera::platform {

namespace {

// Controls the keyboard can work: a scroll view or a colour field is
// worked by dragging.
bool keyboardControl(const SceneObject& o) {
  const UiControl* c = o.get<Button>();
  if (!c) c = o.get<Toggle>();
  if (!c) c = o.get<TextInput>();
  if (!c) c = o.get<Slider>();
  return c && c->interactable();
}

template <class Fn>
void forEachShown(SceneObject& o, const Fn& fn) {
  if (!o.activeSelf()) return;
  fn(o);
  for (std::size_t i = 0; i < o.childCount(); ++i) forEachShown(*o.child(i), fn);
}

ScrollView* enclosingScroll(const SceneObject& o) {
  for (SceneObject* p = o.parent(); p; p = p->parent())
    if (auto* s = p->get<ScrollView>()) return s;
  return nullptr;
}

bool within(const SceneObject* o, const SceneObject& ancestor) {
  for (; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

Affine2 screenTransform(const Affine2& view, const SceneObject& o) { return view * o.worldTransform(); }

// A slider's own arrows move its value by a twentieth.
bool slid(Slider* slider, const KeyChord& k) {
  if (!slider || !slider->interactable() || k.ctrl || k.alt || k.shift) return false;
  const bool vertical = slider->vertical();
  const float by = k.key == (vertical ? "up" : "right") ? 0.05f : k.key == (vertical ? "down" : "left") ? -0.05f : 0;
  if (by == 0) return false;
  slider->setValue(slider->value() + by);
  return true;
}

std::optional<FocusStep> stepOf(const KeyChord& k) {
  if (k.ctrl || k.alt) return std::nullopt;
  if (k.key == "tab") return k.shift ? FocusStep::Previous : FocusStep::Next;
  if (k.shift) return std::nullopt;
  if (k.key == "left") return FocusStep::Left;
  if (k.key == "right") return FocusStep::Right;
  if (k.key == "up") return FocusStep::Up;
  if (k.key == "down") return FocusStep::Down;
  return std::nullopt;
}

}  // namespace

void Engine::keyNotTyped(const KeyChord& key) {
  forgetKeyScan();
  if (SceneObject* f = keyboardFocus(); f && slid(f->get<Slider>(), key)) return;
  if (std::optional<FocusStep> step = stepOf(key)) {
    moveFocus(*step);
    return;
  }
  const bool plain = !key.ctrl && !key.alt && !key.shift;
  // Space types a blank into a field; Enter there goes on to a button answering it.
  if (plain && (key.key == "return" || (key.key == "space" && !focusedInput())) && pressFocused()) return;
  if (pressButtonAnswering(key)) return;
  // Escape with no panel to close leaves the field being typed in.
  if (plain && key.key == "escape" && focusedInput()) setFocusedInput(nullptr);
}

void Engine::forgetKeyScan() {
  openViews_.clear();
  keyTargets_.reset();
}

SceneObject* Engine::hitControl(Vec2 screen) {
  if (!keyTargets_) {
    layoutPass();
    keyTargets_ = hitTargets();
  }
  return controlOver(*keyTargets_, screen);
}

// The part of a scroll view that shows and takes touches: from its middle
// out along each axis as far as a touch still reaches the view (a panel
// laid over its edge, such as the colour rows over the options, covers the
// rest), found by halving. Empty when its middle is covered (by a dialog's
// shade, say).
RectF Engine::openView(const SceneObject& view) {
  for (const auto& [seen, open] : openViews_)
    if (seen == &view) return open;
  const ScreenFit& fit = renderer_->fit();
  const RectF rect = screenTransform(this->view(), view)
                         .bounds(view.localRect())
                         .intersect({0, 0, static_cast<float>(fit.width), static_cast<float>(fit.height)});
  RectF open{};
  const Vec2 middle{rect.x + rect.w / 2, rect.y + rect.h / 2};
  if (!rect.empty() && within(hitControl(middle), view)) {
    // How far from the middle (in 1/64 of the half-extent) a touch still reaches the view.
    constexpr int kSteps = 64;
    auto reach = [&](Vec2 step) {
      int in = 0, out = kSteps + 1;
      while (out - in > 1) {
        const int m = (in + out) / 2;
        if (within(hitControl({middle.x + step.x * m, middle.y + step.y * m}), view)) in = m;
        else out = m;
      }
      return static_cast<float>(in);
    };
    const float sx = rect.w / 2 / kSteps, sy = rect.h / 2 / kSteps;
    const float left = reach({-sx, 0}) * sx, right = reach({sx, 0}) * sx;
    const float down = reach({0, -sy}) * sy, up = reach({0, sy}) * sy;
    open = {middle.x - left, middle.y - down, left + right, down + up};
  }
  openViews_.push_back({&view, open});
  return open;
}

bool Engine::reachable(SceneObject& control) {
  // In a scroll view, what the view shows can be scrolled to: the control
  // counts when the view is reachable.
  if (ScrollView* scroll = enclosingScroll(control)) return !openView(scroll->object()).empty();
  const RectF r = screenTransform(view(), control).bounds(control.localRect());
  return hitControl({r.x + r.w / 2, r.y + r.h / 2}) == &control;
}

// Where a control shows on the screen: the part of it its scroll view shows
// open, or all of it when it is scrolled out (or covered).
RectF Engine::shownRect(const SceneObject& control) {
  const RectF whole = screenTransform(view(), control).bounds(control.localRect());
  const ScrollView* scroll = enclosingScroll(control);
  if (!scroll) return whole;
  const RectF part = whole.intersect(openView(scroll->object()));
  return part.empty() ? whole : part;
}

std::vector<SceneObject*> Engine::focusableControls() {
  layoutPass();
  std::vector<SceneObject*> out;
  for (SceneObject* r : drawRoots())
    forEachShown(*r, [&](SceneObject& o) {
      if (keyboardControl(o)) out.push_back(&o);
    });
  // A shade over the whole screen that closes its panel when tapped is no
  // stop for Tab: Escape does what it does.
  const ScreenFit& fit = renderer_->fit();
  const Affine2 v = view();
  auto backdrop = [&](const SceneObject& o) {
    const RectF r = screenTransform(v, o).bounds(o.localRect());
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(fit.width) &&
           r.y + r.h >= static_cast<float>(fit.height);
  };
  std::erase_if(out, [&](SceneObject* o) { return backdrop(*o) || !reachable(*o); });
  return out;
}

bool Engine::moveFocus(FocusStep step) {
  std::vector<SceneObject*> controls = focusableControls();
  // From the focus, else from the control last pressed.
  SceneObject* from = keyboardFocus();
  if (!from) from = currentSelection();
  const bool arrow = step != FocusStep::Next && step != FocusStep::Previous;
  const ScrollView* own = arrow && from ? enclosingScroll(*from) : nullptr;
  if (arrow) {
    // The arrows go to what shows, and along the list or grid they are in:
    // a control scrolled out of another view is not "that way" on the screen.
    std::erase_if(controls, [&](SceneObject* o) {
      const ScrollView* scroll = enclosingScroll(*o);
      if (!scroll || scroll == own) return false;
      return shownRect(*o).intersect(openView(scroll->object())).empty();
    });
  }
  // The step among `among` (indices into controls), from `from` when it is one of them.
  auto stepAmong = [&](const std::vector<std::size_t>& among) -> std::optional<std::size_t> {
    std::optional<std::size_t> current;
    std::vector<RectF> rects;
    rects.reserve(among.size());
    for (std::size_t i : among) {
      if (controls[i] == from) current = rects.size();
      rects.push_back(shownRect(*controls[i]));
    }
    const std::optional<std::size_t> at = stepFocus(rects, current, step);
    return at ? std::optional(among[*at]) : std::nullopt;
  };
  std::vector<std::size_t> all(controls.size()), sameView;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    all[i] = i;
    if (own && enclosingScroll(*controls[i]) == own) sameView.push_back(i);
  }
  // Within a list or grid the arrows go on through it, scrolling, before they leave it.
  std::optional<std::size_t> next = own ? stepAmong(sameView) : std::nullopt;
  if (!next) next = stepAmong(all);
  if (!next) return false;
  SceneObject& to = *controls[*next];
  if (SceneObject* old = keyboardFocus(); old && old != &to) {
    constexpr std::size_t kRemembered = 16;
    focusHistory_.push_back(ObjectHandle(old));
    if (focusHistory_.size() > kRemembered) focusHistory_.erase(focusHistory_.begin());
  }
  setFocusedInput(&to);
  focusRing_ = true;
  scrollIntoView(to);
  touchVisuals();
  return true;
}

void Engine::focusHidden() {
  forgetKeyScan();
  const bool ring = focusRing_;
  setFocusedInput(nullptr);
  if (!ring) return;
  while (!focusHistory_.empty()) {
    SceneObject* back = focusHistory_.back().get();
    focusHistory_.pop_back();
    if (!back || !back->activeInHierarchy()) continue;
    layoutPass();
    if (!reachable(*back)) continue;
    setFocusedInput(back);
    focusRing_ = true;
    return;
  }
}

void Engine::scrollIntoView(SceneObject& control) {
  ScrollView* scroll = enclosingScroll(control);
  if (!scroll) return;
  const SceneObject& so = scroll->object();
  const RectF open = openView(so);
  if (open.empty()) return;
  // Room for the ring beside the control, where the view has it.
  const RectF inner = (so.worldTransform().inverse() * view().inverse()).bounds(open);
  const float margin = std::min({24.0f, inner.w / 4, inner.h / 4});
  const RectF view{inner.x + margin, inner.y + margin, inner.w - 2 * margin, inner.h - 2 * margin};
  const RectF r = (so.worldTransform().inverse() * control.worldTransform()).bounds(control.localRect());
  Vec2 by{};
  if (scroll->horizontal()) {
    if (r.x < view.x) by.x = r.x - view.x;
    else if (r.x + r.w > view.x + view.w) by.x = std::min(r.x - view.x, r.x + r.w - view.x - view.w);
  }
  if (scroll->vertical()) {
    // A larger offset moves the content up.
    if (r.y < view.y) by.y = view.y - r.y;
    else if (r.y + r.h > view.y + view.h) by.y = -std::min(view.y + view.h - r.y, r.y + r.h - view.y - view.h);
  }
  if (by.x != 0 || by.y != 0) scroll->setOffset(scroll->offset() + by);
}

bool Engine::pressFocused() {
  SceneObject* f = keyboardFocus();
  if (!f) return false;
  if (auto* b = f->get<Button>()) {
    b->press();
    return true;
  }
  if (auto* t = f->get<Toggle>()) {
    if (t->interactable()) t->setOn(!t->isOn());
    return true;
  }
  return false;
}

bool Engine::pressButtonAnswering(const KeyChord& key) {
  layoutPass();
  std::vector<Button*> answering;
  for (SceneObject* r : drawRoots())
    forEachShown(*r, [&](SceneObject& o) {
      if (auto* b = o.get<Button>(); b && b->interactable() && b->key() == key) answering.push_back(b);
    });
  // The topmost that a touch could reach: the last drawn.
  for (auto it = answering.rbegin(); it != answering.rend(); ++it)
    if (reachable((*it)->object())) {
      (*it)->press();
      return true;
    }
  return false;
}

void Engine::followCaret() {
  std::optional<RectF> rect;
  if (focusedInput())
    if (std::optional<PixelBox> caret = renderer_->caretBox())
      rect = RectF{static_cast<float>(caret->x0), static_cast<float>(caret->y0),
                   static_cast<float>(caret->x1 - caret->x0), static_cast<float>(caret->y1 - caret->y0)};
  if (rect == textInputRect_) return;
  textInputRect_ = rect;
  if (!window_ || !rect) return;
  // The frame's pixels are the window's drawable pixels; SDL wants window points.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const ScreenFit& fit = renderer_->fit();
  const float sx = ww > 0 ? static_cast<float>(ww) / fit.width : 1,
              sy = wh > 0 ? static_cast<float>(wh) / fit.height : 1;
  SDL_Rect r{static_cast<int>(rect->x * sx), static_cast<int>(rect->y * sy),
             std::max(1, static_cast<int>(rect->w * sx)), std::max(1, static_cast<int>(rect->h * sy))};
  SDL_SetTextInputRect(&r);
}

}  // namespace quilmera::platform

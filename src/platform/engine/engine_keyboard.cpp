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
  if (SceneObject* f = keyboardFocus(); f && slid(f->get<Slider>(), key)) return;
  if (std::optional<FocusStep> step = stepOf(key)) {
    moveFocus(*step);
    return;
  }
  const bool plain = !key.ctrl && !key.alt && !key.shift;
  // Space types a blank into a field; Enter there goes on to a button answering it.
  if (plain && (key.key == "return" || (key.key == "space" && !focusedInput())) && pressFocused()) return;
  pressButtonAnswering(key);
}

bool Engine::reachable(SceneObject& control) {
  const Affine2 v = view();
  const RectF whole = screenTransform(v, control).bounds(control.localRect());
  Vec2 at{whole.x + whole.w / 2, whole.y + whole.h / 2};
  // A control scrolled out of its view counts where the view shows.
  ScrollView* scroll = enclosingScroll(control);
  if (scroll) {
    const SceneObject& so = scroll->object();
    const RectF shown = screenTransform(v, so).bounds(so.localRect());
    const RectF part = whole.intersect(shown);
    if (!part.empty()) at = {part.x + part.w / 2, part.y + part.h / 2};
    else if (!shown.empty())
      at = {std::clamp(at.x, shown.x, shown.x + shown.w - 1), std::clamp(at.y, shown.y, shown.y + shown.h - 1)};
  }
  const SceneObject* hit = hitControl(at);
  if (hit == &control) return true;
  return scroll && within(hit, scroll->object());
}

std::vector<SceneObject*> Engine::focusableControls() {
  layoutPass();
  std::vector<SceneObject*> out;
  for (SceneObject* r : drawRoots())
    forEachShown(*r, [&](SceneObject& o) {
      if (keyboardControl(o)) out.push_back(&o);
    });
  std::erase_if(out, [this](SceneObject* o) { return !reachable(*o); });
  return out;
}

bool Engine::moveFocus(FocusStep step) {
  std::vector<SceneObject*> controls = focusableControls();
  // From the focus, else from the control last pressed.
  SceneObject* from = keyboardFocus();
  if (!from) from = currentSelection();
  const Affine2 v = view();
  const bool arrow = step != FocusStep::Next && step != FocusStep::Previous;
  if (arrow) {
    // The arrows go to what shows, and along the list or grid they are in:
    // a control scrolled out of another view is not "that way" on the screen.
    const ScrollView* own = from ? enclosingScroll(*from) : nullptr;
    std::erase_if(controls, [&](SceneObject* o) {
      const ScrollView* scroll = enclosingScroll(*o);
      if (!scroll || scroll == own) return false;
      const SceneObject& so = scroll->object();
      return screenTransform(v, *o)
          .bounds(o->localRect())
          .intersect(screenTransform(v, so).bounds(so.localRect()))
          .empty();
    });
  }
  if (controls.empty()) return false;
  std::optional<std::size_t> current;
  if (auto it = std::find(controls.begin(), controls.end(), from); it != controls.end())
    current = static_cast<std::size_t>(it - controls.begin());
  std::vector<RectF> rects;
  rects.reserve(controls.size());
  for (SceneObject* o : controls) rects.push_back(screenTransform(v, *o).bounds(o->localRect()));
  const std::optional<std::size_t> next = stepFocus(rects, current, step);
  if (!next) return false;
  SceneObject& to = *controls[*next];
  setFocusedInput(&to);
  focusRing_ = true;
  scrollIntoView(to);
  touchVisuals();
  return true;
}

void Engine::scrollIntoView(SceneObject& control) {
  ScrollView* scroll = enclosingScroll(control);
  if (!scroll) return;
  const SceneObject& so = scroll->object();
  // Room for the ring beside the control, where the view has it.
  const RectF inner = so.localRect();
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

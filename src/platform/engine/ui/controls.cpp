// Buttons, toggles and sliders: handler lists and pointer reactions.
#include <algorithm>

#include "platform/engine/core/engine.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"

namespace quilmera::platform {

HandlerId Button::addHandler(Handler fn) {
  // Ids count up and are not reset by clearHandlers, so an old id cannot remove a handler added
  // later.
  handlers_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

HandlerId Button::addBinding(ClickBinding binding) {
  handlers_.push_back({nextId_, std::move(binding)});
  return nextId_++;
}

bool Button::removeHandler(HandlerId id) {
  return std::erase_if(handlers_, [&](const Entry& e) { return e.id == id; }) > 0;
}

void Button::clearHandlers() { handlers_.clear(); }

// The pointers lead into handlers_, so adding or removing a handler can leave them dangling; use
// them before the list changes.
std::vector<const ClickBinding*> Button::bindings() const {
  std::vector<const ClickBinding*> out;
  for (const Entry& e : handlers_)
    if (auto* b = std::get_if<ClickBinding>(&e.what)) out.push_back(b);
  return out;
}

void Button::press() {
  if (!interactable() || !object().activeInHierarchy()) return;
  Engine* e = engine();
  e->setCurrentSelection(&object());
  // A snapshot: handlers may clear or replace the list while it runs.
  const std::vector<Entry> run = handlers_;
  // A failing handler ends the press: the handlers after it do not run.
  e->failures().guard("pressing", object().name(), [&] {
    for (const Entry& h : run) {
      if (auto* fn = std::get_if<Handler>(&h.what)) {
        // Calling an empty std::function would throw and end the press for the handlers after it,
        // so it is skipped.
        if (*fn) (*fn)();
      } else {
        std::get<ClickBinding>(h.what).call(e->registry());
      }
    }
  });
}

void Button::setHeld(bool on) {
  if (held_ == on) return;
  held_ = on;
  touchVisuals();
}

void Button::pointerUp(Vec2, bool inside) {
  // The hold ends before press, so handlers find held() false, and a release outside still drops
  // the pressed look.
  setHeld(false);
  if (inside) press();
}

void Button::remapHandles(const HandleRemap& remap) {
  for (Entry& e : handlers_)
    if (auto* b = std::get_if<ClickBinding>(&e.what)) b->target = remap.map(b->target);
}

void Toggle::setOn(bool on, bool notify) {
  // Setting the same state again runs no handler, so two toggles that mirror each other from their
  // handlers come to rest.
  if (on_ == on) return;
  on_ = on;
  if (SceneObject* m = checkMark_.get()) m->setActive(on);
  touchVisuals();
  if (!notify) return;
  const auto run = handlers_;
  engine()->failures().guard("switching", object().name(), [&] {
    for (const auto& h : run) h(on);
  });
}

void Toggle::setCheckMark(const ObjectHandle& mark) {
  checkMark_ = mark;
  if (SceneObject* m = checkMark_.get()) m->setActive(on_);
}

void Toggle::pointerUp(Vec2, bool inside) {
  if (inside && interactable()) setOn(!on_);
}

void Toggle::remapHandles(const HandleRemap& remap) { checkMark_ = remap.map(checkMark_); }

void Slider::setValue(float v, bool notify) {
  // Clamped before the comparison, so dragging on past the end, say to 1.3 while at 1, changes
  // nothing and calls no handler.
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  // The handle moves along one axis only: with r.x = -100 and r.w = 200, v = 0.25 gives p.x = -50.
  if (SceneObject* h = handle_.get()) {
    const RectF r = object().localRect();
    Vec3 p = h->localPosition();
    if (vertical_) p.y = r.y + r.h * v;
    else p.x = r.x + r.w * v;
    h->setLocalPosition(p);
  }
  if (!notify) return;
  const auto run = handlers_;
  engine()->failures().guard("sliding", object().name(), [&] {
    for (const auto& fn : run) fn(v);
  });
}

void Slider::setFromPoint(Vec2 p) {
  if (!interactable()) return;
  const Vec2 local = object().worldTransform().inverse().apply(p);
  const RectF r = object().localRect();
  // A rect without extent on the axis gives 0 instead of a division by zero. With r.x = -100 and
  // r.w = 200, local.x = 50 gives 0.75.
  setValue(vertical_ ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0));
}

void Slider::pointerDown(Vec2 p) { setFromPoint(p); }
void Slider::pointerDrag(Vec2 p) { setFromPoint(p); }
void Slider::remapHandles(const HandleRemap& remap) { handle_ = remap.map(handle_); }

}  // namespace quilmera::platform

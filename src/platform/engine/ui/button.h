// Button: a control with an ordered list of click handlers. Handlers are
// plain functions or data bindings; they run in the order added, and can be
// removed one by one or all at once. A button may answer a key (Escape for
// a close button): the key presses the topmost such button that shows.
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/engine/core/click_binding.h"
#include "platform/engine/core/key_chord.h"
#include "platform/engine/ui/ui_control.h"

namespace quilmera::platform {

using HandlerId = unsigned long long;

class Button : public ComponentOf<Button, UiControl> {
 public:
  using Handler = std::function<void()>;

  HandlerId addHandler(Handler fn);
  HandlerId addBinding(ClickBinding binding);
  // Removes one handler; false when it is not (or no longer) there.
  bool removeHandler(HandlerId id);
  void clearHandlers();
  std::size_t handlerCount() const { return handlers_.size(); }
  // The data bindings among the handlers, in order.
  std::vector<const ClickBinding*> bindings() const;

  // What a tap does: the button becomes the current interface selection and
  // its handlers run in order. Does nothing when not interactable or not shown.
  void press();
  // Held: a touch began on the button and has not ended or turned into a
  // scroll. A held button draws in its pressed look (pressed_look.h).
  bool held() const { return held_; }
  void setHeld(bool on);
  bool drawsPressed() const override { return held_; }
  void pointerDown(Vec2) override { setHeld(true); }
  void pointerUp(Vec2, bool inside) override;
  void remapHandles(const HandleRemap& remap) override;
  const std::optional<KeyChord>& key() const { return key_; }
  void setKey(std::optional<KeyChord> key) { key_ = std::move(key); }

 private:
  struct Entry {
    HandlerId id;
    std::variant<Handler, ClickBinding> what;
  };
  std::vector<Entry> handlers_;
  HandlerId nextId_ = 1;
  bool held_ = false;
  std::optional<KeyChord> key_;
};

}  // namespace quilmera::platform

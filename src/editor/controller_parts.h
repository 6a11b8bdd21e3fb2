// ControllerPart and ControllerParts: the state and logic that a folder above
// the editor (scene, colour, media, rewards) keeps on each ControlJuego,
// one part per type, made when first reached. The editor knows parts only
// through the hooks of ControllerPart, which it raises at the moments other
// subsystems must act on (start-up, a deleted character, ...).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace quilmera {

class ControlJuego;

class ControllerPart {
 public:
  virtual ~ControllerPart() = default;

  // --- hooks the editor raises on every part, in the order the parts were made
  // Start-up has read the stored scene and prop list; the reward screen opens next.
  virtual void afterStart() {}
  // A saved character was deleted from the gallery: its record is gone.
  virtual void personajeBorrado(const std::string& /*nombre*/) {}
  // The editor's character was reset to the default look: the props layer empties.
  virtual void characterReset() {}
  // A character was loaded into the editor or a new one started: the shown
  // background clears.
  virtual void editorCharacterOpened() {}
  // The scene mode is being entered and the editor's figure is hidden: the
  // stored props (when `propsStored`, now in ObjetosD) and the stored
  // background are shown.
  virtual void sceneModeEntered(bool /*propsStored*/) {}
  // The stored scene was replaced from outside (a restored backup) while
  // none was placed, and read again: its characters are built as at start.
  virtual void storedSceneReloaded() {}
  // The menu ran command `word` (cambioMenu); a part acts on the words it
  // owns (the exports' "png", "sheet", "layers", the sharing's "code" and
  // "backup") and ignores the rest.
  virtual void menuCommand(const std::string& /*word*/) {}

 protected:
  ControlJuego& controller() const { return *controller_; }

 private:
  friend class ControllerParts;
  ControlJuego* controller_ = nullptr;
};

class ControllerParts {
 public:
  ControllerParts() = default;
  // A copy of the controller starts without parts: parts hold run-time state
  // and are made again when first reached.
  ControllerParts(const ControllerParts&) {}
  ControllerParts& operator=(const ControllerParts&) = delete;

  // The part of type P of `owner`, made (default-constructed) on first use.
  template <class P>
  P& get(ControlJuego& owner) {
    static_assert(std::is_base_of_v<ControllerPart, P>);
    for (auto& [type, part] : parts_)
      if (type == std::type_index(typeid(P))) return static_cast<P&>(*part);
    auto made = std::make_unique<P>();
    P& part = *made;
    made->controller_ = &owner;
    parts_.emplace_back(typeid(P), std::move(made));
    return part;
  }

  // Calls fn on every part made so far, oldest first.
  void each(const std::function<void(ControllerPart&)>& fn) const {
    // By index: a hook may reach a part that is not made yet.
    for (std::size_t i = 0; i < parts_.size(); ++i) fn(*parts_[i].second);
  }

 private:
  std::vector<std::pair<std::type_index, std::unique_ptr<ControllerPart>>> parts_;
};

}  // namespace quilmera

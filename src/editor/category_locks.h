// CategoryLocks: the locks on the editor's category tabs. Each tab of a
// category the dice dresses gets a small lock toggle ("lock" + category, a
// copy of the `lockTemplate`); a locked category keeps its part and its tint
// when the dice rolls. A long press on a tab (kLongPressSeconds, the finger
// held still) works the tab's lock too, and the press then opens nothing.
// The locked categories are kept in the store under
// kLockedCategoriesKey as their names joined by ",", written when a lock
// changes; a write that fails puts the lock back and says so.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera::platform {
class Toggle;
}  // namespace quilmera::platform

namespace quilmera::editor {

inline constexpr std::string_view kLockedCategoriesKey = "editor_locked_categories";

class CategoryLocks : public platform::BehaviourOf<CategoryLocks> {
 public:
  platform::ObjectHandle bar;           // the editor's category bar (holds "Btn" + category)
  platform::ObjectHandle lockTemplate;  // a toggle with a lock picture

  // The scene's instance (the first one; a later copy goes).
  static platform::SingleInstance<CategoryLocks> instance;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static constexpr double kLongPressSeconds = 0.5;

  bool isLocked(std::string_view category) const;
  // Locks or unlocks and keeps the choice; the toggle follows.
  void setLocked(const std::string& category, bool locked);

  // The categories the dice dresses (and so can lock): every part category
  // but the background and the pupils, which follow the eyes.
  static bool lockable(std::string_view category);

 private:
  void addLock(platform::SceneObject& tab, const std::string& category);
  platform::Toggle* toggleOf(const std::string& category) const;
  std::set<std::string, std::less<>> locked_;
  // The tab under a held finger: its category, where and when the press began.
  std::string heldCategory_;
  platform::Vec2 heldFrom_{};
  double heldSince_ = 0;
};

}  // namespace quilmera::editor

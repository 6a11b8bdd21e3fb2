/*
 * Keeps the set of locked categories in step with the store and with the lock toggles on the tabs.
 * At start the stored names are read first and the toggles made from them; afterwards a tap on a
 * toggle and a long press on a tab both go through setLocked. That writes to the store before it
 * changes the set in memory, so a failed write leaves the old state in force. The toggles only
 * display the set and are looked up by name when they need refreshing.
 */
#include "editor/category_locks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalogue/sprites.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/toggle.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/system/log.h"

namespace quilmera::editor {

namespace {

constexpr std::string_view kTabPrefix = "Btn";
constexpr std::string_view kLockPrefix = "lock";
constexpr char kSeparator = ',';
// Measured from where the press began, not from frame to frame: 15 across and 20 up make 25, which
// ends the hold.
constexpr float kHeldStillPixels = 24;

std::set<std::string, std::less<>> parseLocked(std::string_view text) {
  std::set<std::string, std::less<>> out;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(kSeparator), text.size());
    const std::string_view name = text.substr(0, end);
    // Names that are no longer lockable (older or damaged data) are dropped.
    if (CategoryLocks::lockable(name)) out.emplace(name);
    // The min keeps the cut inside the text after the last name. For "x,y" the first pass removes
    // two characters and leaves "y"; the second finds no separator, takes all of "y" and removes
    // one, not two.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return out;
}

// The set is ordered, so the same locks give the same text whatever order they were set in.
std::string joined(const std::set<std::string, std::less<>>& names) {
  std::string out;
  for (const std::string& n : names) {
    if (!out.empty()) out += kSeparator;
    out += n;
  }
  return out;
}

}  // namespace

platform::SingleInstance<CategoryLocks> CategoryLocks::instance;

void CategoryLocks::awake() {
  if (!instance.claim(*this)) object().destroy();
}
void CategoryLocks::onDestroy() { instance.release(*this); }

bool CategoryLocks::lockable(std::string_view category) {
  if (category == "fondo" || category == "pupila") return false;
  const auto& all = catalogue::partCategories();
  return std::find(all.begin(), all.end(), category) != all.end();
}

void CategoryLocks::start() {
  // Read before the tabs are walked, since addLock takes each toggle's first state from locked_. A
  // failed read leaves the set empty.
  const Result<std::optional<std::string>> stored = engine()->services().store().getString(kLockedCategoriesKey);
  if (!stored) platform::log("category locks could not be read, every category starts unlocked: " + stored.error());
  else if (*stored) locked_ = parseLocked(**stored);
  platform::SceneObject* tabs = bar.get();
  if (tabs == nullptr) return;
  for (const auto& tab : tabs->children()) {
    const std::string_view name = tab->name();
    if (!name.starts_with(kTabPrefix)) continue;
    const std::string category(name.substr(kTabPrefix.size()));
    if (lockable(category)) addLock(*tab, category);
  }
}

void CategoryLocks::addLock(platform::SceneObject& tab, const std::string& category) {
  const platform::SceneObject* tmpl = lockTemplate.get();
  if (tmpl == nullptr) return;
  platform::SceneObject& lock = engine()->instantiate(*tmpl, &tab);
  lock.setName(std::string(kLockPrefix) + category);
  lock.setActive(true);
  auto* toggle = lock.get<platform::Toggle>();
  if (toggle == nullptr) return;
  toggle->setOn(isLocked(category), false);
  // The handler is added after the first setOn, so showing the stored state cannot reach
  // setLocked. It holds its own copy of the category, as the caller's string is gone by the time
  // of a tap.
  toggle->addHandler([this, category](bool on) { setLocked(category, on); });
}

// Follows the first touch only. An empty heldCategory_ means no hold is being timed; Began fills
// it, and lifting, moving too far or reaching the time limit empties it.
void CategoryLocks::update() {
  platform::Engine& eng = *engine();
  const auto& touches = eng.input().touches();
  const platform::Touch* t = touches.empty() ? nullptr : &touches.front();
  if (t == nullptr || t->phase == platform::TouchPhase::Ended || t->phase == platform::TouchPhase::Cancelled) {
    heldCategory_.clear();
    return;
  }
  if (t->phase == platform::TouchPhase::Began) {
    heldCategory_.clear();
    const platform::SceneObject* tab = eng.controlAt(t->position);
    const platform::SceneObject* tabs = bar.get();
    // The control must be a direct child of the bar, so a press on the lock inside a tab starts no
    // hold.
    if (tab == nullptr || tabs == nullptr || tab->parent() != tabs || !tab->name().starts_with(kTabPrefix)) return;
    const std::string category = tab->name().substr(kTabPrefix.size());
    if (!lockable(category)) return;
    heldCategory_ = category;
    heldFrom_ = t->position;
    heldSince_ = eng.time().unscaledTime;
    return;
  }
  if (heldCategory_.empty()) return;
  // A finger that moves is scrolling the bar.
  if (std::hypot(t->position.x - heldFrom_.x, t->position.y - heldFrom_.y) > kHeldStillPixels) {
    heldCategory_.clear();
    return;
  }
  // Fires while the finger is still down: a press begun at 10.0 acts in the first frame at or
  // after 10.5.
  if (eng.time().unscaledTime - heldSince_ < kLongPressSeconds) return;
  const std::string category = std::move(heldCategory_);
  // A moved-from string has no guaranteed content, so it is emptied explicitly; otherwise the same
  // hold could fire again in the next frame.
  heldCategory_.clear();
  // The press is used up: releasing it opens no panel.
  eng.input().cancelAll();
  setLocked(category, !isLocked(category));
}

bool CategoryLocks::isLocked(std::string_view category) const { return locked_.contains(category); }

// Null when the bar, the lock or its toggle is missing, which callers must test for.
platform::Toggle* CategoryLocks::toggleOf(const std::string& category) const {
  platform::SceneObject* tabs = bar.get();
  platform::SceneObject* lock = tabs ? tabs->findDescendant(std::string(kLockPrefix) + category) : nullptr;
  return lock ? lock->get<platform::Toggle>() : nullptr;
}

void CategoryLocks::setLocked(const std::string& category, bool locked) {
  // Nothing to store, but the toggle may already show the refused state after a tap, so it is set
  // back to what the set says.
  if (!lockable(category) || isLocked(category) == locked) {
    if (auto* t = toggleOf(category)) t->setOn(isLocked(category), false);
    return;
  }
  // The change is made on a copy, and locked_ takes it over only once the store has accepted it.
  auto next = locked_;
  if (locked) next.insert(category);
  else next.erase(category);
  if (Status kept = engine()->services().store().setString(kLockedCategoriesKey, joined(next)); !kept) {
    // The lock shows what is kept.
    if (auto* t = toggleOf(category)) t->setOn(isLocked(category), false);
    engine()->failures().report("the lock could not be kept", kept.error());
    return;
  }
  locked_ = std::move(next);
  if (auto* t = toggleOf(category)) t->setOn(locked, false);
}

}  // namespace quilmera::editor

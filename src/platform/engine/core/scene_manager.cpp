// Scene roots, kept objects, templates, scene searches and scene loading.
#include "platform/engine/core/scene_manager.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/life_cycle.h"
#include "platform/system/log.h"

namespace quilmera::platform {

namespace {

// Depth-first search that counts the object itself. A hidden object ends its branch, so nothing
// below it is looked at. The ancestors of the starting object aren't checked; starting at a root
// makes the result shown all the way up.
SceneObject* findShown(const SceneObject& o, std::string_view name, bool byTag) {
  if (!o.activeSelf()) return nullptr;
  if ((byTag ? o.tag() : o.name()) == name) return const_cast<SceneObject*>(&o);
  for (const auto& c : o.children())
    if (SceneObject* f = findShown(*c, name, byTag)) return f;
  return nullptr;
}

// Prunes hidden branches as findShown does, but goes on below a match, so a tagged object nested
// in another tagged one is collected too, parent first.
void collectTagged(const SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out) {
  if (!o.activeSelf()) return;
  if (o.tag() == tag) out.push_back(const_cast<SceneObject*>(&o));
  for (const auto& c : o.children()) collectTagged(*c, tag, out);
}

// Hidden objects count here. The object itself is tested first because findDescendant looks only
// below it.
SceneObject* findAny(const SceneObject& o, std::string_view name) {
  if (o.name() == name) return const_cast<SceneObject*>(&o);
  return o.findDescendant(name);
}

int countNamed(const SceneObject& o, std::string_view name) {
  int n = o.name() == name ? 1 : 0;
  for (const auto& c : o.children()) n += countNamed(*c, name);
  return n;
}

// Below `parent` (not itself): the first shown object of that name, else the first hidden one.
SceneObject* findBelowPreferShown(const SceneObject& parent, std::string_view name) {
  SceneObject* shown = nullptr;
  for (const auto& c : parent.children())
    if ((shown = findShown(*c, name, false))) break;
  // findShown tested the flags from the child downwards only. If the parent or one of its
  // ancestors is hidden, its match isn't really on show, and the search falls back to the first
  // object of that name in tree order.
  if (shown && shown->activeInHierarchy()) return shown;
  return parent.findDescendant(name);
}

// Shared by loadScene and WholeSceneJob, so both report a scene without roots as an error instead
// of switching to an empty screen.
Result<std::vector<std::unique_ptr<SceneObject>>> buildScene(SceneSource* source, const std::string& name,
                                                             Engine& engine) {
  if (!source || !source->exists(name)) return fail("no such scene");
  auto roots = source->build(name, engine);
  if (roots && roots->empty()) return fail("the scene is empty");
  return roots;
}

}  // namespace

SceneManager::~SceneManager() = default;

// The root must not be null. It is listed and given its engine before the sync, so behaviours that
// wake there can already find it and reach the engine.
SceneObject& SceneManager::addRoot(std::unique_ptr<SceneObject> root) {
  SceneObject& r = *root;
  roots_.push_back(std::move(root));
  r.setEngineRecursive(&engine_);
  engine_.touchVisuals();
  LifeCycle::sync(r);
  return r;
}

SceneObject& SceneManager::createRoot(std::string name) {
  return addRoot(std::make_unique<SceneObject>(std::move(name)));
}

// Hands ownership to the caller, whether the root was the scene's or a kept one; null means it was
// in neither list. The object's engine pointer is left set, which setParent uses to refresh the
// scene being left.
std::unique_ptr<SceneObject> SceneManager::releaseRoot(SceneObject& root) {
  for (auto* list : {&roots_, &kept_}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &root; });
    if (it != list->end()) {
      std::unique_ptr<SceneObject> out = std::move(*it);
      list->erase(it);
      engine_.touchVisuals();
      return out;
    }
  }
  return nullptr;
}

// Any object of the tree may be passed: the climb finds its root, and that whole root moves to the
// kept list, siblings included. switchTo replaces only roots_, which is why kept objects survive
// it.
void SceneManager::keepAcrossLoads(SceneObject& root) {
  SceneObject* top = &root;
  while (top->parent()) top = top->parent();
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == top; });
  if (it == roots_.end()) return;  // already kept, or not in the scene
  kept_.push_back(std::move(*it));
  roots_.erase(it);
}

// Returns a snapshot of plain pointers, so the lists may change while a caller walks it; ownership
// stays here, and a pointer is good only as long as its root lives.
std::vector<SceneObject*> SceneManager::allRoots() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size() + kept_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  for (const auto& r : kept_) out.push_back(r.get());
  return out;
}

// No engine is set and no sync runs, so a template's activeInHierarchy stays false. The returned
// reference survives growth of the list, since the list holds pointers.
SceneObject& SceneManager::addTemplate(std::unique_ptr<SceneObject> t) {
  templates_.push_back(std::move(t));
  return *templates_.back();
}

SceneObject* SceneManager::findTemplate(std::string_view name) const {
  for (const auto& t : templates_)
    if (t->name() == name) return t.get();
  return nullptr;
}

SceneObject* SceneManager::find(std::string_view name) const {
  for (SceneObject* r : allRoots())
    if (SceneObject* f = findShown(*r, name, false)) return f;
  return nullptr;
}

SceneObject* SceneManager::findWithTag(std::string_view tag) const {
  for (SceneObject* r : allRoots())
    if (SceneObject* f = findShown(*r, tag, true)) return f;
  return nullptr;
}

std::vector<SceneObject*> SceneManager::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* r : allRoots()) collectTagged(*r, tag, out);
  return out;
}

// The shown search covers every root before hidden objects are considered, so a shown match in a
// kept root beats a hidden one in an earlier scene root.
SceneObject* SceneManager::findAnyPreferShown(std::string_view name) const {
  if (SceneObject* f = find(name)) return f;
  for (SceneObject* r : allRoots())
    if (SceneObject* f = findAny(*r, name)) return f;
  return nullptr;
}

// Empty parts are skipped: "Menu//Play/" reads as Menu, then Play, and an empty path gives null.
// There is no backtracking: once Menu is chosen, a missing Play ends the search even if another
// Menu has one.
SceneObject* SceneManager::findPath(std::string_view path) const {
  SceneObject* at = nullptr;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty()) {
      at = at ? findBelowPreferShown(*at, part) : findAnyPreferShown(part);
      if (!at) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return at;
}

int SceneManager::countByName(std::string_view name) const {
  int n = 0;
  for (SceneObject* r : allRoots()) n += countNamed(*r, name);
  return n;
}

// A failed build returns before the pending fields are touched, so an earlier load still waiting
// for its switch stays in place.
Status SceneManager::loadScene(const std::string& name) {
  Result<std::vector<std::unique_ptr<SceneObject>>> built = buildScene(source_, name, engine_);
  if (!built) {
    log("Scene '" + name + "' couldn't be loaded: " + built.error());
    return fail(built.error());
  }
  // A later load in the same frame replaces this one.
  pending_ = true;
  pendingName_ = name;
  pendingRoots_ = std::move(built).value();
  return {};
}

// Only a missing scene gives null; later failures arrive through the SceneLoad's error. The list
// shares ownership of the status, so dropping the returned pointer doesn't cancel the load.
std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  if (!source_ || !source_->exists(name)) {
    log("Scene '" + name + "' couldn't be loaded: no such scene");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  loads_.push_back({load, std::make_unique<BackgroundLoad>(source_->buildJob(name, engine_))});
  return load;
}

void SceneManager::switchTo(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots) {
  // The old scene goes away as a whole destroy: callbacks first, then memory.
  std::vector<std::unique_ptr<SceneObject>> old = std::move(roots_);
  roots_.clear();
  // All old roots get their callbacks before any is freed, so a callback can still reach objects
  // under another old root. Scene searches no longer find them, as roots_ is already empty.
  for (auto& r : old) LifeCycle::destroying(*r);
  old.clear();
  // Set before the new roots wake, so their behaviours read the new name. Roots join one by one:
  // while the first is synced, later ones can't be found yet.
  activeName_ = name;
  for (auto& r : roots) addRoot(std::move(r));
  engine_.touchVisuals();
}

namespace {

// A source without a build in halves: the whole scene in the first slice.
class WholeSceneJob : public SceneBuildJob {
 public:
  WholeSceneJob(SceneSource& source, std::string name, Engine& engine)
      : source_(source), name_(std::move(name)), engine_(engine) {}
  Status prepare(std::stop_token) override { return {}; }
  // Ignores the slice limits, so a large scene holds up the frame in which it is built.
  Result<bool> buildSome(const BuildSlice&) override {
    auto built = buildScene(&source_, name_, engine_);
    if (!built) return fail(built.error());
    roots_ = std::move(built).value();
    done_ = true;
    return true;
  }
  float fractionDone() const override { return done_ ? 1.0f : 0.0f; }
  std::vector<std::unique_ptr<SceneObject>> takeRoots() override { return std::move(roots_); }

 private:
  SceneSource& source_;
  std::string name_;
  Engine& engine_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  // Atomic because fractionDone may be called from any thread while the interface thread builds.
  std::atomic<bool> done_{false};
};

}  // namespace

std::unique_ptr<SceneBuildJob> SceneSource::buildJob(const std::string& name, Engine& engine) {
  return std::make_unique<WholeSceneJob>(*this, name, engine);
}

void SceneManager::advanceLoads() {
  // Built after the frame was drawn; held at 0.9 until activation is allowed.
  BuildSlice slice;
  if (repeatableLoads_) {
    slice.maxObjects = repeatableObjects_;
  } else {
    // The deadline is set once, ahead of the loop, so all loads in progress share one 4 ms budget
    // per frame.
    slice.deadline = std::chrono::steady_clock::now() + kSliceTime;
  }
  // The index moves on only when the entry stays; after an erase the next load has slid into the
  // same place.
  for (std::size_t i = 0; i < loads_.size();) {
    SceneLoad& status = *loads_[i].status;
    BackgroundLoad& work = *loads_[i].work;
    if (Status advanced = work.advance(slice, repeatableLoads_); !advanced) {
      status.error_ = advanced.error();
      log("Scene '" + status.name_ + "' couldn't be loaded: " + status.error_);
      status.done_ = true;
      loads_.erase(loads_.begin() + static_cast<long>(i));
      continue;
    }
    // Scales the work into 0..0.9: half done shows 0.45. The last tenth stands for the switch
    // itself.
    status.progress_ = work.complete() ? 0.9f : std::min(0.9f, 0.9f * work.fraction());
    // A scene waiting from loadScene goes first; a finished background load then stays listed and
    // tries again at a later frame's end.
    if (work.complete() && status.allowSceneActivation && !pending_) {
      // Taken out of the list before the switch, whose callbacks may start another load and so
      // reallocate loads_. The local copy also keeps the status object alive for the lines after
      // the switch.
      Loading finished = std::move(loads_[i]);
      loads_.erase(loads_.begin() + static_cast<long>(i));
      switchTo(status.name_, finished.work->takeRoots());
      // Set after the switch, so code that runs during it still reads 0.9 and not done.
      status.progress_ = 1;
      status.done_ = true;
      continue;
    }
    ++i;
  }
}

void SceneManager::endOfFrame() {
  // Runs while pending_ is still set, so a background load can't activate just before a waiting
  // loadScene and be replaced at once.
  advanceLoads();
  if (pending_) {
    pending_ = false;
    switchTo(pendingName_, std::move(pendingRoots_));
    pendingRoots_.clear();
  }
}

}  // namespace quilmera::platform

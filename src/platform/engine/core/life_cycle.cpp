// Life-cycle transitions of behaviours; see behaviour.h for the order.
#include "platform/engine/core/life_cycle.h"

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"

namespace quilmera::platform {

void LifeCycle::syncBehaviour(Behaviour& b) {
  const bool shown = b.object().activeInHierarchy();
  if (shown && !b.awoken_) {
    b.awoken_ = true;
    b.awake();
  }
  // awake may have hidden the object or disabled the behaviour.
  const bool live = b.object().activeInHierarchy() && b.enabled_;
  if (live && !b.enabledCalled_) {
    b.enabledCalled_ = true;
    b.onEnable();
  } else if (!live && b.enabledCalled_) {
    b.enabledCalled_ = false;
    b.onDisable();
  }
}

void LifeCycle::sync(SceneObject& root) {
  const ObjectHandle keep(&root);
  // Index loops: callbacks may add components or children while we walk.
  for (std::size_t i = 0; i < root.components().size() && keep.alive(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(root.components()[i].get())) syncBehaviour(*b);
  for (std::size_t i = 0; i < root.childCount() && keep.alive(); ++i) sync(*root.child(i));
}

void LifeCycle::destroying(SceneObject& root) {
  for (std::size_t i = 0; i < root.components().size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(root.components()[i].get());
    if (!b) continue;
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      b->onDisable();
    }
    if (b->awoken_) {
      b->awoken_ = false;
      b->onDestroy();
    }
  }
  for (std::size_t i = 0; i < root.childCount(); ++i) destroying(*root.child(i));
}

}  // namespace quilmera::platform

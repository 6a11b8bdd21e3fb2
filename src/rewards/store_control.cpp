#include "rewards/store_control.h"

#include "editor/scene_access.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/scroll_view.h"

namespace quilmera {

platform::SingleInstance<StoreControl> StoreControl::Instance;

void StoreControl::cambiarPantalla(const std::string& tipo) {
  if (tipo != "cofre") return;
  editor::playSound(audioClick);
  // The page scrolls from its top again (our scroll views draw no scroll bar).
  if (platform::SceneObject* page = cofre.get()) {
    if (auto* scroll = page->get<platform::ScrollView>()) scroll->setOffset({0, 0});
    page->setActive(true);
  }
}

}  // namespace quilmera

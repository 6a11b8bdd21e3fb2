// StoreControl: the reward screen's pages; the chest page is the only one.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class StoreControl : public platform::BehaviourOf<StoreControl> {
 public:
  static platform::SingleInstance<StoreControl> Instance;

  platform::ObjectHandle cofre;       // the chest page (a scroll view)
  platform::ObjectHandle audioClick;  // the click sound

  void cambiarPantalla(const std::string& tipo);

  void awake() override { Instance.bind(*this); }
  void onDestroy() override { Instance.release(*this); }
};

}  // namespace quilmera

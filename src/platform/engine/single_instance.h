// The rule of behaviours reached through a static Instance that exist once
// per scene: the first becomes the instance; a later one destroys its object.
#pragma once

#include "platform/engine/scene_object.h"

namespace quilmera::platform {

// In awake: true when `self` is (now) the instance.
template <class T>
bool claimSingleInstance(T*& instance, T& self) {
  if (instance != nullptr && instance != &self) {
    self.object().destroy();
    return false;
  }
  instance = &self;
  return true;
}

// In onDestroy.
template <class T>
void releaseSingleInstance(T*& instance, T& self) {
  if (instance == &self) instance = nullptr;
}

}  // namespace quilmera::platform

// BorrarScript: the trash ("borrar1.1"). Whatever body touches it while it
// shows (a dragged character, prop or text box) leaves the scene at once.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::scene {

class BorrarScript : public platform::BehaviourOf<BorrarScript> {
 public:
  platform::ObjectHandle buttonClick;  // carries the click sound played on a deletion

  void onContactBegin(platform::SceneObject& other) override;
};

}  // namespace quilmera::scene

// RoomLeft: a label that says, while its text field with a length limit is
// typed into, how much room is left ("12 characters left", "No room left"),
// so a long text is not cut without a word. Empty otherwise.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::editor {

class RoomLeft : public platform::BehaviourOf<RoomLeft> {
 public:
  platform::ObjectHandle input;  // the object with the text field

  void update() override;

 private:
  int shown_ = -1;  // the room last shown
};

}  // namespace quilmera::editor

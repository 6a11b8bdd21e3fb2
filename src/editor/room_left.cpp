// The room-left label of a limited text field.
#include "editor/room_left.h"

#include <string>

#include "editor/scene_access.h"
#include "platform/engine/ui/text_input.h"
#include "platform/system/translations.h"

namespace quilmera::editor {

void RoomLeft::update() {
  const auto* field = input ? input->get<platform::TextInput>() : nullptr;
  // Only while the field is being typed into: pictures of the scene stay clean.
  const int room = field && field->focused() ? field->roomLeft() : -1;
  if (room == shown_) return;
  shown_ = room;
  setLabelText(&object(), room < 0    ? std::string()
                          : room == 0 ? platform::tr("No room left")
                          : room == 1 ? platform::tr("1 character left")
                                      : platform::tr("{} characters left", {std::to_string(room)}));
}

}  // namespace quilmera::editor

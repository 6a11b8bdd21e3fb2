// ControlLook: what the renderer asks of a control of the interface (ui/,
// a room above it) to draw it: whether its subtree draws in the pressed look,
// whether it cuts its descendants to its rect, and the text field it shows.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/render/label.h"

namespace quilmera::platform {

// A text field as drawn: its text (or, while empty, its greyed placeholder)
// and, while focused, a caret before character `caret`, after an input
// method's composition shown underlined there.
struct FieldLook {
  const std::string& text;
  const std::string& placeholder;
  const TextStyle& style;
  bool focused;
  int caret;
  const std::string& preedit;
};

class ControlLook : public Component {
 public:
  virtual bool drawsPressed() const { return false; }
  virtual bool clipsDescendants() const { return false; }
  // How the control shows as a text field; none when it is not one.
  virtual std::optional<FieldLook> field() const { return std::nullopt; }

 protected:
  ControlLook() = default;
  ControlLook(const ControlLook&) = default;
};

}  // namespace quilmera::platform

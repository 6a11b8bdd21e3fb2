// HexField: the colour code field of the picker ("inputHex"). It shows the
// code of the colour picked last (strips, square, eyedropper); a code typed
// or pasted into it (colour_code.h) becomes the picked colour and tints the
// open part. Text that is not a code is refused: nothing is tinted and the
// field is marked until it holds a code again. A code pasted after a code
// already there replaces it. Its copy button puts the code shown on the clipboard.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera::colour {

class HexField : public platform::BehaviourOf<HexField> {
 public:
  platform::ObjectHandle invalidMark;  // shown while the text is refused

  // The scene's instance (the first one; a later copy goes).
  static platform::SingleInstance<HexField> instance;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Shows the code of `c` (a colour picked elsewhere), unmarked.
  void show(platform::Colour c);
  // "btnCopyHex": the code of the colour picked last to the clipboard.
  void copyCode();

 private:
  void changed(const std::string& text);
  void setText(const std::string& text);
  std::string code_ = "#FFFFFF";  // the last good code
  bool writing_ = false;
};

}  // namespace quilmera::colour

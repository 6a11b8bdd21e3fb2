// HairLink: the chain toggle beside the colour button. While it is on (the
// default), a tint for the front hair, the back hair or the eyebrows goes to
// all three and to the tail (every tail is drawn as hair); a tint for the
// tail alone stays on the tail. The choice is kept in the store under
// kHairLinkedKey (1 linked, 0 not), written when it changes; a write that
// fails puts the toggle back and says so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera::platform {
class Toggle;
}  // namespace quilmera::platform

namespace quilmera::colour {

inline constexpr std::string_view kHairLinkedKey = "colour_hair_linked";

// True for the parts a linked tint spreads from.
bool isHairPart(std::string_view part);
// The parts a tint meant for `part` goes to, `part` first.
std::vector<std::string> tintedTogether(const std::string& part, bool linked);

class HairLink : public platform::BehaviourOf<HairLink> {
 public:
  platform::ObjectHandle toggle;  // the chain toggle (shown only with the hair)

  // The scene's instance (the first one; a later copy goes).
  static platform::SingleInstance<HairLink> instance;
  // Linked when no instance runs, as the store's default.
  static bool hairLinked();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  platform::Toggle* toggleControl() const;
  void keep(bool linked);
  bool linked_ = true;
};

}  // namespace quilmera::colour

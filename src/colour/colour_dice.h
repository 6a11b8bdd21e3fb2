// ColourDice: the colours-only dice ("btnRandomColor", bound as
// ControlJuego.randomColours). Each colour category of the editor's bar that
// is not locked takes a colour drawn from its own curated row (natural hair,
// eye colours, skin tones); the eyes' colour goes to the pupils. While the
// hair is linked, one draw tints the whole hair and the tail (or, when a part
// of the hair is locked, the rest takes its tint); unlinked, each takes its
// own. No part changes, nothing is stored.
#pragma once

#include "editor/controller_parts.h"

namespace quilmera::colour {

class ColourDice : public ControllerPart {
 public:
  void randomColours();
};

}  // namespace quilmera::colour

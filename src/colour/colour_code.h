// Colour codes as people type and paste them: "#RRGGBB" or the short
// "#RGB" (each digit doubled), hexadecimal in either case, the "#" optional,
// blanks around it ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "colour/colour_math.h"

namespace quilmera::colour {

// The opaque colour the code names, or nullopt when the text is not a code.
std::optional<Colour8> parseColourCode(std::string_view text);
// "#RRGGBB" in capitals; alpha is not written.
std::string colourCode(Colour8 c);

}  // namespace quilmera::colour

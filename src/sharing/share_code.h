// Share codes: a character's look (each part's sprite, tint, mirror and
// nudge) as a short text of digits and capital letters that people copy,
// paste or type.
//
//   code = version character + payload + check character
//
// The payload is one number in base 36: the look's choices, each a digit in
// a radix of its own (mixed radix), so a choice costs only what it can hold.
// A part showing its default sprite, white and in place costs about one bit;
// a random character takes about 30 characters. The check character is
// ISO 7064 MOD 37,36 over the version and the payload: any single wrong
// character and any swap of two neighbours is caught.
//
// What a code holds, exactly: per part the sprite (the empty one, or an
// index of the category's first or second set within the version's bounds),
// the mirror, the height as whole steps from the part's start, and the tint
// in 8-bit steps per channel. When that takes more than kShareCodeTarget
// characters (many distinct tints), the tints are held in 6, 5 or 4 bits per
// channel instead; the code says which, so a code always reads back to the
// look it was written from, at the precision it names.
//
// Codes are versioned: a later version reads every earlier one with that
// version's own tables (bounds, default look), kept as they were. A look is
// written in the oldest version that holds all its sprites, so a look made
// of older options keeps the code it always had.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.h"

namespace quilmera::sharing {

// The parts a code holds: the part categories but the background, in order.
inline constexpr std::size_t kSharedParts = 21;
const std::vector<std::string>& sharedCategories();

// Codes longer than this are written with coarser tints where that helps.
inline constexpr std::size_t kShareCodeTarget = 40;
// Typed or pasted text past this length is no code.
inline constexpr std::size_t kShareCodeMaxTyped = 400;

struct Tint8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Tint8, Tint8) = default;
};

struct SharedPart {
  std::string sprite = "mascara";  // "mascara" or a sprite of the part's category
  Tint8 tint;                      // white is no tint
  bool mirrored = false;
  int nudge = 0;  // whole steps up (+) or down (-) from the part's start
  friend bool operator==(const SharedPart&, const SharedPart&) = default;
};

// Parts in the order of sharedCategories().
using SharedLook = std::array<SharedPart, kSharedParts>;

// The default look of the current version, untinted, unmirrored, in place.
SharedLook defaultSharedLook();

// The tint as a code holding `bits` per channel gives it back.
Tint8 tintAtPrecision(Tint8 tint, int bits);

struct ShareCode {
  std::string text;
  int tintBits = 8;  // the precision of the tints it holds
};

// The code of `look`: at 8 bits per tint channel, or the finest coarser
// precision that keeps it within kShareCodeTarget. Fails on a part the
// version cannot hold (a sprite of another category, an index past the
// version's bounds, a nudge past ±kMaxNudge), naming it.
inline constexpr int kMaxNudge = 32767;
Result<ShareCode> encodeShareCode(const SharedLook& look);

// The look a typed or pasted code holds. Blanks and dashes are ignored and
// small letters read as capitals. Fails with a message for the user: not a
// code at all, a typing mistake (the check), a newer version, a damaged one.
Result<SharedLook> decodeShareCode(std::string_view typed);

// The check character of `text` (version and payload, capitals and digits).
char shareCodeCheckCharacter(std::string_view text);

}  // namespace quilmera::sharing

// The one figure every character part is drawn for: landmarks on the shared
// 512 x 768 canvas (origin top left, y down) and the shared palette. Parts
// that the app tints are drawn in the neutral tones below so a multiplied
// colour gives the chosen colour; the others carry their own colours.
#pragma once

#include "draw.h"

namespace quilmera::art::figure {

inline constexpr double kMidX = 256;

// Head: a round skull over a soft chin.
inline constexpr double kHeadCY = 262, kHeadRX = 146, kHeadRY = 140;
inline constexpr double kChinY = 418;
inline constexpr double kHeadTop = kHeadCY - kHeadRY;  // 122

// Face landmarks (left eye; the right one mirrors about kMidX).
inline constexpr double kEyeX = 192, kEyeY = 305;
inline constexpr double kBrowY = 246;
inline constexpr double kMouthY = 378;
inline constexpr double kCheekX = 170, kCheekY = 352;

// Body landmarks (left side; the right mirrors).
inline constexpr double kNeckHalf = 18, kNeckTop = 400, kShoulderY = 446;
inline constexpr double kShoulderX = 204, kWaistX = 212, kWaistY = 530;
inline constexpr double kHipX = 206, kHipY = 574;
inline constexpr double kHandX = 172, kHandY = 566, kHandR = 17;
inline constexpr double kKneeY = 640, kAnkleY = 700;
inline constexpr double kLegOuter = 212, kLegInner = 250;
inline constexpr double kFootX = 230, kFootY = 710;

// Outline widths.
inline constexpr double kLine = 4.5, kThinLine = 3;

// Shared palette.
inline const Rgb kInk = hex(0x4a3238);        // outlines of own-coloured parts
inline const Rgb kLashes = hex(0x2e2230);     // eye lashes
inline const Rgb kWhite = hex(0xffffff);
inline const Rgb kSclera = hex(0xfdfbff);
inline const Rgb kBlush = hex(0xff9fb0);
inline const Rgb kMouthInside = hex(0xa8384a);
inline const Rgb kTongue = hex(0xff8a98);
inline const Rgb kDefaultSkin = hex(0xffe6d6);  // the first body, worn by default

// Neutral tones of tinted parts (near-white greys, darker grey lines).
inline const Rgb kTintFill = hex(0xf3f3f3);
inline const Rgb kTintShade = hex(0xd6d6d6);
inline const Rgb kTintLine = hex(0x7d7d7d);
inline const Rgb kTintDeep = hex(0x9a9a9a);

// Clothing colours, soft pastels and a few deep tones.
inline const Rgb kCloth[] = {hex(0xff9db5), hex(0x9ed4ff), hex(0xb9e8a0), hex(0xffd98a),
                             hex(0xc9b3ff), hex(0xff8f7a), hex(0x7ec8c0), hex(0xfff1e0),
                             hex(0x5a6fb8), hex(0x3b3b4f), hex(0xe05a6b), hex(0xf5b6e0)};
inline constexpr int kClothCount = 12;
inline Rgb cloth(int i) { return kCloth[((i % kClothCount) + kClothCount) % kClothCount]; }
// Outline that goes with a fill: a deep, slightly warm version of it.
inline Rgb lineFor(Rgb fill) { return mix(darker(fill, 0.55), kInk, 0.45); }

// The face outline (skull and chin), as a path.
void facePath(cairo_t* cr);
// A slightly larger outline around the skull, where hair and hats sit.
void skullPath(cairo_t* cr, double grow);

}  // namespace quilmera::art::figure

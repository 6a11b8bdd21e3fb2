// The art groups. Each draws its sets into the writer at their resource paths.
#pragma once

#include "sprite_writer.h"

namespace quilmera::art {

// Most categories draw their options from one index: the first 18 base
// options, then the six of the second set ("Compra", 18..23), then the base
// options added after them. Base option i is drawn as index afterSecondSet(i).
inline constexpr int kFirstBaseOptions = 18, kSecondSetOptions = 6;
inline constexpr int afterSecondSet(int i) { return i < kFirstBaseOptions ? i : i + kSecondSetOptions; }
// Options in the base set of a category a user dresses.
inline constexpr int kBaseOptions = 36;

void drawBody(SpriteWriter& out);         // cuerpo, manos, sostener, alas
void drawFace(SpriteWriter& out);         // ojos, pupila, cejas, boca, cachetes
void drawHair(SpriteWriter& out);         // cabelloFrente, cabelloAtras, cola
void drawHeadwear(SpriteWriter& out);     // orejas, cuernos, gorro, lentes
void drawTops(SpriteWriter& out);         // camiseta, sueter, vestido, collar
void drawBottoms(SpriteWriter& out);      // pantalon, calcetines, zapatos
void drawProps(SpriteWriter& out);        // animal, comida, extra, texto
void drawBackgrounds(SpriteWriter& out);  // fondo, fondo1
void drawIcons(SpriteWriter& out);        // botones, iconos, moneda, mascara (after the sets)
void drawColourStrips(SpriteWriter& out);  // colores: the picker's hue and shade strips
void drawThumbnails(SpriteWriter& out);   // each part option's tile picture (after the sets)

}  // namespace quilmera::art

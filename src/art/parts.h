// The art groups. Each draws its sets into the writer at their resource paths.
#pragma once

#include "sprite_writer.h"

namespace quilmera::art {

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

// The colour picker's two strips: every hue at full strength, left to right,
// and a shade from white to black. The picker reads their pixels, so they are
// plain gradients with no outline or gloss.
#include "parts.h"

namespace quilmera::art {

namespace {

constexpr int kStripW = 256, kStripH = 8;

void fillGradient(Canvas& canvas, const Rgb* stops, int count) {
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, canvas.width(), 0);
  for (int i = 0; i < count; ++i)
    cairo_pattern_add_color_stop_rgb(ramp, static_cast<double>(i) / (count - 1), stops[i].r, stops[i].g, stops[i].b);
  cairo_set_source(cr, ramp);
  cairo_paint(cr);
  cairo_pattern_destroy(ramp);
}

}  // namespace

void drawColourStrips(SpriteWriter& out) {
  Canvas hues(kStripW, kStripH);
  const Rgb hueStops[] = {hex(0xff0000), hex(0xffff00), hex(0x00ff00), hex(0x00ffff),
                          hex(0x0000ff), hex(0xff00ff), hex(0xff0000)};
  fillGradient(hues, hueStops, 7);
  out.add("Sprites/colores", "paleta", hues);

  Canvas shades(kStripW, kStripH);
  const Rgb shadeStops[] = {hex(0xffffff), hex(0x000000)};
  fillGradient(shades, shadeStops, 2);
  out.add("Sprites/colores", "sombra", shades);
}

}  // namespace quilmera::art

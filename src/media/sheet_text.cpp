// The sheet's texts through Pango on the sheet's own cairo context.
#include "media/sheet_text.h"

#include <pango/pangocairo.h>

namespace quilmera::media {

double sheetText(cairo_t* cr, const std::string& t, double x, double y, int width, int maxHeight, int size, bool bold,
                 const double (&colour)[3]) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Quicksand");
  // An absolute size is in device units, PANGO_SCALE to the pixel, so the font's resolution
  // setting does not scale it as it would a size in points.
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_width(layout, width * PANGO_SCALE);
  // A positive height is a limit in Pango units that works together with the ellipsis mode below.
  // Pango lays out at least one line, so the returned height can exceed a maxHeight smaller than a
  // line.
  pango_layout_set_height(layout, maxHeight * PANGO_SCALE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  // The length is in bytes, not characters, and the text must be UTF-8.
  pango_layout_set_text(layout, t.c_str(), static_cast<int>(t.size()));
  cairo_set_source_rgb(cr, colour[0], colour[1], colour[2]);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  // The layout keeps its own copy of the description, so both are released here.
  pango_font_description_free(font);
  g_object_unref(layout);
  return h;
}

}  // namespace quilmera::media

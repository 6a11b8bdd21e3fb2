// The sheet's texts in the browser, where there is no Pango: laid out by the
// platform's text raster (the packaged fonts) and painted through its
// coverage in the text's colour.
#include <SDL2/SDL.h>

#include <memory>

#include "media/sheet_text.h"
#include "platform/engine/render/text_raster.h"

namespace quilmera::media {

double sheetText(cairo_t* cr, const std::string& t, double x, double y, int width, int maxHeight, int size, bool bold,
                 const double (&colour)[3]) {
  static platform::TextRaster raster;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> text(
      raster.render(t, size, bold, platform::HAlign::Left, width, width, maxHeight), SDL_FreeSurface);
  if (!text) return 0;
  cairo_surface_t* coverage = cairo_image_surface_create_for_data(static_cast<unsigned char*>(text->pixels),
                                                                  CAIRO_FORMAT_ARGB32, text->w, text->h, text->pitch);
  cairo_set_source_rgb(cr, colour[0], colour[1], colour[2]);
  cairo_mask_surface(cr, coverage, x, y);
  cairo_surface_destroy(coverage);
  return text->h;
}

}  // namespace quilmera::media

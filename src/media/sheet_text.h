// The reference sheet's texts: a box's width from (x, y), wrapped at words
// (at characters for a longer word), ended with an ellipsis past maxHeight,
// in the sheet's rounded face at `size` pixels. Returns the height it took.
#pragma once

#include <cairo.h>

#include <string>

namespace quilmera::media {

double sheetText(cairo_t* cr, const std::string& text, double x, double y, int width, int maxHeight, int size,
                 bool bold, const double (&colour)[3]);

}  // namespace quilmera::media

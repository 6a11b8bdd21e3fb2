// Figure outlines shared by the body, hair and hats.
#include "figure.h"

#include <cmath>

namespace quilmera::art::figure {

// Half a unit circle, scaled to the skull's radii, joins two mirrored curves that meet at the
// chin. Restoring before the curves returns to canvas units; cairo keeps the path, which is not
// saved state.
void facePath(cairo_t* cr) {
  double l = kMidX - kHeadRX, r = kMidX + kHeadRX;
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kMidX, kHeadCY);
  cairo_scale(cr, kHeadRX, kHeadRY);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_curve_to(cr, r, kHeadCY + 80, kMidX + 70, kChinY - 4, kMidX, kChinY);
  cairo_curve_to(cr, kMidX - 70, kChinY - 4, l, kHeadCY + 80, l, kHeadCY);
  cairo_close_path(cr);
}

void skullPath(cairo_t* cr, double grow) {
  ellipsePath(cr, kMidX, kHeadCY, kHeadRX + grow, kHeadRY + grow);
}

}  // namespace quilmera::art::figure

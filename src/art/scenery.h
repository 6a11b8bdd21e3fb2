// Scenery pieces shared by the backgrounds and the props: soft washes and
// glows, puffy outlined clusters (clouds, bushes, canopies), trees, flowers,
// sparkles and plank floors. Background pieces use softer, thinner outlines
// than the characters so figures stand out in front of them.
#pragma once

#include "draw.h"

#include <vector>

namespace quilmera::art {

// A vertical two-colour gradient over the rectangle.
void wash(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// A soft round glow fading out at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A muted outline colour for scenery fills.
Rgb softLine(Rgb fill);
// The i-th light pastel of the shared clothing palette (deep tones skipped).
Rgb pastel(int i);

// One round lobe of a puffy cluster.
struct Puff {
  double x, y, rx, ry;
};
// Fills the union of the lobes with a top-to-bottom shade of `fill` and
// outlines only its outer edge (no seams between lobes); `alpha` fades it all.
void puffy(cairo_t* cr, const std::vector<Puff>& puffs, Rgb fill, Rgb line, double lineWidth,
           double alpha = 1.0);
// A cloud of the given width whose flat base sits at y.
void cloud(cairo_t* cr, double cx, double baseY, double width, Rgb fill, double alpha = 1.0);
// A round leafy tree standing at (x, groundY); size is the canopy radius.
void roundTree(cairo_t* cr, double x, double groundY, double size, Rgb leaf);
// A five-petal flower with a round heart.
void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal, double lineWidth);
// A four-point twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// A domed umbrella canopy from x-half to x+half, its crown at `top` and its
// scalloped rim at `rim`, in alternating wedges of a and b.
void umbrellaCanopy(cairo_t* cr, double x, double top, double rim, double half, Rgb a, Rgb b,
                    Rgb line, double lineWidth);
// Wooden planks from y0 to the bottom of a w x h canvas, rows widening
// towards the viewer.
void plankFloor(cairo_t* cr, double y0, double w, double h, Rgb wood);

}  // namespace quilmera::art

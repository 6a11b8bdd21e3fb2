// Build-time art generator: draws every packaged sprite into the asset folder
// given as the only argument.
#include "art/parts.h"

#include <cstdio>
#include <exception>

// Returns 2 for a wrong argument count, 1 when a step throws a standard exception and 0 on
// success, so a build can stop on failure.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ASSET_DIR\n", argv[0]);
    return 2;
  }
  try {
    quilmera::art::SpriteWriter out(argv[1]);
    quilmera::art::drawBody(out);
    quilmera::art::drawFace(out);
    quilmera::art::drawHair(out);
    quilmera::art::drawHeadwear(out);
    quilmera::art::drawTops(out);
    quilmera::art::drawBottoms(out);
    quilmera::art::drawProps(out);
    quilmera::art::drawBackgrounds(out);
    quilmera::art::drawIcons(out);
    quilmera::art::drawColourStrips(out);
    quilmera::art::drawThumbnails(out);
    // Comes after the last draw step; an exception in an earlier one skips it and the success
    // message.
    out.finish();
    std::printf("generated %d sprites\n", out.written());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art generation failed: %s\n", e.what());
    return 1;
  }
  return 0;
}

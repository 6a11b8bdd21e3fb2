/*
 * Gives drawHeadwear an empty body, so it adds no sprites.
 */
#include "parts.h"
namespace quilmera::art {
void drawHeadwear(SpriteWriter&) {}
}

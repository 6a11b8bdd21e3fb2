#include "parts.h"
namespace quilmera::art {
void drawTops(SpriteWriter&) {}
}

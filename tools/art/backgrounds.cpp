#include "parts.h"
namespace quilmera::art {
void drawBackgrounds(SpriteWriter&) {}
}

#include "parts.h"
namespace quilmera::art {
void drawProps(SpriteWriter&) {}
}

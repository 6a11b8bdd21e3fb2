// The quilmera program. Until the engine layer lands it only says what it is.
#include <cstdio>

int main() {
  std::puts("Quilmera: a character maker. The window arrives with the engine layer.");
  return 0;
}

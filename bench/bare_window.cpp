// The start-up peer: a bare SDL program that opens a window like the app's
// (540 x 960), fills the window's own framebuffer once, presents it and
// prints the milliseconds from the start of main to then (with --monotonic,
// the monotonic clock's seconds then, for a timer that started the program).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!screen) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 251, 233, 239));
  SDL_UpdateWindowSurface(window);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (argc > 1 && std::strcmp(argv[1], "--monotonic") == 0)
    std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
  else std::printf("%.3f\n", ms);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Frames onto the window: a texture on a GPU, else the window's framebuffer,
// sending only what changed either way.
#include "platform/engine/window/window_presenter.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace quilmera::platform {

namespace {

// True when the renderer's OpenGL draws on the processor (Mesa's llvmpipe,
// softpipe or swrast): presenting through it costs more than the frame.
bool drawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (std::string_view(info.name).substr(0, 6) != "opengl" || !SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("Software Rasterizer") != n.npos ||
         n.find("swrast") != n.npos;
}

// Whether a GPU may be behind SDL's accelerated renderer. On Linux a GPU
// shows as a DRM render node this process may open; without one, OpenGL
// could only draw on the processor, and creating it would load its
// libraries and threads for nothing. Elsewhere the renderer is tried.
bool gpuMayDraw() {
#ifdef __linux__
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().starts_with("renderD") && access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  return false;
#else
  return true;
#endif
}

SDL_Rect rectOf(const PixelBox& b) { return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// The parts of `changed` inside a w × h output, or all of it when `whole`.
std::vector<SDL_Rect> rectsToSend(const std::vector<PixelBox>& changed, bool whole, int w, int h) {
  const PixelBox all{0, 0, w, h};
  if (whole) return {rectOf(all)};
  std::vector<SDL_Rect> rects;
  for (const PixelBox& b : changed)
    if (const PixelBox in = cut(b, all); !in.empty()) rects.push_back(rectOf(in));
  return rects;
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowPresenter::open(SDL_Window* window) {
  std::unique_ptr<WindowPresenter> p(new WindowPresenter(window));
  // Decided before anything is created: no GPU, straight to the framebuffer.
  if (gpuMayDraw()) p->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (p->renderer_ && drawsOnTheProcessor(p->renderer_)) {
    SDL_DestroyRenderer(p->renderer_);
    p->renderer_ = nullptr;
  }
  if (!p->renderer_) {
    // The window system's own framebuffer, not one SDL would back with a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window)) return p;
    // None here (some window systems have no framebuffer of their own): any renderer.
    p->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!p->renderer_) return nullptr;
  }
  if (!p->makeTexture()) return nullptr;
  return p;
}

WindowPresenter::~WindowPresenter() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool WindowPresenter::makeTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  int w = 0, h = 0;
  outputSize(w, h);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  stale_ = true;
  return texture_ != nullptr;
}

void WindowPresenter::outputSize(int& w, int& h) const {
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return;
  }
  SDL_GetWindowSizeInPixels(window_, &w, &h);
}

void WindowPresenter::resized() {
  if (renderer_) makeTexture();
  stale_ = true;
}

void WindowPresenter::present(SDL_Surface& frame, const std::vector<PixelBox>& changed, bool whole) {
  whole = whole || stale_;
  if (renderer_) {
    if (!texture_) return;
    for (const SDL_Rect& r : rectsToSend(changed, whole, frame.w, frame.h))
      SDL_UpdateTexture(texture_, &r, static_cast<std::uint8_t*>(frame.pixels) + r.y * frame.pitch + r.x * 4,
                        frame.pitch);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    stale_ = false;
    return;
  }
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const std::vector<SDL_Rect> rects =
      rectsToSend(changed, whole, std::min(frame.w, screen->w), std::min(frame.h, screen->h));
  if (rects.empty()) return;
  // Same 32-bit layout (XRGB or ARGB): rows copied; any other: SDL converts.
  const bool sameLayout = screen->format->BytesPerPixel == 4 && screen->format->Rmask == 0x00FF0000u &&
                          screen->format->Gmask == 0x0000FF00u && screen->format->Bmask == 0x000000FFu;
  SDL_SetSurfaceBlendMode(&frame, SDL_BLENDMODE_NONE);
  for (SDL_Rect r : rects) {
    if (!sameLayout) {
      SDL_Rect to = r;
      SDL_BlitSurface(&frame, &r, screen, &to);
      continue;
    }
    for (int y = r.y; y < r.y + r.h; ++y)
      std::memcpy(static_cast<std::uint8_t*>(screen->pixels) + y * screen->pitch + r.x * 4,
                  static_cast<const std::uint8_t*>(frame.pixels) + y * frame.pitch + r.x * 4,
                  static_cast<std::size_t>(r.w) * 4);
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  stale_ = false;
}

}  // namespace quilmera::platform

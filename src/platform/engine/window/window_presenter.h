// WindowPresenter: puts composed frames on the window. With a GPU behind
// SDL's accelerated renderer the frame goes through a streaming texture, of
// which only the rects that changed are uploaded. Without one (no accelerated
// renderer, or one whose OpenGL is a software rasteriser such as Mesa's
// llvmpipe, which would spend most of a frame drawing and swapping the whole
// window) the changed rects are copied into the window's own framebuffer and
// only they are sent to the window system; where the window system has no
// framebuffer of its own, any renderer SDL has is used.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/engine/render/pixel_box.h"

namespace quilmera::platform {

class WindowPresenter {
 public:
  // Null when neither way works on this window.
  static std::unique_ptr<WindowPresenter> open(SDL_Window* window);
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // The window's drawable size in pixels (larger than its size on high-density screens).
  void outputSize(int& w, int& h) const;
  // After the window changed size: the next present shows the whole frame.
  void resized();
  // Shows `frame` (ARGB8888 of the output size). `changed` are the rects
  // where it differs from the frame shown last; `whole` shows all of it.
  void present(SDL_Surface& frame, const std::vector<PixelBox>& changed, bool whole);

 private:
  explicit WindowPresenter(SDL_Window* window) : window_(window) {}
  bool makeTexture();

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;  // null: the window framebuffer
  SDL_Texture* texture_ = nullptr;
  bool stale_ = true;  // the texture or framebuffer holds no frame yet
};

}  // namespace quilmera::platform

#include "platform/engine/window/window_events.h"

#include <SDL2/SDL.h>

#include <optional>
#include <utility>

#include "platform/engine/core/input.h"
#include "platform/engine/window/sdl_keys.h"
#include "platform/engine/window/window_loss_guard.h"

namespace quilmera::platform {

namespace {

// Window points → frame pixels with y from the bottom: mouse events come in
// window points, the frame is in output pixels (HiDPI).
class PointerScale {
 public:
  PointerScale(SDL_Window* window, int frameWidth, int frameHeight) : height_(frameHeight) {
    int ww = 0, wh = 0;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx_ = static_cast<float>(frameWidth) / ww;
      sy_ = static_cast<float>(frameHeight) / wh;
    }
  }
  Vec2 at(int x, int y) const { return Vec2{x * sx_, height_ - y * sy_}; }

 private:
  int height_;
  float sx_ = 1, sy_ = 1;
};

void pointerEvent(const SDL_Event& ev, const PointerScale& scale, Input& input) {
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button == SDL_BUTTON_LEFT) input.touchDown(0, scale.at(ev.button.x, ev.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button == SDL_BUTTON_LEFT) input.touchUp(0, scale.at(ev.button.x, ev.button.y));
      break;
    case SDL_MOUSEMOTION: input.touchMove(0, scale.at(ev.motion.x, ev.motion.y)); break;
    case SDL_MOUSEWHEEL: {
      // Where the pointer is now: a motion in this same batch is not yet in Input.
      // A sideways wheel (tilt, touchpad) scrolls like the ordinary one.
      const float steps = ev.wheel.y != 0 ? static_cast<float>(ev.wheel.y) : -static_cast<float>(ev.wheel.x);
      input.wheel(scale.at(ev.wheel.mouseX, ev.wheel.mouseY), steps);
      break;
    }
    default: break;
  }
}

// Typed text, dropped files and keys; true when the key asks to close.
bool keyboardEvent(const SDL_Event& ev, Input& input) {
  switch (ev.type) {
    case SDL_TEXTINPUT: input.typeText(ev.text.text); return false;
    // The input method's composition so far ("" once it ends).
    case SDL_TEXTEDITING: input.preedit(ev.edit.text); return false;
    case SDL_DROPFILE:
      if (ev.drop.file) {
        input.fileDropped(ev.drop.file);
        SDL_free(ev.drop.file);
      }
      return false;
    case SDL_KEYDOWN: {
      if (std::optional<KeyChord> chord = chordOf(ev.key.keysym)) input.keyPressed(std::move(*chord));
      // Window managers take Alt+F4 themselves; without one it reaches us.
      return ev.key.keysym.sym == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT);
    }
    default: return false;
  }
}

void windowEvent(const SDL_WindowEvent& ev, WindowEventBatch& batch) {
  if (ev.event == SDL_WINDOWEVENT_EXPOSED || ev.event == SDL_WINDOWEVENT_SHOWN ||
      ev.event == SDL_WINDOWEVENT_RESTORED || ev.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    batch.presentWanted = true;
  if (ev.event == SDL_WINDOWEVENT_SIZE_CHANGED) batch.resized = true;
}

}  // namespace

WindowEventBatch takeWindowEvents(SDL_Window* window, int frameWidth, int frameHeight, Input& input,
                                  WindowLossGuard* guard) {
  const PointerScale scale(window, frameWidth, frameHeight);
  WindowEventBatch batch;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_QUIT) batch.closeAsked = true;
    else if (ev.type == SDL_SYSWMEVENT) {
      if (guard) guard->observe(ev);
    } else if (ev.type == SDL_WINDOWEVENT) windowEvent(ev.window, batch);
    else if (keyboardEvent(ev, input)) batch.closeAsked = true;
    else pointerEvent(ev, scale, input);
  }
  return batch;
}

}  // namespace quilmera::platform

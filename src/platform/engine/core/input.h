// Input: the list of touches with phases, in screen pixels with the origin at
// the lower-left corner. The mouse is the first touch (id 0). The window's SDL
// events and the automation driver both inject through the same calls.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/key_chord.h"

namespace quilmera::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  Vec2 position;       // screen pixels, origin lower-left
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Injection: each takes effect in the next frame.
  void touchDown(int id, Vec2 screen);
  void touchMove(int id, Vec2 screen);
  void touchUp(int id, Vec2 screen);
  void cancelAll();
  void wheel(Vec2 screen, float steps);
  // Typed text and keys for the focused text input.
  void typeText(const std::string& utf8);
  void backspace();
  // An input method's text being composed ("" when it is dropped); its
  // committed text comes as typed text.
  void preedit(const std::string& utf8);
  // A key with modifiers: the focused text input takes its editing keys
  // (backspace, left, right, ctrl+v), and every key is in keys() for a frame.
  void keyPressed(KeyChord chord);

  // Files dropped onto the window, oldest first; taking them empties the list.
  void fileDropped(std::string path) { dropped_.push_back(std::move(path)); }
  std::vector<std::string> takeDroppedFiles() { return std::exchange(dropped_, {}); }

  // Touches of the current frame (ended ones stay for one frame).
  const std::vector<Touch>& touches() const { return touches_; }
  std::size_t touchCount() const { return touches_.size(); }
  const Touch* touch(std::size_t index) const { return index < touches_.size() ? &touches_[index] : nullptr; }
  // The mouse as the first touch: held, went down or up this frame.
  bool mouseButton() const;
  bool mouseDown() const;
  bool mouseUp() const;
  Vec2 mousePosition() const { return mouse_; }
  // Keys pressed this frame, in order; pressed("ctrl+z") asks for one.
  const std::vector<KeyChord>& keys() const { return keys_; }
  bool pressed(std::string_view chord) const;

  // Frame step (the engine calls it): applies queued events to the touch list.
  struct Event {
    enum Kind { Down, Move, Up, Cancel, Wheel, Text, Backspace, Key, Preedit } kind;
    int id = 0;
    Vec2 pos{};
    float steps = 0;
    std::string text{};
    KeyChord chord{};
  };
  std::vector<Event> beginFrame();

 private:
  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<KeyChord> keys_;
  Vec2 mouse_;
  std::vector<std::string> dropped_;
};

}  // namespace quilmera::platform

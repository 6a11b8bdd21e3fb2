// Touch list bookkeeping: queued events become one phase change per touch per frame.
#include "platform/engine/core/input.h"

#include <algorithm>
#include <set>

namespace quilmera::platform {

void Input::touchDown(int id, Vec2 screen) { queue_.push_back({Event::Down, id, screen}); }
void Input::touchMove(int id, Vec2 screen) { queue_.push_back({Event::Move, id, screen}); }
void Input::touchUp(int id, Vec2 screen) { queue_.push_back({Event::Up, id, screen}); }
void Input::cancelAll() { queue_.push_back({Event::Cancel}); }
void Input::wheel(Vec2 screen, float steps) { queue_.push_back({Event::Wheel, 0, screen, steps}); }
void Input::typeText(const std::string& utf8) { queue_.push_back({Event::Text, 0, {}, 0, utf8}); }
void Input::backspace() { queue_.push_back({Event::Backspace}); }
void Input::preedit(const std::string& utf8) { queue_.push_back({Event::Preedit, 0, {}, 0, utf8}); }
void Input::keyPressed(KeyChord chord) {
  Event e{Event::Key};
  e.chord = std::move(chord);
  queue_.push_back(std::move(e));
}

bool Input::pressed(std::string_view chord) const {
  const std::optional<KeyChord> wanted = KeyChord::parse(chord);
  // Text that does not parse counts as not pressed. The comparison includes the modifiers, so "z"
  // does not match while ctrl+z is pressed.
  return wanted && std::find(keys_.begin(), keys_.end(), *wanted) != keys_.end();
}

bool Input::mouseButton() const {
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
    // Held includes the frame in which the touch began, but not the one in which it ended.
    return t.id == 0 && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
  });
}
bool Input::mouseDown() const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.id == 0 && t.phase == TouchPhase::Began; });
}
bool Input::mouseUp() const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.id == 0 && t.phase == TouchPhase::Ended; });
}

std::vector<Input::Event> Input::beginFrame() {
  // Touches that ended last frame leave; the rest stand still unless moved.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    // Cleared each frame because the moves below add to it: two moves from x = 0 to 3 and then to
    // 5 leave a delta of 5.
    t.deltaPosition = {};
  }
  keys_.clear();
  std::vector<Event> applied, later;
  std::set<int> changed;  // a touch begins or ends at most once a frame
  for (Event& e : queue_) {
    const bool phaseChange = e.kind == Event::Down || e.kind == Event::Up;
    // Once a touch has gone down or up in this frame, its further events, moves included, wait for
    // the next one in their order. A down and up queued together thus show as Began in one frame
    // and Ended in the next, so mouseDown() and mouseUp() each get a frame to see them.
    if ((e.kind == Event::Down || e.kind == Event::Up || e.kind == Event::Move) && changed.count(e.id)) {
      later.push_back(std::move(e));
      continue;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
    switch (e.kind) {
      case Event::Down:
        // A second down for an id already in the list only shifts its position; the touch does not
        // begin again.
        if (it == touches_.end()) touches_.push_back({e.id, e.pos, {}, TouchPhase::Began});
        else it->position = e.pos;
        break;
      case Event::Move:
        if (it != touches_.end()) {
          it->deltaPosition = it->deltaPosition + (e.pos - it->position);
          it->position = e.pos;
          if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
        break;
      case Event::Up:
        // An up for an unknown id leaves the touch list alone, yet the event is still returned in
        // `applied`.
        if (it != touches_.end()) {
          it->deltaPosition = it->deltaPosition + (e.pos - it->position);
          it->position = e.pos;
          it->phase = TouchPhase::Ended;
        }
        break;
      case Event::Cancel:
        // Cancelled touches stay listed for this frame and are erased at the start of the next
        // beginFrame().
        for (Touch& t : touches_) t.phase = TouchPhase::Cancelled;
        break;
      // Copied rather than moved, because the event itself is still handed back with its chord.
      case Event::Key: keys_.push_back(e.chord); break;
      // Wheel, text, backspace and preedit change no state here; they reach the caller through the
      // returned list.
      default: break;
    }
    // Done whether or not a touch is held, so a move with id 0 and no button down still updates
    // mousePosition().
    if (e.kind == Event::Down || e.kind == Event::Move || e.kind == Event::Up) mouse_ = e.id == 0 ? e.pos : mouse_;
    if (phaseChange) changed.insert(e.id);
    applied.push_back(std::move(e));
  }
  // The held-back events become the start of the queue, ahead of whatever is injected after this
  // call.
  queue_ = std::move(later);
  return applied;
}

}  // namespace quilmera::platform

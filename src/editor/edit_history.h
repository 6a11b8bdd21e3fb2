// EditHistory: the bounded undo and redo history of one kind of work (the
// editor's character, the composed scene). It keeps steps, each a change as
// a `Step` knows it (what it was before and after); it never touches the
// work itself. The caller applies what undo() and redo() hand back.
//
// Steps in a burst coalesce: a step pushed with the same non-empty burst key
// as the newest one, within `burstSeconds` of that one's last push, joins it
// (Step::absorb takes the later change), so a run of keystrokes is one step.
// A push after an undo drops the steps that could have been redone.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

namespace quilmera::editor {

template <class Step>
class EditHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 100;

  explicit EditHistory(std::size_t limit = kDefaultLimit, double burstSeconds = 1.5)
      : limit_(limit == 0 ? 1 : limit), burstSeconds_(burstSeconds) {}

  // Records a change made at app time `now`.
  void push(Step step, const std::string& burstKey = {}, double now = 0) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (!burstKey.empty() && done_ > 0 && joinable_ && steps_.back().burstKey == burstKey &&
        now - steps_.back().lastPush <= burstSeconds_) {
      steps_.back().step.absorb(std::move(step));
      steps_.back().lastPush = now;
      return;
    }
    steps_.push_back(Entry{std::move(step), burstKey, now});
    if (steps_.size() > limit_) steps_.pop_front();
    done_ = steps_.size();
    joinable_ = true;
  }

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }

  // The step to take back (its "before" is to be applied), or null at the start.
  const Step* undo() {
    if (!canUndo()) return nullptr;
    joinable_ = false;
    return &steps_[--done_].step;
  }
  // The step to make again (its "after" is to be applied), or null at the end.
  const Step* redo() {
    if (!canRedo()) return nullptr;
    joinable_ = false;
    return &steps_[done_++].step;
  }

  // Ends the current burst: the next push starts a step of its own.
  void endBurst() { joinable_ = false; }

  void clear() {
    steps_.clear();
    done_ = 0;
  }

  std::size_t size() const { return steps_.size(); }
  std::size_t limit() const { return limit_; }
  // How many of the steps are done (the rest can be redone).
  std::size_t doneCount() const { return done_; }
  // The steps oldest first, for keeping and measuring.
  template <class Fn>
  void forEach(Fn&& fn) const {
    for (const Entry& e : steps_) fn(e.step);
  }
  // Replaces the whole history (a kept one read back); `done` is clamped.
  void assign(std::deque<Step> steps, std::size_t done) {
    steps_.clear();
    for (Step& s : steps) steps_.push_back(Entry{std::move(s), {}, 0});
    while (steps_.size() > limit_) {
      steps_.pop_front();
      if (done > 0) --done;
    }
    done_ = done < steps_.size() ? done : steps_.size();
    joinable_ = false;
  }

 private:
  struct Entry {
    Step step;
    std::string burstKey;
    double lastPush = 0;
  };
  std::deque<Entry> steps_;
  std::size_t done_ = 0;
  std::size_t limit_;
  double burstSeconds_;
  bool joinable_ = false;
};

}  // namespace quilmera::editor

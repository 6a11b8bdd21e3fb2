// What happens when a user action fails on data or the machine (a stored
// value that does not read, a store or disk that refuses a write: errors
// derived from std::runtime_error): the action ends there, a log line says
// which action and why, and the notice (a message panel, set by the app)
// tells the user. The frame loop and the app go on. Programmer errors
// (std::logic_error and the rest) are not caught.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quilmera::platform {

class ActionFailures {
 public:
  using Notice = std::function<void(const std::string& why)>;

  // Replaces the notice; an empty one only logs.
  void setNotice(Notice notice) { notice_ = std::move(notice); }

  // Logs "WHAT: why" and shows the notice with `why`.
  void report(const std::string& what, const std::string& why);

  // Runs `f`; a std::runtime_error from it is reported as "ACTION SUBJECT
  // failed: why" ("pressing btnSave failed: ..."). False when it failed.
  template <class F>
  bool guard(std::string_view action, std::string_view subject, F&& f) {
    try {
      f();
      return true;
    } catch (const std::runtime_error& e) {
      std::string what(action);
      if (!subject.empty()) what.append(" ").append(subject);
      report(what + " failed", e.what());
      return false;
    }
  }

 private:
  Notice notice_;
  bool reporting_ = false;
};

}  // namespace quilmera::platform

// Shared helpers of the command groups, and the full driver table.
#include "program/command_support.h"

#include <charconv>
#include <cmath>

#include "program/print_commands.h"

namespace quilmera::driver {
namespace {

// Gives the command groups checked access to the session and turns their words into numbers. The
// three argument readers share this template, while objectAt and runFrames reach the program
// through app(), so a missing app fails in one place. Failures detected here leave as
// CommandFailure with a reason, and driverCommands builds one table by handing it to each group in
// turn.
template <typename T>
T readWhole(std::string_view text, std::string_view what) {
  T value{};
  const char* begin = text.data();
  // from_chars accepts a minus but no plus, so a leading plus is stepped over and "+5" reads as 5.
  if (!text.empty() && text.front() == '+') ++begin;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(begin, end, value);
  // The whole text must be used: "12px" stops at the p, "+" alone has nothing left, and a value
  // too large for T comes back as an error.
  if (begin == end || error != std::errc() || at != end) {
    throw CommandFailure(std::string(what) + " \"" + std::string(text) + "\" is not a number");
  }
  // from_chars also reads "inf" and "nan", which would slip past later range tests.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) throw CommandFailure(std::string(what) + " must be finite");
  }
  return value;
}

}  // namespace

App& app(DriverSession& session) {
  if (session.app == nullptr) throw CommandFailure("the app is not running");
  return *session.app;
}

platform::SceneObject& objectAt(DriverSession& session, const std::string& path) {
  platform::SceneObject* object = app(session).engine().scenes().findPath(path);
  if (object == nullptr) throw CommandFailure("no object at the path \"" + path + "\"");
  return *object;
}

float floatArgument(std::string_view text, std::string_view what) { return readWhole<float>(text, what); }
double secondsArgument(std::string_view text, std::string_view what) { return readWhole<double>(text, what); }
long long integerArgument(std::string_view text, std::string_view what) { return readWhole<long long>(text, what); }

std::string joined(Arguments words, char separator) {
  std::string text;
  for (const auto& w : words) {
    // Compares addresses, not text, so a repeated first word still gets its separator.
    if (&w != words.data()) text += separator;
    text += w;
  }
  return text;
}

void runFrames(DriverSession& session, long long count) {
  App& a = app(session);
  // Quit is tested before each frame, so a quit during frame 3 of 10 stops there; a count of zero
  // or less runs none.
  for (long long i = 0; i < count && !a.engine().quitRequested(); ++i) a.runFrame();
}

}  // namespace quilmera::driver

namespace quilmera {

CommandTable driverCommands() {
  CommandTable table;
  addPrintCommands(table);
  addSceneReadCommands(table);
  addStoreCommands(table);
  addInputCommands(table);
  addTimeCommands(table);
  addServiceCommands(table);
  addGifFileCommands(table);
  return table;
}

}  // namespace quilmera

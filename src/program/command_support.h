// Helpers shared by the driver's command groups: the app of a session,
// objects by driver path, and argument readers that fail with a reason.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/scene_object.h"
#include "program/app.h"
#include "program/command_table.h"
#include "program/driver_session.h"

namespace quilmera::driver {

App& app(DriverSession& session);
// The object at a driver path (see SceneManager::findPath); fails when none.
platform::SceneObject& objectAt(DriverSession& session, const std::string& path);
// A component of the object at `path`; fails naming what is missing.
template <class T>
T& componentAt(DriverSession& session, const std::string& path, const char* what) {
  platform::SceneObject& object = objectAt(session, path);
  T* component = object.get<T>();
  if (component == nullptr) throw CommandFailure("\"" + path + "\" has no " + what);
  return *component;
}

float floatArgument(std::string_view text, std::string_view what);
double secondsArgument(std::string_view text, std::string_view what);
long long integerArgument(std::string_view text, std::string_view what);
// The words joined by the separator (no separator after the last).
std::string joined(Arguments words, char separator);
// Runs frames of 1/60 s app time.
void runFrames(DriverSession& session, long long count);

}  // namespace quilmera::driver

namespace quilmera {
// The command groups, each in its own file.
void addSceneReadCommands(CommandTable& table);
void addStoreCommands(CommandTable& table);
void addInputCommands(CommandTable& table);
void addTimeCommands(CommandTable& table);
void addServiceCommands(CommandTable& table);
void addGifFileCommands(CommandTable& table);
}  // namespace quilmera

// Input: press, tap, touch, keys, dropped files, and setting text inputs,
// toggles and sliders.
#include <filesystem>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"
#include "program/command_support.h"

namespace quilmera {
namespace {

using driver::app;
using driver::componentAt;

// Controls the user could not reach: hidden, or switched off.
void checkReachable(const std::string& path, const platform::UiControl& control) {
  if (!control.object().activeInHierarchy()) throw CommandFailure("\"" + path + "\" is hidden");
  if (!control.interactable()) throw CommandFailure("\"" + path + "\" is not interactable");
}

// Calls the button itself rather than touching a point, so its place on the screen plays no part.
// The frame afterwards gives the app a turn before the next command.
void press(DriverSession& s, Arguments a) {
  auto& button = componentAt<platform::Button>(s, a[0], "button");
  checkReachable(a[0], button);
  button.press();
  driver::runFrames(s, 1);
}

// Reads a[at] and a[at + 1] without a test, so the caller's argument count must cover both: tap
// starts at 0, touch at 1 because its first argument is the action.
platform::Vec2 pixel(Arguments a, std::size_t at) {
  return {driver::floatArgument(a[at], "X"), driver::floatArgument(a[at + 1], "Y")};
}

// Down and up get a frame each, at the same point; without the frame between them the app would
// have none in which the finger is down.
void tap(DriverSession& s, Arguments a) {
  const platform::Vec2 p = pixel(a, 0);
  app(s).engine().input().touchDown(0, p);
  driver::runFrames(s, 1);
  app(s).engine().input().touchUp(0, p);
  driver::runFrames(s, 1);
}

// One step of a gesture per command, with a frame after it: down at 100 200, move to 300 200, then
// up at 300 200 makes a drag over three frames. It shares touch 0 with tap.
void touch(DriverSession& s, Arguments a) {
  const platform::Vec2 p = pixel(a, 1);
  auto& input = app(s).engine().input();
  if (a[0] == "down") {
    input.touchDown(0, p);
  } else if (a[0] == "move") {
    input.touchMove(0, p);
  } else if (a[0] == "up") {
    input.touchUp(0, p);
  } else {
    throw CommandFailure("touch wants down, move or up, not \"" + a[0] + "\"");
  }
  driver::runFrames(s, 1);
}

// Sets the named field's text directly, where commit goes through the engine's input to the
// focused one. No frame runs here.
void type(DriverSession& s, Arguments a) {
  auto& input = componentAt<platform::TextInput>(s, a[0], "text input");
  checkReachable(a[0], input);
  input.setText(a[1]);
}

void key(DriverSession& s, Arguments a) {
  std::optional<platform::KeyChord> chord = platform::KeyChord::parse(a[0]);
  if (!chord) throw CommandFailure("\"" + a[0] + "\" is not a key (e.g. z, escape, ctrl+z, ctrl+shift+z)");
  app(s).engine().input().keyPressed(std::move(*chord));
  driver::runFrames(s, 1);
}

// An input method's text: composed (shown at the caret, not yet typed), or
// committed into the focused field as typed.
void preedit(DriverSession& s, Arguments a) {
  app(s).engine().input().preedit(a[0]);
  driver::runFrames(s, 1);
}

void commit(DriverSession& s, Arguments a) {
  app(s).engine().input().typeText(a[0]);
  driver::runFrames(s, 1);
}

void drop(DriverSession& s, Arguments a) {
  // The path reaches the app as a desktop's drop would, whatever it names.
  app(s).engine().input().fileDropped(std::filesystem::absolute(a[0]).string());
  // This frame lets the app take the dropped file; before it there would be no read of that
  // picture for settle to wait on.
  driver::runFrames(s, 1);
  // A dropped picture is read off the interface thread: waited for, as pick does.
  if (app(s).services().pictureReads().settle() == platform::PictureReads::Settled::Ended) driver::runFrames(s, 1);
}

void toggle(DriverSession& s, Arguments a) {
  auto& toggle = componentAt<platform::Toggle>(s, a[0], "toggle");
  checkReachable(a[0], toggle);
  // Checked before the change, since the comparison below would take a misspelt word for off.
  if (a[1] != "on" && a[1] != "off") throw CommandFailure("toggle wants on or off, not \"" + a[1] + "\"");
  toggle.setOn(a[1] == "on");
}

void slide(DriverSession& s, Arguments a) {
  auto& slider = componentAt<platform::Slider>(s, a[0], "slider");
  checkReachable(a[0], slider);
  const float value = driver::floatArgument(a[1], "the value");
  // Both ends are allowed: 0 and 1 pass, while 1.2 fails and leaves the slider as it was.
  if (value < 0 || value > 1) throw CommandFailure("a slider's value lies in 0..1, not " + a[1]);
  slider.setValue(value);
}

}  // namespace

// The two numbers are the least and the most arguments. The handlers index their arguments without
// a test, so one that reads a further argument needs its counts raised here.
void addInputCommands(CommandTable& table) {
  table.addCommand("press", {"press PATH", 1, 1, press});
  table.addCommand("tap", {"tap X Y", 2, 2, tap});
  table.addCommand("touch", {"touch down|move|up X Y", 3, 3, touch});
  table.addCommand("type", {"type PATH TEXT", 2, 2, type});
  table.addCommand("key", {"key NAME (e.g. key ctrl+z)", 1, 1, key});
  table.addCommand("preedit", {"preedit TEXT (\"\" ends it)", 1, 1, preedit});
  table.addCommand("commit", {"commit TEXT", 1, 1, commit});
  table.addCommand("drop", {"drop FILE", 1, 1, drop});
  table.addCommand("toggle", {"toggle PATH on|off", 2, 2, toggle});
  table.addCommand("slide", {"slide PATH VALUE", 2, 2, slide});
}

}  // namespace quilmera

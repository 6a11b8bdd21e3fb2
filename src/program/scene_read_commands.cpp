// Scene reads: `load` and the print forms text, shown, sprite, fill, sound, colour,
// position, rotation, tree, count, cut and covered.
#include "platform/engine/audio/sound_source.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/text_layout_check.h"
#include "platform/engine/ui/text_input.h"
#include "program/command_support.h"
#include "program/number_text.h"

namespace quilmera {
namespace {

using driver::app;
using driver::objectAt;
using platform::SceneObject;

// A text field is tried before a label, so an object carrying both answers with the field's text.
// An object with neither fails the command instead of giving an empty line, which would look like
// an empty text.
std::string text(DriverSession& s, Arguments a) {
  SceneObject& object = objectAt(s, a[0]);
  if (auto* input = object.get<platform::TextInput>()) return input->text();
  if (auto* label = object.get<platform::Label>()) return label->text();
  throw CommandFailure("\"" + a[0] + "\" has no text");
}

// Looks the path up with findPath and tests for null itself, so a missing object is an answer,
// "absent", and a script can check that something is gone without failing.
std::string shown(DriverSession& s, Arguments a) {
  SceneObject* object = app(s).engine().scenes().findPath(a[0]);
  if (object == nullptr) return "absent";
  return object->activeInHierarchy() ? "shown" : "hidden";
}

std::string sprite(DriverSession& s, Arguments a) {
  const auto& image = driver::componentAt<platform::Image>(s, a[0], "image");
  // An image may have no sprite set; that reads as "none", while an object without an image is
  // left to componentAt.
  return image.sprite() ? image.sprite()->name() : "none";
}

std::string fill(DriverSession& s, Arguments a) {
  return numbersText({driver::componentAt<platform::Image>(s, a[0], "image").fillAmount()});
}

// "playing SECONDS" (app time since it began) or "stopped", then "muted" when muted.
std::string sound(DriverSession& s, Arguments a) {
  const auto& source = driver::componentAt<platform::SoundSource>(s, a[0], "sound");
  std::string out =
      source.isPlaying() ? "playing " + numbersText({static_cast<float>(source.secondsPlaying())}) : "stopped";
  // Added in both states, so a source that is muted and not playing reads "stopped muted".
  if (source.mute()) out += " muted";
  return out;
}

// Gives red, green, blue and alpha in that order. The image wins over the label when an object has
// both.
std::string colour(DriverSession& s, Arguments a) {
  SceneObject& object = objectAt(s, a[0]);
  platform::Colour c;
  if (auto* image = object.get<platform::Image>()) {
    c = image->colour();
  } else if (auto* label = object.get<platform::Label>()) {
    c = label->colour();
  } else {
    throw CommandFailure("\"" + a[0] + "\" has no image or label");
  }
  return numbersText({c.r, c.g, c.b, c.a});
}

// The position is the local one, relative to the parent, so moving a parent leaves its children's
// answers unchanged.
std::string position(DriverSession& s, Arguments a) {
  const platform::Vec3 p = objectAt(s, a[0]).localPosition();
  return numbersText({p.x, p.y, p.z});
}

// The four numbers are the local quaternion as x, y, z, w, not angles in degrees.
std::string rotation(DriverSession& s, Arguments a) {
  const platform::Quat q = objectAt(s, a[0]).localRotation();
  return numbersText({q.x, q.y, q.z, q.w});
}

// Appends the object and then its descendants, parents before children, two blanks per level:
// depth 2 gives four blanks before the name. All calls share `out`, and a line break goes in only
// when it already holds text, so the result has none at its end.
void treeLines(const SceneObject& object, int depth, std::string& out) {
  if (!out.empty()) out += '\n';
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.name();
  // Tests the object's own flag, so children of a hidden object carry no mark unless they are
  // switched off themselves; `shown` asks about the hierarchy instead.
  if (!object.activeSelf()) out += " (hidden)";
  for (const auto& child : object.children()) treeLines(*child, depth + 1, out);
}

std::string tree(DriverSession& s, Arguments a) {
  std::string out;
  // The path is optional here, so the argument count is tested before a[0] is touched.
  if (!a.empty()) {
    treeLines(objectAt(s, a[0]), 0, out);
    return out;
  }
  // Every root starts at depth 0 and adds to the same text, one tree after another.
  for (SceneObject* root : app(s).engine().scenes().allRoots()) treeLines(*root, 0, out);
  return out;
}

// The name of the control holding the keyboard focus (the one the ring
// goes round, or a text field a touch focused), or none.
std::string focus(DriverSession& s, Arguments) {
  const SceneObject* focused = app(s).engine().keyboardFocus();
  return focused ? focused->name() : "none";
}

// A text field's input-method composition, or none.
std::string preedit(DriverSession& s, Arguments a) {
  const std::string& text = driver::componentAt<platform::TextInput>(s, a[0], "text input").preedit();
  return text.empty() ? "none" : text;
}

std::string count(DriverSession& s, Arguments a) { return std::to_string(app(s).engine().scenes().countByName(a[0])); }

// The whole screen composed as it is now, for the layout's checks.
const platform::Renderer& composedNow(DriverSession& s) {
  platform::Renderer& renderer = app(s).engine().renderer();
  // The order matters: the flag must be on before the screen is composed, and the invalidation
  // keeps readScreen from reusing an earlier composition made without notes. The pixels are
  // dropped; callers read the notes from the renderer after the flag is off again.
  renderer.notesLayout = true;
  renderer.invalidate();
  (void)app(s).engine().readScreen();
  renderer.notesLayout = false;
  return renderer;
}

// The labels whose text is cut at their rect.
std::string cut(DriverSession& s, Arguments) {
  const std::vector<std::string> labels = platform::cutTexts(composedNow(s));
  return labels.empty() ? "none" : driver::joined(labels, ' ');
}

// The labels whose text a control of their card is drawn over: "PATH under NAME", ", " between.
std::string covered(DriverSession& s, Arguments) {
  std::string found;
  for (const platform::CoveredText& c : platform::coveredTexts(composedNow(s)))
    found += (found.empty() ? "" : ", ") + c.text + " under " + c.control;
  return found.empty() ? "none" : found;
}

// A scene that cannot be loaded becomes a CommandFailure with the same message, which runScript
// reports with the line number.
void load(DriverSession& s, Arguments a) {
  try {
    app(s).loadScene(a[0]);
  } catch (const std::runtime_error& e) {
    throw CommandFailure(e.what());
  }
}

}  // namespace

// The two numbers are the fewest and most arguments accepted. The functions above index a[0]
// without a check, so a form that reads it needs a minimum of 1, or its own test as in tree.
void addSceneReadCommands(CommandTable& table) {
  table.addCommand("load", {"load SCENE", 1, 1, load});
  table.addPrintForm("text", {"text PATH", 1, 1, text});
  table.addPrintForm("shown", {"shown PATH", 1, 1, shown});
  table.addPrintForm("focus", {"focus", 0, 0, focus});
  table.addPrintForm("preedit", {"preedit PATH", 1, 1, preedit});
  table.addPrintForm("sprite", {"sprite PATH", 1, 1, sprite});
  table.addPrintForm("colour", {"colour PATH", 1, 1, colour});
  table.addPrintForm("fill", {"fill PATH", 1, 1, fill});
  table.addPrintForm("sound", {"sound PATH", 1, 1, sound});
  table.addPrintForm("position", {"position PATH", 1, 1, position});
  table.addPrintForm("rotation", {"rotation PATH", 1, 1, rotation});
  table.addPrintForm("tree", {"tree [PATH]", 0, 1, tree});
  table.addPrintForm("count", {"count NAME", 1, 1, count});
  table.addPrintForm("cut", {"cut", 0, 0, cut});
  table.addPrintForm("covered", {"covered", 0, 0, covered});
}

}  // namespace quilmera

// Readers of the component elements of a scene file, one per element name.
#include <algorithm>
#include <map>

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/camera.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/image_mask.h"
#include "platform/engine/render/label.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"
#include "platform/scenes/scene_behaviours.h"
#include "platform/scenes/scene_values.h"

namespace quilmera::platform::scene_build {
namespace {

using Reader = void (*)(Context&, const SceneNode&, SceneObject&);

// Names only the first child, at that child's own line. The readers call it after finish(), so a
// fault in the element's own attributes is reported before a stray child.
void noChildren(Context& context, const SceneNode& node) {
  if (!node.children.empty()) context.fail(node.children.front(), "<" + node.element + "> holds no elements");
}

// Throws std::invalid_argument like the scene_values readers, so it can be handed to
// Attributes::get in the same way. The match is exact: "Left" is refused.
HAlign hAlign(std::string_view text) {
  if (text == "left") return HAlign::Left;
  if (text == "centre" || text == "center") return HAlign::Centre;
  if (text == "right") return HAlign::Right;
  throw std::invalid_argument("align is left, centre or right");
}

// Same contract as hAlign, but the words differ: the vertical centre is "middle", and "centre" is
// refused here.
VAlign vAlign(std::string_view text) {
  if (text == "top") return VAlign::Top;
  if (text == "middle") return VAlign::Middle;
  if (text == "bottom") return VAlign::Bottom;
  throw std::invalid_argument("valign is top, middle or bottom");
}

// Works on a copy of the style passed in and overwrites only what the element states, so the
// caller's style supplies the defaults. Calling finish() is left to the caller, which may have
// more attributes to read.
TextStyle readStyle(Attributes& a, TextStyle style) {
  if (auto v = a.get("font-size", scene_values::number)) style.size = *v;
  if (auto v = a.get("colour", scene_values::colour)) style.colour = *v;
  if (auto v = a.get("align", hAlign)) style.hAlign = *v;
  if (auto v = a.get("valign", vAlign)) style.vAlign = *v;
  if (auto v = a.get("wrap", scene_values::truth)) style.wrap = *v;
  if (auto v = a.get("bold", scene_values::truth)) style.bold = *v;
  // A negative padding is raised to 0 rather than reported, so "-4" reads as 0.
  if (auto v = a.get("padding", scene_values::number)) style.padding = std::max(0.0f, *v);
  return style;
}

void readInteractable(Attributes& a, UiControl& control) {
  if (auto v = a.get("interactable", scene_values::truth)) control.setInteractable(*v);
}

void camera(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& c = object.add<Camera>();
  if (auto v = a.get("zoom", scene_values::number)) c.zoom = *v;
  a.finish();
  noChildren(context, node);
}

// Creates the component first and then changes only what the element states; an absent attribute
// leaves the Image's own default in force. The other component readers follow the same pattern.
void image(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& image = object.add<Image>();
  // The attribute is taken before the loader is tested, so it counts as read even when no sprite
  // loader is set. The test itself is needed because calling an empty std::function throws
  // std::bad_function_call.
  if (auto path = a.take("sprite"); path && context.assets.sprite)
    image.setSprite(context.assets.sprite(std::string(*path)));
  if (auto v = a.get("colour", scene_values::colour)) image.setColour(*v);
  if (auto v = a.get("preserve-aspect", scene_values::truth)) image.setPreserveAspect(*v);
  if (auto v = a.get("fit-content", scene_values::truth)) image.setFitContent(*v);
  if (auto v = a.get("cover", scene_values::truth)) image.setCover(*v);
  if (auto v = a.get("raycast", scene_values::truth)) image.setRaycastTarget(*v);
  if (auto v = a.get("fill-amount", scene_values::number)) image.setFillAmount(*v);
  // Only true acts: setNativeSize is a call without an off setting, so "false" means the same as
  // leaving the attribute out. Keep it after setSprite, so that the sprite is in place when the
  // call is made.
  if (auto v = a.get("native-size", scene_values::truth); v && *v) image.setNativeSize();
  a.finish();
  noChildren(context, node);
}

void mask(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& mask = object.add<ImageMask>();
  if (auto path = a.take("sprite"); path && context.assets.sprite)
    mask.setSprite(context.assets.sprite(std::string(*path)));
  if (auto v = a.get("invert", scene_values::truth)) mask.setInverted(*v);
  // The frame may stand further down the document, so only its path is noted now and the lambda
  // runs once the tree exists. Capturing the reference mask by reference binds to the component
  // itself, not to this function's local name, so it remains usable after the return for as long
  // as the component stays at its address.
  if (auto frame = a.take("frame")) {
    context.reference(node, std::string(*frame), [&mask](SceneObject& o) { mask.setFrame(o.handle()); });
  }
  a.finish();
  noChildren(context, node);
}

void label(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& label = object.add<Label>();
  // The file's text is the English source of the shown one.
  if (auto text = a.take("text")) label.setTranslatedText(std::string(*text));
  label.setStyle(readStyle(a, label.style()));
  a.finish();
  noChildren(context, node);
}

void button(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& button = object.add<Button>();
  readInteractable(a, button);
  if (auto text = a.take("key")) {
    // A bad chord comes back as an empty optional, not as an exception, so the fault has to be
    // raised here; otherwise an empty key would be passed to setKey.
    std::optional<KeyChord> key = KeyChord::parse(*text);
    if (!key)
      context.fail(node, "key is a key with modifiers, such as escape or ctrl+s, not \"" + std::string(*text) + "\"");
    button.setKey(std::move(key));
  }
  a.finish();
  // Unlike the other controls, a button takes child elements. They are read in document order,
  // each adding its binding to this button, and anything but <click> stops the build at the
  // child's line.
  for (const SceneNode& child : node.children) {
    if (child.element != "click") context.fail(child, "<button> holds <click> elements, not <" + child.element + ">");
    readClick(context, child, button);
  }
}

void textInput(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& input = object.add<TextInput>();
  readInteractable(a, input);
  if (auto v = a.get("limit", scene_values::integer)) input.setCharacterLimit(*v);
  if (auto v = a.take("placeholder")) input.setTranslatedPlaceholder(std::string(*v));
  input.setStyle(readStyle(a, input.style()));
  // Set after the limit and style, so the control is already configured when its first text
  // arrives. The text is passed on as written, whereas the placeholder goes in as a source text
  // for translation.
  if (auto v = a.take("text")) input.setText(std::string(*v));
  a.finish();
  noChildren(context, node);
}

void toggle(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& toggle = object.add<Toggle>();
  readInteractable(a, toggle);
  if (auto v = a.get("on", scene_values::truth)) toggle.setOn(*v, false);
  if (auto mark = a.take("check-mark")) {
    context.reference(node, std::string(*mark), [&toggle](SceneObject& o) { toggle.setCheckMark(o.handle()); });
  }
  a.finish();
  noChildren(context, node);
}

void slider(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& slider = object.add<Slider>();
  readInteractable(a, slider);
  if (auto v = a.get("vertical", scene_values::truth)) slider.setVertical(*v);
  if (auto v = a.get("value", scene_values::number)) slider.setValue(*v, false);
  if (auto handle = a.take("handle")) {
    context.reference(node, std::string(*handle), [&slider](SceneObject& o) { slider.setHandle(o.handle()); });
  }
  a.finish();
  noChildren(context, node);
}

void scrollView(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& view = object.add<ScrollView>();
  readInteractable(a, view);
  // Both directions go to the view in one call, so the defaults are settled here. With neither
  // attribute the view scrolls vertically only; horizontal="true" alone gives both directions, and
  // a purely horizontal view also needs vertical="false".
  const bool horizontal = a.get("horizontal", scene_values::truth).value_or(false);
  const bool vertical = a.get("vertical", scene_values::truth).value_or(true);
  view.setDirections(horizontal, vertical);
  // Required, unlike the frame, check-mark and handle paths of other components: a scroll view
  // without content stops the build.
  const std::string content = a.required("content");
  context.reference(node, content, [&view](SceneObject& o) { view.setContent(o.handle()); });
  a.finish();
  noChildren(context, node);
}

void grid(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& grid = object.add<GridLayout>();
  if (auto v = a.get("cell-size", scene_values::vec2)) grid.cellSize = *v;
  if (auto v = a.get("spacing", scene_values::vec2)) grid.spacing = *v;
  if (auto v = a.get("padding", scene_values::number)) grid.padding = *v;
  if (auto v = a.get("fit-rect", scene_values::truth)) grid.fitRect = *v;
  // Held as optionals until both are checked, because "absent" and "0" must be told apart: an
  // absent count is fine, while columns="0" is a fault.
  const auto columns = a.get("columns", scene_values::integer);
  const auto rows = a.get("rows", scene_values::integer);
  // The layout has one constraint kind and one count, so two limits could not both be stored. With
  // neither attribute, the constraint GridLayout starts with is kept.
  if (columns && rows) context.fail(node, "<grid> takes columns or rows, not both");
  if ((columns && *columns < 1) || (rows && *rows < 1)) context.fail(node, "a grid needs at least one column or row");
  if (columns) {
    grid.constraint = GridLayout::Constraint::FixedColumns;
    grid.constraintCount = *columns;
  } else if (rows) {
    grid.constraint = GridLayout::Constraint::FixedRows;
    grid.constraintCount = *rows;
  }
  a.finish();
  noChildren(context, node);
}

void sound(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& sound = object.add<SoundSource>();
  // The clip loader is called right here, so this reader has to run on the interface thread, as
  // SceneAssets promises for clips.
  if (auto path = a.take("clip"); path && context.assets.clip) sound.setClip(context.assets.clip(std::string(*path)));
  if (auto v = a.get("loop", scene_values::truth)) sound.setLoop(*v);
  if (auto v = a.get("play-on-awake", scene_values::truth)) sound.playOnAwake = *v;
  if (auto v = a.get("volume", scene_values::number)) sound.setVolume(*v);
  if (auto v = a.get("mute", scene_values::truth)) sound.setMute(*v);
  a.finish();
  noChildren(context, node);
}

void boxBody(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& body = object.add<BoxBody>();
  if (auto v = a.get("size", scene_values::vec2)) body.size = *v;
  if (auto v = a.get("offset", scene_values::vec2)) body.offset = *v;
  if (auto v = a.get("sensor", scene_values::truth)) body.isSensor = *v;
  if (auto v = a.get("dynamic", scene_values::truth)) body.dynamic = *v;
  a.finish();
  noChildren(context, node);
}

// Returns a complete animation by value and touches no component; animator() adds it. Each <key>
// gets its own Attributes, so its faults are reported against the key's line and not the
// animation's.
Animation readAnimation(Context& context, const SceneNode& node) {
  Attributes a(context, node);
  Animation animation;
  animation.name = a.required("name");
  animation.length = a.get("length", scene_values::number).value_or(0.0f);
  animation.loop = a.get("loop", scene_values::truth).value_or(false);
  a.finish();
  for (const SceneNode& child : node.children) {
    if (child.element != "key") context.fail(child, "<animation> holds <key> elements, not <" + child.element + ">");
    Attributes k(context, child);
    Keyframe key;
    key.time = k.get("time", scene_values::number).value_or(0.0f);
    // These optionals are stored as they come, so a key that omits its scale stays distinct from
    // one that states "0 0 0". Time and target have plain fallbacks instead: 0 and an empty
    // string.
    key.scale = k.get("scale", scene_values::vec3);
    key.position = k.get("position", scene_values::vec3);
    key.rotationZ = k.get("rotation", scene_values::number);
    key.colour = k.get("colour", scene_values::colour);
    key.target = std::string(k.take("target").value_or(""));
    k.finish();
    noChildren(context, child);
    animation.keys.push_back(key);
  }
  // A length that is absent or written as 0 is taken from the last key: keys at 0, 0.25 and 0.5
  // give 0.5. Last means last in the document, so list keys in time order. Without keys the length
  // stays 0.
  if (animation.length == 0 && !animation.keys.empty()) animation.length = animation.keys.back().time;
  return animation;
}

// Animations, states and transitions may be mixed in any order and are added as they are met. The
// names that link them are passed on as plain strings, without a lookup in this reader.
void animator(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  auto& animator = object.add<Animator>();
  const auto defaultState = a.take("default");
  a.finish();
  for (const SceneNode& child : node.children) {
    if (child.element == "animation") {
      animator.addAnimation(readAnimation(context, child));
    } else if (child.element == "state") {
      Attributes s(context, child);
      AnimatorState state;
      state.name = s.required("name");
      state.animation = std::string(s.take("animation").value_or(""));
      state.length = s.get("length", scene_values::number).value_or(0.0f);
      s.finish();
      noChildren(context, child);
      animator.addState(state);
    } else if (child.element == "transition") {
      Attributes t(context, child);
      AnimatorTransition transition;
      // Only the target state is required; from, trigger and flag become empty strings when
      // absent. The flag value defaults to true, so flag="open" alone asks for open to be true,
      // and flag-value="false" asks for the opposite.
      transition.from = std::string(t.take("from").value_or(""));
      transition.to = t.required("to");
      transition.trigger = std::string(t.take("trigger").value_or(""));
      transition.flag = std::string(t.take("flag").value_or(""));
      transition.flagValue = t.get("flag-value", scene_values::truth).value_or(true);
      transition.atEnd = t.get("at-end", scene_values::truth).value_or(false);
      t.finish();
      noChildren(context, child);
      animator.addTransition(transition);
    } else {
      context.fail(child, "<animator> holds <animation>, <state> and <transition>, not <" + child.element + ">");
    }
  }
  // Read before finish() with the other attributes, but applied only now, when every state in the
  // element has been added.
  if (defaultState) animator.setDefaultState(std::string(*defaultState));
}

// Built on the first call and never changed afterwards; the language makes that first
// initialisation safe across threads. A new component element needs a function of the Reader
// signature and an entry here.
const std::map<std::string, Reader, std::less<>>& readers() {
  static const std::map<std::string, Reader, std::less<>> table = {
      {"camera", camera},
      {"image", image},
      {"mask", mask},
      {"label", label},
      {"button", button},
      {"text-input", textInput},
      {"toggle", toggle},
      {"slider", slider},
      {"scroll-view", scrollView},
      {"grid", grid},
      {"sound", sound},
      {"box-body", boxBody},
      {"animator", animator},
      {"behaviour", readBehaviour},
  };
  return table;
}

}  // namespace

// The way in for the builder: picks the reader by element name and lets it add the component to
// the object. It relies on fail() not returning, since the line after it would otherwise
// dereference the end iterator.
void readComponent(Context& context, const SceneNode& node, SceneObject& object) {
  auto found = readers().find(node.element);
  if (found == readers().end()) context.fail(node, "unknown component <" + node.element + ">");
  found->second(context, node, object);
}

}  // namespace quilmera::platform::scene_build

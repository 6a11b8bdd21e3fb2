// The kept character's document: written with pugixml, read back strictly
// (every number must read, every step must hold a part or a bio change).
#include "editor/kept_character.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <sstream>

namespace quilmera::editor {

namespace {

// A figure and its undo history are turned into XML text by keptCharacterText and rebuilt by
// readKeptCharacter. Both go through paired helpers for looks, bios and numbers, so a format
// change has to be made on both sides of a pair. Reading stops at the first failure and passes its
// reason up, so a caller gets a whole character or none. Sprites are stored by name only, and the
// caller's resolver supplies the pictures.
constexpr const char* kRoot = "unsavedCharacter";
constexpr int kVersion = 1;

// Numbers in their shortest form that reads back exactly.
std::string numbers(std::initializer_list<float> values) {
  std::string out;
  for (float v : values) {
    // The shortest form of a float is about 15 characters at its longest, as in -1.17549435e-38,
    // so 32 are enough and the error code is not looked at.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    if (!out.empty()) out += ' ';
    out.append(buffer, end);
  }
  return out;
}

// Succeeds only when the text holds exactly N numbers. With N = 4, "1 0.5 0" fails at the fourth,
// and "1 0.5 0 1 2" fails at the end because " 2" is left over. An absent attribute arrives as ""
// and fails at the first.
template <std::size_t N>
bool readNumbers(const char* text, std::array<float, N>& out) {
  const char* p = text;
  const char* end = text + std::char_traits<char>::length(text);
  for (std::size_t i = 0; i < N; ++i) {
    while (p < end && *p == ' ') ++p;
    auto [next, ec] = std::from_chars(p, end, out[i]);
    if (ec != std::errc{}) return false;
    p = next;
  }
  return p == end;
}

void writeLook(pugi::xml_node node, const PartLook& look) {
  node.append_attribute("sprite") = look.sprite.c_str();
  node.append_attribute("colour") = numbers({look.colour.r, look.colour.g, look.colour.b, look.colour.a}).c_str();
  node.append_attribute("position") = numbers({look.position.x, look.position.y, look.position.z}).c_str();
  node.append_attribute("rotation") =
      numbers({look.rotation.x, look.rotation.y, look.rotation.z, look.rotation.w}).c_str();
}

// Shared by writeBio and readBio, so the two cannot drift apart. The strings are part of the file
// format: after renaming one, files already written would read that field as having no value.
constexpr std::array<std::pair<const char*, std::optional<std::string> BioTexts::*>, 6> kBioFields = {{
    {"name", &BioTexts::name},
    {"age", &BioTexts::age},
    {"likes", &BioTexts::likes},
    {"dislikes", &BioTexts::dislikes},
    {"summary", &BioTexts::summary},
    {"savedUnder", &BioTexts::savedUnder},
}};

void writeBio(pugi::xml_node node, const BioTexts& bio) {
  for (const auto& [name, field] : kBioFields)
    if (bio.*field) node.append_attribute(name) = (bio.*field)->c_str();
}

BioTexts readBio(pugi::xml_node node) {
  BioTexts bio;
  // An attribute that is present but empty gives "", which stays distinct from no value.
  for (const auto& [name, field] : kBioFields)
    if (pugi::xml_attribute a = node.attribute(name)) bio.*field = a.value();
  return bio;
}

// A missing element arrives as a null node whose attributes read as "", so it fails on its colour.
// An empty sprite name never reaches the resolver and leaves the picture null.
Result<PartLook> readLook(pugi::xml_node node, const std::string& part, const SpriteResolver& resolve) {
  PartLook look;
  look.sprite = node.attribute("sprite").value();
  std::array<float, 4> c{};
  std::array<float, 3> p{};
  std::array<float, 4> q{};
  if (!readNumbers(node.attribute("colour").value(), c) || !readNumbers(node.attribute("position").value(), p) ||
      !readNumbers(node.attribute("rotation").value(), q))
    return fail("part \"" + part + "\" has a number that does not read");
  look.colour = {c[0], c[1], c[2], c[3]};
  look.position = {p[0], p[1], p[2]};
  look.rotation = {q[0], q[1], q[2], q[3]};
  if (!look.sprite.empty()) look.picture = resolve(part, look.sprite);
  return look;
}

Result<FigureChange> readStep(pugi::xml_node step, const SpriteResolver& resolve) {
  FigureChange change;
  for (pugi::xml_node part : step.children("part")) {
    const std::string name = part.attribute("name").value();
    Result<PartLook> before = readLook(part.child("before"), name, resolve);
    if (!before) return fail(before.error());
    Result<PartLook> after = readLook(part.child("after"), name, resolve);
    if (!after) return fail(after.error());
    change.parts.push_back({name, std::move(*before), std::move(*after)});
  }
  // Unlike a part, a bio side that is missing does not fail: it reads as six texts without a
  // value.
  if (pugi::xml_node bio = step.child("bio"))
    change.bio.emplace(readBio(bio.child("before")), readBio(bio.child("after")));
  if (change.empty()) return fail("a step holds no change");
  return change;
}

}  // namespace

std::string keptCharacterText(const FigureState& now, const EditHistory<FigureChange>& history) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(kRoot);
  root.append_attribute("version") = kVersion;
  // Added here to keep its place after the version; its value is known only once the steps have
  // been gone through.
  pugi::xml_attribute done = root.append_attribute("done");
  pugi::xml_node figure = root.append_child("now");
  for (const auto& [name, look] : now.parts) {
    pugi::xml_node part = figure.append_child("part");
    part.append_attribute("name") = name.c_str();
    writeLook(part, look);
  }
  writeBio(figure.append_child("bio"), now.bio);

  // Steps that changed only the background are not the character's.
  std::size_t index = 0;
  // Counts the done steps that are written, while index counts every step. With five steps, three
  // of them done and the second background-only, four steps are written and done is 2.
  std::size_t keptDone = 0;
  history.forEach([&](const FigureChange& change) {
    // The index must advance before the return below, or a skipped step would shift the done mark
    // for those after it.
    const bool isDone = index++ < history.doneCount();
    if (change.parts.empty() && !change.bio) return;
    if (isDone) ++keptDone;
    pugi::xml_node step = root.append_child("step");
    for (const FigureChange::Part& p : change.parts) {
      pugi::xml_node part = step.append_child("part");
      part.append_attribute("name") = p.name.c_str();
      writeLook(part.append_child("before"), p.before);
      writeLook(part.append_child("after"), p.after);
    }
    if (change.bio) {
      pugi::xml_node bio = step.append_child("bio");
      writeBio(bio.append_child("before"), change.bio->first);
      writeBio(bio.append_child("after"), change.bio->second);
    }
  });
  done = static_cast<unsigned long long>(keptDone);

  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

Result<KeptCharacter> readKeptCharacter(std::string_view text, const SpriteResolver& resolve) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) return fail(std::string("not well-formed XML: ") + parsed.description());
  pugi::xml_node root = doc.child(kRoot);
  if (!root) return fail(std::string("no <") + kRoot + "> element");
  // An absent version reads as 0 and is refused here too.
  if (root.attribute("version").as_int() != kVersion) return fail("unknown version");
  pugi::xml_node figure = root.child("now");
  if (!figure) return fail("no <now> element");

  KeptCharacter kept;
  for (pugi::xml_node part : figure.children("part")) {
    const std::string name = part.attribute("name").value();
    Result<PartLook> look = readLook(part, name, resolve);
    if (!look) return fail(look.error());
    kept.now.parts.emplace_back(name, std::move(*look));
  }
  // keptCharacterText will write a figure without parts, but such a document is refused on
  // reading.
  if (kept.now.parts.empty()) return fail("the figure has no parts");
  kept.now.bio = readBio(figure.child("bio"));
  for (pugi::xml_node step : root.children("step")) {
    Result<FigureChange> change = readStep(step, resolve);
    if (!change) return fail(change.error());
    kept.steps.push_back(std::move(*change));
  }
  // An absent count takes the largest value and so fails the check below. A count equal to the
  // number of steps is valid: nothing is left to redo.
  const unsigned long long done = root.attribute("done").as_ullong(~0ull);
  if (done > kept.steps.size()) return fail("the done count is past the steps");
  kept.done = static_cast<std::size_t>(done);
  return kept;
}

}  // namespace quilmera::editor

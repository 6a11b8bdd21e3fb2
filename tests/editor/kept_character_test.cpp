// The kept character's document: a figure and its history read back exactly,
// background steps left out, and damaged documents refused with a reason.
#include "editor/kept_character.h"

#include <gtest/gtest.h>

namespace quilmera::editor {
namespace {

// Builds a look whose numbers are awkward to write as text: 1.0f / 3.0f has no finite decimal
// form, so the exact comparisons below hold only if the document carries enough digits to give the
// same float back.
PartLook look(std::string sprite, float y, bool mirrored) {
  PartLook l;
  l.sprite = std::move(sprite);
  l.colour = {0.1f, 0.2f, 1.0f / 3.0f, 1};
  l.position = {-0.5f, y, 0};
  l.rotation = mirrored ? platform::Quat{0, -1, 0, 0} : platform::Quat{0, 0, 0, 1};
  return l;
}

// Makes a step that touches one part and leaves its bio and backdrop unset, so the kinds of step
// in a history can be told apart.
FigureChange partChange(const char* part, PartLook before, PartLook after) {
  FigureChange c;
  c.parts.push_back({part, std::move(before), std::move(after)});
  return c;
}

// Answers each lookup with a null sprite, which lets a document be read without a catalogue. A
// null answer must not count as damage, since the round trip below expects success with it.
const SpriteResolver kNoSprites = [](const std::string&, const std::string&) { return platform::SpritePtr(); };

TEST(KeptCharacter, AFigureAndItsHistoryReadBackExactly) {
  FigureState now;
  now.parts = {{"boca", look("boca_3", 2, true)}, {"gorro", look("mascara", 0, false)}};
  // Each text tries something the document could lose: an absent value against an empty one,
  // characters that XML must escape, and a line break.
  now.bio = {"Mia", std::nullopt, "rain & <sun>", std::string(), "two\nlines", "Mia"};
  EditHistory<FigureChange> history;
  history.push(partChange("boca", look("boca_46", 0, false), look("boca_3", 0, false)));
  FigureChange bio;
  bio.bio.emplace(BioTexts{}, now.bio);
  history.push(std::move(bio));
  FigureChange background;
  background.backdrop.emplace(Backdrop{"mascara", nullptr, ""}, Backdrop{"fondo_3", nullptr, "fondo_3"});
  history.push(std::move(background));
  history.push(partChange("boca", look("boca_3", 0, false), look("boca_3", 2, true)));
  // Undoing after the last push leaves one step that is kept but not done, so the document has to
  // carry both the list and the position in it.
  history.undo();

  // The history is written to text and read straight back, so writer and reader are held to each
  // other rather than to a fixed wording of the document.
  Result<KeptCharacter> kept = readKeptCharacter(keptCharacterText(now, history), kNoSprites);
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(kept->now.parts, now.parts);
  EXPECT_EQ(kept->now.bio, now.bio);
  // The background step is left out; the undone last step stays to redo.
  ASSERT_EQ(kept->steps.size(), 3u);
  // Four steps were pushed and one undone, so three stood as done. The background step was among
  // those three, and leaving it out must lower the count too: 3 - 1 = 2. A count left at 3 would
  // make the undone step look done.
  EXPECT_EQ(kept->done, 2u);
  EXPECT_EQ(kept->steps[0].parts.at(0).before, look("boca_46", 0, false));
  EXPECT_EQ(kept->steps[1].bio->second, now.bio);
  EXPECT_EQ(kept->steps[2].parts.at(0).after, look("boca_3", 2, true));
}

TEST(KeptCharacter, SpritesAreLookedUpByPartAndName) {
  FigureState now;
  now.parts = {{"ojos", look("ojosCompra_2", 0, false)}, {"gorro", look("", 0, false)}};
  std::vector<std::string> asked;
  // Records each request as "part/sprite" and finds nothing, so the test sees exactly which pairs
  // the reader asks for, and in what order.
  const SpriteResolver resolve = [&](const std::string& part, const std::string& sprite) {
    asked.push_back(part + "/" + sprite);
    return platform::SpritePtr();
  };
  ASSERT_TRUE(readKeptCharacter(keptCharacterText(now, EditHistory<FigureChange>{}), resolve));
  EXPECT_EQ(asked, std::vector<std::string>{"ojos/ojosCompra_2"});  // a part showing nothing asks for nothing
}

TEST(KeptCharacter, DamagedDocumentsAreRefused) {
  // A well-formed part, shared by the cases whose fault lies elsewhere. Those documents are then
  // refused for the one thing their name says, not for a bad part.
  const char* part = R"(<part name="boca" sprite="boca_3" colour="1 1 1 1" position="0 2 0" rotation="0 0 0 1"/>)";
  const std::string now = std::string("<now>") + part + "</now>";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short", "<unsavedCharacter version=\"1\" done=\"0\"><now><part name="},
      {"another root", "<Personaje/>"},
      {"another version", "<unsavedCharacter version=\"2\" done=\"0\">" + now + "</unsavedCharacter>"},
      {"no parts", "<unsavedCharacter version=\"1\" done=\"0\"><now/></unsavedCharacter>"},
      {"a bad number",
       R"(<unsavedCharacter version="1" done="0"><now><part name="boca" sprite="x" colour="1 1 one 1" position="0 0 0" rotation="0 0 0 1"/></now></unsavedCharacter>)"},
      {"a short triple",
       R"(<unsavedCharacter version="1" done="0"><now><part name="boca" sprite="x" colour="1 1 1 1" position="0 0" rotation="0 0 0 1"/></now></unsavedCharacter>)"},
      {"an empty step", "<unsavedCharacter version=\"1\" done=\"0\">" + now + "<step/></unsavedCharacter>"},
      {"done past the steps", "<unsavedCharacter version=\"1\" done=\"3\">" + now + "</unsavedCharacter>"},
  };
  for (const auto& c : cases) EXPECT_FALSE(readKeptCharacter(c.text, kNoSprites)) << c.what;
}

}  // namespace
}  // namespace quilmera::editor

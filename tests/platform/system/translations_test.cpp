/*
 * Checks the interface texts from catalogue to screen: reading a .po file, choosing the language
 * and looking texts up. A catalogue is parsed from text or loaded from a folder by its language
 * code, and answers an English text with its translation, or with the English itself where it has
 * none. The tr() calls go through one shared current catalogue, which has to be bound first and
 * released before the catalogue is destroyed. Language choice is tested apart from that, first on
 * single locale names and then on whole sets of environment variables.
 */
#include "platform/system/translations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quilmera::platform {
namespace {

TEST(Translations, ReadsPoEntriesAndLeavesOutTheUntranslated) {
  // In a raw string the \n and \" reach the parser as two characters each, so undoing them is its
  // work, as is joining quoted strings on successive lines.
  const char* po = R"(# a comment
msgid ""
msgstr ""
"Language: es\n"

msgid "Save"
msgstr "Guardar"

#: somewhere.cpp
msgid "Two\nlines"
msgstr "Dos\n"
"líneas"

msgid ""
"Say \"hi\" \\ "
"now"
msgstr "Di \"hola\" \\ ya"

#, fuzzy
msgid "Open"
msgstr "Abrir"

msgid "Quit"
msgstr ""
)";
  Result<Translations> t = Translations::parse("es", po);
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(t->code(), "es");
  struct Case {
    const char* english;
    const char* shown;
  };
  // The fuzzy "Open", the empty "Quit" and the unknown text come back in English, and the header
  // under the empty msgid is not given out as a translation. That leaves three entries.
  for (Case c :
       {Case{"Save", "Guardar"}, Case{"Two\nlines", "Dos\nlíneas"}, Case{"Say \"hi\" \\ now", "Di \"hola\" \\ ya"},
        Case{"Open", "Open"}, Case{"Quit", "Quit"}, Case{"", ""}, Case{"Not there", "Not there"}})
    EXPECT_EQ(t->text(c.english), c.shown) << c.english;
  EXPECT_EQ(t->size(), 3u);
}

TEST(Translations, RefusesADamagedCatalogueWithItsLine) {
  struct Case {
    const char* po;
    const char* says;
  };
  for (Case c :
       {Case{"msgstr \"x\"\n", "es.po:1: msgstr without its msgid"},
        Case{"msgid \"a\"\nmsgstr x\n", "es.po:2: msgstr is not a quoted string"},
        Case{"msgid \"a\nmsgstr \"b\"\n", "es.po:1: msgid is not a quoted string"},
        Case{"msgid \"a\\q\"\nmsgstr \"b\"\n", "es.po:1: msgid is not a quoted string"},
        Case{"\"floating\"\n", "es.po:1: a string continued outside an entry"},
        Case{"msgid \"a\"\nmsgstr \"b\"\nmsgctxt \"c\"\n", "es.po:3: neither msgid, msgstr, a string nor a comment"}}) {
    Result<Translations> t = Translations::parse("es", c.po);
    ASSERT_FALSE(t.ok()) << c.po;
    EXPECT_EQ(t.error(), c.says) << c.po;
  }
}

// The encoding after the dot and the modifier after @ are dropped, a hyphen counts as an
// underscore and case does not matter. A country we lack falls back to its language: pt_PT gives
// pt_BR, es_MX gives es. C and POSIX mean English, while an unknown language gives nullopt and
// leaves the choice to the caller.
TEST(Translations, LocaleNamesFindTheLanguageWeHave) {
  struct Case {
    const char* name;
    std::optional<std::string_view> language;
  };
  for (Case c :
       {Case{"pt_BR.UTF-8", "pt_BR"}, Case{"pt-BR", "pt_BR"}, Case{"PT_br", "pt_BR"}, Case{"pt_PT", "pt_BR"},
        Case{"pt", "pt_BR"}, Case{"es_MX.UTF-8", "es"}, Case{"de_AT@euro", "de"}, Case{"fr", "fr"},
        Case{"ja_JP.eucJP", "ja"}, Case{"en_GB.UTF-8", "en"}, Case{"C", "en"}, Case{"C.UTF-8", "en"},
        Case{"POSIX", "en"}, Case{"ru_RU.UTF-8", std::nullopt}, Case{"", std::nullopt}, Case{"_BR", std::nullopt}})
    EXPECT_EQ(supportedLanguage(c.name), c.language) << c.name;
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE goes before them all unless the
// locale is C, and is a list: in "ru:pt_BR:fr" ru is passed over and pt_BR taken. With nothing
// usable the result is English.
TEST(Translations, TheDesktopsLanguageIsReadAsGettextDoes) {
  using Environment = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    Environment environment;
    const char* language;
  };
  const Case cases[] = {
      {"nothing set", {}, "en"},
      {"LANG", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
      {"LC_ALL over both", {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "ja"},
      {"LANGUAGE's first language we have", {{"LANGUAGE", "ru:pt_BR:fr"}, {"LANG", "de_DE"}}, "pt_BR"},
      {"LANGUAGE without one we have", {{"LANGUAGE", "ru:uk"}, {"LANG", "es_ES"}}, "es"},
      {"LANGUAGE alone", {{"LANGUAGE", "fr"}}, "fr"},
      {"the C locale ignores LANGUAGE", {{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "en"},
      {"a locale we do not have", {{"LANG", "ru_RU.UTF-8"}}, "en"},
  };
  for (const Case& c : cases) {
    // Variables are looked up in the case's own map, so the settings of the machine running the
    // test play no part.
    const std::string found = desktopLanguage([&](const char* name) -> std::optional<std::string> {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    EXPECT_EQ(found, c.language) << c.what;
  }
}

TEST(Translations, ComposedTextsAreFoundByTheirPattern) {
  Result<Translations> t = Translations::parse("es", R"(
msgid "Could not save the GIF: {}"
msgstr "No se ha podido guardar el GIF: {}"
msgid "The bio of {} is saved."
msgstr "La biografía de {} está guardada."
msgid "Move {} to {} now"
msgstr "Ahora {} va a {}"
msgid "{} as {}"
msgstr "{} como {}"
msgid "Save"
msgstr "Guardar"
)");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(tr("Save"), "Save");  // no language bound: English
  // From here tr() uses this catalogue. It is a local object, so it must be released before the
  // test ends.
  Translations::current.bind(*t);
  struct Case {
    const char* english;
    const char* shown;
  };
  // The fixed parts of a pattern must match, and what stands in the holes is carried over: "Move a
  // to b now" fills them with "a" and "b". A hole may also be empty, as after "GIF: ".
  for (Case c :
       {Case{"Save", "Guardar"}, Case{"Could not save the GIF: disk full", "No se ha podido guardar el GIF: disk full"},
        Case{"Could not save the GIF: ", "No se ha podido guardar el GIF: "},
        Case{"The bio of Ana is saved.", "La biografía de Ana está guardada."},
        Case{"Move a to b now", "Ahora a va a b"}, Case{"The bio of Ana is kept.", "The bio of Ana is kept."},
        // A pattern that starts with a hole is not read into other texts.
        Case{"Ana as Bob", "Ana as Bob"}})
    EXPECT_EQ(tr(c.english), c.shown) << c.english;
  // Given the pattern itself with its values, even one that starts with a hole is found, since
  // nothing has to be matched.
  EXPECT_EQ(tr("{} as {}", {"Ana", "Bob"}), "Ana como Bob");
  // Values go in as they are, holes in them included.
  EXPECT_EQ(tr("The bio of {} is saved.", {"{}"}), "La biografía de {} está guardada.");
  // With fewer values than holes, the remaining holes stay as they are.
  EXPECT_EQ(tr("Move {} to {} now", {"x"}), "Ahora x va a {}");
  Translations::current.release(*t);
  EXPECT_EQ(tr("Save"), "Save");
}

TEST(Translations, EveryPackagedCatalogueReadsWhole) {
  const std::filesystem::path folder = std::filesystem::path(QUILMERA_ASSET_DIR) / "lang";
  std::optional<std::size_t> entries;
  for (const InterfaceLanguage& l : kInterfaceLanguages) {
    Result<Translations> t = Translations::load(folder, l.code);
    ASSERT_TRUE(t.ok()) << l.code << ": " << t.error();
    EXPECT_EQ(t->code(), l.code);
    // English is the language of the source texts, so its catalogue loads but holds no entries.
    if (l.code == "en") {
      EXPECT_EQ(t->size(), 0u);
      continue;
    }
    // Each translates the same texts, and the menu's "Save" is in its words.
    if (!entries) entries = t->size();
    // The first translated catalogue sets the count that the others must equal, so a text missing
    // from one of them shows here.
    EXPECT_EQ(t->size(), *entries) << l.code;
    EXPECT_NE(t->text("Save"), "Save") << l.code;
  }
  // If no translated catalogue was read, the count is taken as 0 and this fails.
  EXPECT_GT(entries.value_or(0), 200u);
  EXPECT_FALSE(Translations::load(folder, "xx").ok());
  EXPECT_FALSE(Translations::load(folder, "../es").ok());
}

}  // namespace
}  // namespace quilmera::platform

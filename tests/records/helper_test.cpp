// The XML documents of every stored type: exact written bytes, round trips,
// and the reader's rules and failures.
#include "records/helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace quilmera {
namespace {

// Helper writes this declaration in front of each document, yet the text around it is handled as
// UTF-8 bytes. The reader therefore has to accept the utf-16 label without decoding by it, or no
// written document would read back.
constexpr const char* kDeclaration = R"(<?xml version="1.0" encoding="utf-16"?>)";
// The written form is compared byte for byte, so the order of the two attributes counts: xsi
// first, then xsd.
constexpr const char* kNamespaces =
    R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// One line feed separates the declaration from the root, and nothing follows the closing tag. A
// trailing newline from the writer would fail the comparisons built on this.
std::string doc(const std::string& rootAndBody) { return std::string(kDeclaration) + "\n" + rootAndBody; }

// Binary mode keeps line ends as they are on disk, which an exact comparison needs. A file that
// cannot be opened gives an empty string, so the test using it fails on the comparison rather than
// here.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(QUILMERA_TEST_DATA) + "/records/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gathers the awkward values in one character: markup characters, an empty text beside an absent
// one, a line break, outer blanks, and floats whose decimal form is easy to get wrong, such as 1/3
// and -0. The exact-form test and the round trip share it, so a change here also needs a new
// fixture.
Personaje sampleCharacter() {
  Personaje p("Ana & <Luz>");
  p.Edad = "";
  p.Gustos = "cats\nand tea";
  p.Disgustos = std::nullopt;
  p.Resumen = "  padded  ";
  p.Elementos = std::vector<Elemento>{
      Elemento("cuerpo_3", {1, 0, 0, 1}, "cuerpo", false, {0, 0, 0}),
      Elemento("cabelloFrente_12", {0.1f, 1.0f / 3.0f, 0.00001f, 1}, "cabelloFrente", true,
               {-0.0f, 12345678.0f, 10000000.0f}),
  };
  return p;
}

// Compares the whole document with the stored bytes, so a change of indentation, element order or
// number format shows up even when the reader would still accept the result.
TEST(HelperWrite, PersonajeHasTheExactStoredForm) {
  EXPECT_EQ(Helper::Serialize(sampleCharacter()), readFixture("personaje_ana.xml"));
}

TEST(HelperWrite, AbsentTextsAndListsAreLeftOutEmptyOnesAreEmptyElements) {
  // A default character has no texts and no list, but its coordinates are plain numbers without an
  // absent state, so X and Y are still written as 0.
  Personaje bare;
  EXPECT_EQ(Helper::Serialize(bare),
            doc(std::string("<Personaje ") + kNamespaces + ">\n  <X>0</X>\n  <Y>0</Y>\n</Personaje>"));

  Personaje empty("");
  empty.Edad = empty.Gustos = empty.Disgustos = empty.Resumen = "";
  // emplace() makes the list present with no entries, which is written as an empty element.
  // Leaving it unset would omit the element.
  empty.Elementos.emplace();
  EXPECT_EQ(Helper::Serialize(empty),
            doc(std::string("<Personaje ") + kNamespaces +
                ">\n  <X>0</X>\n  <Y>0</Y>\n  <Name />\n  <Edad />\n  <Gustos />\n  <Disgustos />\n"
                "  <Resumen />\n  <Elementos />\n</Personaje>"));
}

TEST(HelperWrite, ListsSingleTextsAndIntegers) {
  // A null entry inside a list is written with xsi:nil, because leaving it out would shift the
  // entries after it. A text on its own has the same three states: content, an empty element for
  // "", and nil for absent.
  const struct {
    std::string written;
    std::string expected;
  } cases[] = {
      {Helper::Serialize(TextList{"Ana", std::nullopt, ""}),
       std::string("<ArrayOfString ") + kNamespaces +
           ">\n  <string>Ana</string>\n  <string xsi:nil=\"true\" />\n  <string />\n</ArrayOfString>"},
      {Helper::Serialize(TextList{}), std::string("<ArrayOfString ") + kNamespaces + " />"},
      {Helper::Serialize(std::vector<StoredPosition>{{1.5f, -2, 0}}),
       std::string("<ArrayOfVector3 ") + kNamespaces +
           ">\n  <Vector3>\n    <x>1.5</x>\n    <y>-2</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"},
      {Helper::Serialize(std::vector<StoredColour>{{1, 0, 0, 1}}),
       std::string("<ArrayOfColor ") + kNamespaces +
           ">\n  <Color>\n    <r>1</r>\n    <g>0</g>\n    <b>0</b>\n    <a>1</a>\n  </Color>\n</ArrayOfColor>"},
      {Helper::Serialize(std::optional<std::string>("playa")),
       std::string("<string ") + kNamespaces + ">playa</string>"},
      {Helper::Serialize(std::optional<std::string>("")), std::string("<string ") + kNamespaces + " />"},
      {Helper::Serialize(std::optional<std::string>()), std::string("<string ") + kNamespaces + " xsi:nil=\"true\" />"},
      {Helper::Serialize(-12), std::string("<int ") + kNamespaces + ">-12</int>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, doc(c.expected));
}

// The second entry is a derived text box held in a list of props. Its type has to be written with
// it, since the element's place in the list does not tell the reader which of the two to build.
TEST(HelperWrite, ATextBoxInAPropListCarriesItsType) {
  const ListaDragables props{ObjetoDragable(1, 2, "perro_1"),
                             ObjetoDragableLetra(3, 4, "Letra(Clone)", "cuadro_2", "¡Hola!")};
  EXPECT_EQ(Helper::Serialize(props), readFixture("drags.xml"));
}

TEST(HelperRoundTrip, EveryStoredTypeReadsBackEqual) {
  const Personaje p = sampleCharacter();
  EXPECT_EQ(Helper::Deserialize<Personaje>(Helper::Serialize(p)), p);
  // A character without a list and one with an empty list must stay different after reading; the
  // two cases check both sides of that.
  Personaje noList("Sol");
  EXPECT_EQ(Helper::Deserialize<Personaje>(Helper::Serialize(noList)), noList);
  Personaje emptyList("Sol");
  emptyList.Elementos.emplace();
  EXPECT_EQ(Helper::Deserialize<Personaje>(Helper::Serialize(emptyList)), emptyList);

  const TextList names{"Ana", std::nullopt, "", "a<b&c>d", "line\nbreak"};
  EXPECT_EQ(Helper::Deserialize<TextList>(Helper::Serialize(names)), names);

  // 1e8 and -1e8 are the outermost coordinates the reader accepts, so they must survive, as must
  // the tiny -3e-7 with its exponent form.
  const std::vector<StoredPosition> positions{{0.1f, -3e-7f, 1e8f}, {-1e8f, 0, 0}, {}};
  EXPECT_EQ(Helper::Deserialize<std::vector<StoredPosition>>(Helper::Serialize(positions)), positions);

  // Components of 2 and -1 lie outside 0 to 1 and still come back unchanged, so neither writing
  // nor reading may clamp colours.
  const std::vector<StoredColour> colours{{2, -1, 0.5f, 1}, {0.2f, 0.4f, 0.6f, 0.8f}};
  EXPECT_EQ(Helper::Deserialize<std::vector<StoredColour>>(Helper::Serialize(colours)), colours);

  const ListaDragables props{ObjetoDragable(1, 2, "gato_3"), ObjetoDragableLetra("cuadro_1", "hi"), ObjetoDragable(),
                             ObjetoDragableLetra()};
  const ListaDragables back = *Helper::Deserialize<ListaDragables>(Helper::Serialize(props));
  ASSERT_EQ(back, props);
  // Checks the kind of entry as well as its values: asLetra gives null for a plain prop and a
  // pointer for a text box.
  EXPECT_EQ(asLetra(back[0]), nullptr);
  ASSERT_NE(asLetra(back[1]), nullptr);
  EXPECT_EQ(asLetra(back[1])->Texto, "hi");

  // Covers present, empty and absent. A read can thus succeed and still yield no text, which is
  // why the result wraps an optional.
  for (const std::optional<std::string>& text :
       {std::optional<std::string>("fondo_2"), std::optional<std::string>(""), std::optional<std::string>()}) {
    EXPECT_EQ(Helper::Deserialize<std::optional<std::string>>(Helper::Serialize(text)), text);
  }
  // The minimum, -2147483648, has no positive counterpart in an int, so parsing the digits first
  // and negating afterwards would overflow on it.
  for (const int n : {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    EXPECT_EQ(Helper::Deserialize<int>(Helper::Serialize(n)), n);
  }
}

// Float equality treats -0 and 0 as the same, so the equality checks of the round trip above
// cannot notice a lost sign. signbit can.
TEST(HelperRoundTrip, NegativeZeroSurvives) {
  const std::vector<StoredColour> back =
      *Helper::Deserialize<std::vector<StoredColour>>(Helper::Serialize(std::vector<StoredColour>{{0, -0.0f, 0, 0}}));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_TRUE(std::signbit(back[0].g));
}

// Numbers the scene, the physics and the renderer cannot use are damage: the
// whole value fails to read, whichever place holds them.
TEST(HelperRead, NumbersOutOfTheUsableRangeFail) {
  // These lambdas build the smallest document that puts one number in one place. Components left
  // out default to 0, so a failure can come only from the number passed in.
  const auto position = [](const char* x) {
    return "<ArrayOfVector3><Vector3><x>" + std::string(x) + "</x></Vector3></ArrayOfVector3>";
  };
  const auto prop = [](const char* y) {
    return "<ArrayOfObjetoDragable><ObjetoDragable><X>1</X><Y>" + std::string(y) +
           "</Y><Name>gato_1</Name></ObjetoDragable></ArrayOfObjetoDragable>";
  };
  // Places the number three levels down, in a part's position, to show that one bad component
  // makes the whole character fail rather than just that part.
  const auto part = [](const char* z) {
    return "<Personaje><Elementos><Elemento><Posicion><z>" + std::string(z) +
           "</z></Posicion></Elemento></Elementos></Personaje>";
  };
  const auto figure = [](const char* x) { return "<Personaje><X>" + std::string(x) + "</X></Personaje>"; };
  const auto colour = [](const char* a) {
    return "<ArrayOfColor><Color><a>" + std::string(a) + "</a></Color></ArrayOfColor>";
  };
  // Two kinds of bad value: those that are not finite as a float, such as 1e39 or 3.5e38 (the
  // largest float is about 3.4e38), and finite ones beyond 1e8 in size, such as 2e8 and -1.5e8.
  for (const char* bad : {"NaN", "INF", "-INF", "1e39", "1e308", "-1e308", "2e8", "-1.5e8", "3.5e38"}) {
    EXPECT_FALSE(Helper::Deserialize<std::vector<StoredPosition>>(position(bad)).ok()) << bad;
    EXPECT_FALSE(Helper::Deserialize<ListaDragables>(prop(bad)).ok()) << bad;
    EXPECT_FALSE(Helper::Deserialize<Personaje>(part(bad)).ok()) << bad;
    EXPECT_FALSE(Helper::Deserialize<Personaje>(figure(bad)).ok()) << bad;
  }
  // Colours are tried just with values that have no finite float form. The 1e8 limit concerns
  // coordinates.
  for (const char* bad : {"NaN", "INF", "-INF", "1e39"}) {
    EXPECT_FALSE(Helper::Deserialize<std::vector<StoredColour>>(colour(bad)).ok()) << bad;
  }
  // The text 1e39 turns into infinity on conversion, and the message reports that converted value,
  // INF, rather than the digits in the document.
  EXPECT_THAT(Helper::Deserialize<std::vector<StoredPosition>>(position("1e39")).error(),
              ::testing::HasSubstr("holds INF, not a usable position"));
  // The limit itself is allowed, so 100000000 and -1e8 pass. 1e-40 is below the smallest normal
  // float and must not be mistaken for an out-of-range number.
  for (const char* good : {"100000000", "-1e8", "1e-40", "-0"}) {
    EXPECT_TRUE(Helper::Deserialize<std::vector<StoredPosition>>(position(good)).ok()) << good;
    EXPECT_TRUE(Helper::Deserialize<ListaDragables>(prop(good)).ok()) << good;
  }
}

TEST(HelperRead, ChildrenInAnyOrderUnknownOnesSkippedMissingOnesDefault) {
  const Personaje p = *Helper::Deserialize<Personaje>(R"(<?xml version="1.0" encoding="utf-16"?>
<Personaje xmlns:i="http://www.w3.org/2001/XMLSchema-instance" extra="ignored">
  <Elementos>
    <Elemento><Posicion><z>3</z><x>1</x></Posicion><Rotado>1</Rotado><Unknown>x</Unknown></Elemento>
    <NotAnElemento />
    <Elemento><Color><a>1</a></Color><Rotado>0</Rotado><Nombre>ojos_2</Nombre></Elemento>
  </Elementos>
  <Gustos i:nil="true" />
  <Name>Ana</Name>
  <Y>2.5</Y>
  <Future><Nested>anything</Nested></Future>
  <Other xmlns="urn:other"><X>99</X></Other>
  <X xmlns="urn:other">99</X>
</Personaje>)");
  // Both X elements in the document belong to the namespace urn:other, one nested and one directly
  // under the root. Neither is the character's X, which keeps its default 0 instead of becoming
  // 99.
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 2.5f);
  EXPECT_EQ(p.Name, "Ana");
  // Gustos is marked nil through the prefix i. The prefix is free to choose; what counts is that
  // it is bound to the schema-instance namespace.
  EXPECT_EQ(p.Gustos, std::nullopt);
  EXPECT_EQ(p.Edad, std::nullopt);
  ASSERT_TRUE(p.Elementos);
  // NotAnElemento is skipped without leaving an empty entry behind, so two parts remain out of
  // three children.
  ASSERT_EQ(p.Elementos->size(), 2u);
  // z comes before x in the document and y is missing: components are matched by name, and the
  // missing one is 0, giving 1, 0, 3.
  EXPECT_EQ((*p.Elementos)[0].Posicion, (StoredPosition{1, 0, 3}));
  EXPECT_TRUE((*p.Elementos)[0].Rotado);
  EXPECT_EQ((*p.Elementos)[0].Nombre, std::nullopt);
  EXPECT_EQ((*p.Elementos)[1].Color, (StoredColour{0, 0, 0, 1}));
  EXPECT_EQ((*p.Elementos)[1].Nombre, "ojos_2");
}

TEST(HelperRead, LineEndsEscapesAndBlankTexts) {
  // Line ends become a single \n, whether written as \r\n, a lone \r or \n. A text of nothing but
  // blanks reads as empty, while blanks around other characters stay. A comment in the middle does
  // not split the text.
  const struct {
    const char* content;
    const char* text;
  } cases[] = {
      {"a\r\nb\rc\nd", "a\nb\nc\nd"},
      {"   ", ""},
      {" \r\n\t ", ""},
      {" padded ", " padded "},
      {"&lt;&amp;&gt;&quot;&apos;&#x41;&#66;", "<&>\"'AB"},
      {"<![CDATA[<raw> & ]]>", "<raw> & "},
      {"one<!-- note -->two", "onetwo"},
  };
  for (const auto& c : cases) {
    const std::string document = std::string("<string>") + c.content + "</string>";
    EXPECT_EQ(Helper::Deserialize<std::optional<std::string>>(document), c.text) << c.content;
  }
  // An empty element is an empty text, not an absent one; absence needs nil, which accepts 1 as
  // well as true.
  EXPECT_EQ(Helper::Deserialize<std::optional<std::string>>("<string/>"), "");
  EXPECT_EQ(Helper::Deserialize<std::optional<std::string>>(
                R"(<string xmlns:q="http://www.w3.org/2001/XMLSchema-instance" q:nil="1" />)"),
            std::nullopt);
  // nil under a prefix bound elsewhere is just an unknown attribute.
  EXPECT_EQ(
      Helper::Deserialize<std::optional<std::string>>(R"(<string xmlns:xsi="urn:not-xsi" xsi:nil="true">x</string>)"),
      "x");
}

TEST(HelperRead, BadDocumentsFail) {
  // A nil list entry fails here, although nil is fine for a text such as Gustos: a part has no
  // absent state. A nil value other than a truth value is refused too.
  const struct {
    const char* what;
    std::string text;
  } personajes[] = {
      {"empty", ""},
      {"only a declaration", kDeclaration},
      {"not XML", "hello"},
      {"unclosed", "<Personaje><X>0</X>"},
      {"mismatched tags", "<Personaje><X>0</Y></Personaje>"},
      {"another root", "<ArrayOfString />"},
      {"root in a namespace", R"(<Personaje xmlns="urn:x" />)"},
      {"prefixed root", R"(<p:Personaje xmlns:p="urn:x" />)"},
      {"two roots", "<Personaje /><Personaje />"},
      {"bad float", "<Personaje><X>zero</X></Personaje>"},
      {"empty float", "<Personaje><X /></Personaje>"},
      {"bad bool", "<Personaje><Elementos><Elemento><Rotado>yes</Rotado></Elemento></Elementos></Personaje>"},
      {"bad colour component",
       "<Personaje><Elementos><Elemento><Color><r>1,0</r></Color></Elemento></Elementos></Personaje>"},
      {"markup inside a text", "<Personaje><Name>a<b/>c</Name></Personaje>"},
      {"nil entry",
       R"(<Personaje xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><Elementos><Elemento xsi:nil="true" /></Elementos></Personaje>)"},
      {"bad nil value",
       R"(<Personaje xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><Name xsi:nil="maybe" /></Personaje>)"},
  };
  for (const auto& c : personajes) {
    EXPECT_FALSE(Helper::Deserialize<Personaje>(c.text).ok()) << c.what;
  }
  // This document is well formed and was just written by Helper, but its root names a list of
  // strings, so asking for colours must fail instead of giving an empty list.
  const std::string strings = Helper::Serialize(TextList{"a"});
  EXPECT_FALSE(Helper::Deserialize<std::vector<StoredColour>>(strings).ok());
  // Integers are read strictly: 12.5 is not cut to 12, and 99999999999 is above the int maximum of
  // 2147483647 and does not wrap.
  EXPECT_FALSE(Helper::Deserialize<int>("<int>12.5</int>").ok());
  EXPECT_FALSE(Helper::Deserialize<int>("<int>99999999999</int>").ok());
  // An unknown type name fails the read. Falling back to a plain prop would lose what the entry
  // held at the next save.
  EXPECT_FALSE(Helper::Deserialize<ListaDragables>(
                   R"(<ArrayOfObjetoDragable xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
                   R"(<ObjetoDragable xsi:type="Unknown" /></ArrayOfObjetoDragable>)")
                   .ok());
  EXPECT_FALSE(Helper::Deserialize<std::vector<StoredPosition>>(
                   "<ArrayOfVector3><Vector3><x>INF</x><y>1e</y></Vector3></ArrayOfVector3>")
                   .ok());
}

// Documents the DOM parser alone would accept (and a later save would then
// rewrite "repaired"): each fails, saying why.
TEST(HelperRead, DocumentsThatAreNotWellFormedFail) {
  // The why column is a fragment looked for in the message, so a row passes only when the document
  // is refused for the expected reason.
  const struct {
    const char* what;
    std::string text;
    const char* why;
  } cases[] = {
      {"bare ampersand", "<ArrayOfString><string>a & b</string></ArrayOfString>", "a bare \"&\""},
      {"ampersand at the end", "<ArrayOfString><string>a&</string></ArrayOfString>", "a bare \"&\""},
      {"undefined entity", "<ArrayOfString><string>&nbsp;</string></ArrayOfString>", "an undefined entity \"&nbsp;\""},
      {"reference to NUL", "<ArrayOfString><string>&#0;</string></ArrayOfString>", "does not allow"},
      {"reference beyond Unicode", "<ArrayOfString><string>&#x110000;</string></ArrayOfString>", "does not allow"},
      {"text after the root", "<ArrayOfString /> trailing", "text after the root element"},
      {"text before the root", "junk<ArrayOfString />", "text before the root element"},
      {"a second root", "<ArrayOfString /><!-- c --><x/>", "a second root element"},
      {"< in an attribute", R"(<ArrayOfString a="x<y" />)", "a \"<\" inside the value"},
      {"duplicate attribute", R"(<ArrayOfString a="1" a="2" />)", "the attribute \"a\" twice"},
      {"truncated UTF-8", "<ArrayOfString><string>caf\xC3</string></ArrayOfString>", "not UTF-8"},
      {"overlong UTF-8", "<ArrayOfString><string>\xC0\xAF</string></ArrayOfString>", "not UTF-8"},
      {"UTF-16 surrogate in UTF-8", "<ArrayOfString><string>\xED\xA0\x80</string></ArrayOfString>", "not UTF-8"},
      {"document type", "<!DOCTYPE x [<!ENTITY e 'v'>]><ArrayOfString><string>&e;</string></ArrayOfString>",
       "document type declaration"},
  };
  for (const auto& c : cases) {
    const Result<TextList> read = Helper::Deserialize<TextList>(c.text);
    // The message exists only for a failed read, so a document that was accepted is reported here
    // and skipped, and the remaining rows still run.
    if (read.ok()) {
      ADD_FAILURE() << c.what << " was read";
      continue;
    }
    EXPECT_NE(read.error().find(c.why), std::string::npos) << c.what << ": " << read.error();
  }
  // What the writer produces, and well-formed oddities, still read.
  const TextList tricky = {"a & b < c > d \"e\" 'f'", "caf\xC3\xA9 \xF0\x9F\x98\x80", std::nullopt, ""};
  EXPECT_EQ(Helper::Deserialize<TextList>(Helper::Serialize(tricky)), tricky);
  // A & or < is legal inside comments, CDATA and processing instructions, and > is legal in an
  // attribute value, so a plain search for these characters would refuse too much. The CDATA text
  // "& <" and the reference &#65; join into "& <A".
  EXPECT_EQ(
      Helper::Deserialize<TextList>("<?xml version=\"1.0\"?>\n<!-- & < -->\n<ArrayOfString a='>' b=\"&amp;&#x41;\">"
                                    "<string><![CDATA[& <]]>&#65;</string></ArrayOfString>\n<?pi & ?>\n"),
      (TextList{"& <A"}));
}

// The message starts with the element path from the root, joined by slashes, and then quotes the
// offending text.
TEST(HelperRead, TheErrorNamesWhereTheDocumentWentWrong) {
  const Result<Personaje> read = Helper::Deserialize<Personaje>(
      "<Personaje><Elementos><Elemento><Rotado>yes</Rotado></Elemento></Elementos></Personaje>");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), "Personaje/Elementos/Elemento/Rotado: \"yes\" is not a truth value");
}

}  // namespace
}  // namespace quilmera

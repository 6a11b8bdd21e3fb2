// Catalogues read from PO text, the desktop's language, and tr().
#include "platform/system/translations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <span>

#include "platform/system/file_read.h"

namespace quilmera::platform {

// Nothing is bound at start, and until something is, both forms of tr() work with the English
// text.
SingleInstance<Translations> Translations::current;

namespace {

// Ignores case through the C locale functions. The casts matter: std::tolower is undefined for a
// negative char, which a byte above 127 can be.
bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::string_view> supportedLanguage(std::string_view name) {
  // "ll_CC.codeset@modifier": the codeset and modifier say nothing of the language.
  name = name.substr(0, std::min(name.find('.'), name.find('@')));
  // The codeset is already cut off, so "C.UTF-8" lands here too.
  if (name == "C" || name == "POSIX") return "en";
  // npos is the largest value, so min gives the first separator present, or npos when there is
  // none, and substr then takes the whole name.
  const std::size_t cut = std::min(name.find('_'), name.find('-'));
  const std::string_view language = name.substr(0, cut);
  const std::string_view region = cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
  if (language.empty()) return std::nullopt;
  std::optional<std::string_view> sameLanguage;
  for (const InterfaceLanguage& l : kInterfaceLanguages) {
    const std::size_t lcut = l.code.find('_');
    const std::string_view lLanguage = l.code.substr(0, lcut);
    const std::string_view lRegion = lcut == std::string_view::npos ? std::string_view() : l.code.substr(lcut + 1);
    if (!sameLetters(language, lLanguage)) continue;
    if (sameLetters(region, lRegion)) return l.code;
    // Remembered but not returned yet, as a later row may match the region as well. "pt-PT" finds
    // no row with region PT and ends with "pt_BR"; "es_ES" ends with "es".
    if (!sameLanguage) sameLanguage = l.code;
  }
  return sameLanguage;
}

std::string desktopLanguage(const std::function<std::optional<std::string>(const char*)>& environment) {
  // The locale that LC_ALL, LC_MESSAGES and LANG give, first one set.
  std::optional<std::string> locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An empty value counts as unset and the next name is tried. The reset below keeps an empty
    // LANG from being taken for a locale after the loop.
    if ((locale = environment(name)) && !locale->empty()) break;
    locale.reset();
  }
  // As gettext, LANGUAGE is read unless the locale is C (or POSIX).
  const std::string_view localeName = locale ? std::string_view(*locale).substr(0, locale->find('.')) : "";
  const bool plainLocale = localeName == "C" || localeName == "POSIX";
  if (auto list = environment("LANGUAGE"); list && !plainLocale) {
    std::string_view rest = *list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      // Entries we lack, empty ones included, are passed over: "sv:de_AT:fr" gives "de".
      if (auto found = supportedLanguage(rest.substr(0, colon))) return std::string(*found);
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  if (locale) {
    if (auto found = supportedLanguage(*locale)) return std::string(*found);
  }
  return "en";
}

std::string desktopLanguage() {
  return desktopLanguage([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
  });
}

namespace {

// One quoted PO string's contents with its escapes read; none when it is no
// quoted string.
std::optional<std::string> quoted(std::string_view line) {
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
  // The length check rejects a lone quote, which would otherwise pass as both the opening and the
  // closing one.
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
  line = line.substr(1, line.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      // A bare quote inside means the string ended earlier and something follows it.
      if (line[i] == '"') return std::nullopt;
      out += line[i];
      continue;
    }
    // The backslash was the last character, so it escaped what looked like the closing quote and
    // the string is unterminated.
    if (++i == line.size()) return std::nullopt;
    switch (line[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

}  // namespace

Result<Translations> Translations::parse(std::string_view code, std::string_view po) {
  Translations out;
  out.code_ = std::string(code);
  std::string id, text;
  std::string* filling = nullptr;
  bool fuzzy = false, inEntry = false;
  // Stores the entry gathered so far, if it is complete, and clears the state for the next one. An
  // entry has no end mark, so this runs when the next one begins and once after the last line. The
  // header drops out because its msgid is empty.
  auto finish = [&] {
    if (inEntry && !id.empty() && !text.empty() && !fuzzy) {
      // A pattern that starts with a hole would match too much.
      if (const std::size_t hole = id.find("{}"); hole != std::string::npos && hole > 0)
        out.patterns_.emplace_back(id, text);
      out.texts_[id] = text;
    }
    id.clear();
    text.clear();
    filling = nullptr;
    fuzzy = inEntry = false;
  };
  int lineNumber = 0;
  while (!po.empty()) {
    ++lineNumber;
    const std::size_t end = po.find('\n');
    std::string_view line = po.substr(0, end);
    // The rest is cut off before the line is examined, so the continue statements below cannot
    // loop on the same line.
    po = end == std::string_view::npos ? std::string_view() : po.substr(end + 1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    auto bad = [&](const char* why) {
      return fail(std::string(code) + ".po:" + std::to_string(lineNumber) + ": " + why);
    };
    if (line.empty()) continue;
    if (line.front() == '#') {
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
        // The mark stands before the msgid it belongs to. The open entry has to be stored first,
        // or it would be dropped as fuzzy in place of the next one.
        if (inEntry) finish();
        fuzzy = true;
      }
      continue;
    }
    if (line.starts_with("msgid ")) {
      // finish() clears the flag, so a mark read since the last entry is carried over it to the
      // entry that starts here.
      const bool keepFuzzy = fuzzy && !inEntry;
      finish();
      fuzzy = keepFuzzy;
      inEntry = true;
      auto s = quoted(line.substr(6));
      if (!s) return bad("msgid is not a quoted string");
      id = *s;
      filling = &id;
    } else if (line.starts_with("msgstr ")) {
      // filling points at id just between a msgid and its msgstr, so a second msgstr for the same
      // entry is refused as well.
      if (!inEntry || filling != &id) return bad("msgstr without its msgid");
      auto s = quoted(line.substr(7));
      if (!s) return bad("msgstr is not a quoted string");
      text = *s;
      filling = &text;
    } else if (line.front() == '"') {
      // A continuation goes to whichever string was opened last. A long text may thus start as
      // msgid "" and get its words here; it is judged empty or not in finish().
      auto s = quoted(line);
      if (!s || filling == nullptr) return bad("a string continued outside an entry");
      *filling += *s;
    } else {
      return bad("neither msgid, msgstr, a string nor a comment");
    }
  }
  finish();
  return out;
}

Result<Translations> Translations::load(const std::filesystem::path& folder, std::string_view code) {
  // The default object has no texts, so lookups fall through to the English.
  if (code == "en") return Translations();
  // The code becomes part of a file name below, so just the codes of the table get that far.
  const bool known = std::any_of(std::begin(kInterfaceLanguages), std::end(kInterfaceLanguages),
                                 [&](const InterfaceLanguage& l) { return l.code == code; });
  if (!known) return fail("no interface language \"" + std::string(code) + "\"");
  constexpr std::size_t kMostBytes = 4 << 20;
  Result<std::vector<std::uint8_t>> bytes = readWholeFile(folder / (std::string(code) + ".po"), kMostBytes);
  if (!bytes) return fail(bytes.error());
  return parse(code, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// The view points either into this catalogue or at the caller's own text, so it must not outlive
// either of them.
std::string_view Translations::text(std::string_view english) const {
  if (texts_.empty()) return english;
  auto it = texts_.find(std::string(english));
  return it == texts_.end() ? english : std::string_view(it->second);
}

namespace {

// Values are copied to the output and not scanned again, so a "{}" inside a value stays as it is.
// Holes without a value stay too: "{} of {}" with the single value "3" gives "3 of {}". Surplus
// values are ignored.
std::string fillWith(std::string_view pattern, std::span<const std::string_view> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "{}") == 0 && next != values.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// The values that fill the "{}" of `pattern` to make `text`, or none. Each
// value is the shortest that lets the rest match.
std::optional<std::vector<std::string_view>> valuesIn(std::string_view pattern, std::string_view text) {
  std::vector<std::string_view> values;
  // The pattern must contain a hole, as remove_prefix below relies on its position. The entries of
  // patterns_ are chosen that way in parse().
  std::size_t hole = pattern.find("{}");
  if (!text.starts_with(pattern.substr(0, hole))) return std::nullopt;
  text.remove_prefix(hole);
  pattern.remove_prefix(hole);
  while (!pattern.empty()) {
    pattern.remove_prefix(2);  // the "{}"
    const std::size_t next = pattern.find("{}");
    const std::string_view literal = pattern.substr(0, next);
    const bool last = next == std::string_view::npos;
    // The last literal is matched at the end of the text, so the last value takes all that is
    // left. "Could not save {}: {}" against "Could not save a.gif: disk: full" gives "a.gif" and
    // "disk: full". Two holes with nothing between them never match, because nothing shows where
    // one value stops.
    const std::size_t at = last ? (text.ends_with(literal) ? text.size() - literal.size() : std::string_view::npos)
                           : literal.empty() ? std::string_view::npos
                                             : text.find(literal);
    if (at == std::string_view::npos) return std::nullopt;
    values.push_back(text.substr(0, at));
    text.remove_prefix(at + literal.size());
    pattern.remove_prefix(literal.size());
  }
  if (!text.empty()) return std::nullopt;
  return values;
}

}  // namespace

std::optional<std::string> Translations::translate(std::string_view english) const {
  if (texts_.empty()) return std::nullopt;
  // An exact entry wins over the patterns, and saves trying them one by one.
  if (auto it = texts_.find(std::string(english)); it != texts_.end()) return it->second;
  // Tried in catalogue order, and the first match decides. The values go in as they were found,
  // untranslated and in the order of the English holes, so a translation cannot swap them.
  for (const auto& [pattern, translation] : patterns_) {
    const auto values = valuesIn(pattern, english);
    if (values) return fillWith(translation, *values);
  }
  return std::nullopt;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return fillWith(pattern, {values.begin(), values.size()});
}

std::string tr(std::string_view english) {
  const Translations* t = Translations::current.get();
  if (t == nullptr) return std::string(english);
  return t->translate(english).value_or(std::string(english));
}

std::string tr(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const Translations* t = Translations::current.get();
  // The pattern itself is looked up before it is filled, so the values play no part in the search
  // and a pattern starting with a hole works here.
  return fill(t ? t->text(pattern) : pattern, values);
}

}  // namespace quilmera::platform

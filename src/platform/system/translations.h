// Translations: the interface's texts in the user's language. English is the
// source: a text is looked up by its English form in the language's
// catalogue (assets/lang/CODE.po, gettext's PO form) and shows in English
// where the catalogue lacks it. `tr` reads the language the program chose
// (`Translations::current`); stored keys, log lines and file names never
// pass through it.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/system/result.h"
#include "platform/system/single_instance.h"

namespace quilmera::platform {

struct InterfaceLanguage {
  std::string_view code;  // the catalogue's name: "es", "pt_BR"
  std::string_view name;  // in the language itself: "Español"
};

// English first: the source, with no catalogue.
inline constexpr InterfaceLanguage kInterfaceLanguages[] = {
    {"en", "English"},  {"es", "Español"}, {"pt_BR", "Português (Brasil)"},
    {"fr", "Français"}, {"de", "Deutsch"}, {"ja", "日本語"},
};

// The language we have for a locale or language name ("pt_BR.UTF-8",
// "pt-BR", "de_AT@euro", "fr", "C"): the exact one, else the same language
// in another region ("pt_PT" has "pt_BR", "es_MX" "es"); "en" for C and
// POSIX; none when we have no such language.
std::optional<std::string_view> supportedLanguage(std::string_view localeName);

// The language the desktop asks for, read as gettext does: the first entry
// of LANGUAGE (a ':' list) that we have, else LC_ALL, LC_MESSAGES, LANG (the
// first one set decides); "en" when that names none we have.
std::string desktopLanguage(const std::function<std::optional<std::string>(const char*)>& environment);
std::string desktopLanguage();

class Translations {
 public:
  static SingleInstance<Translations> current;

  // English: every text as it is.
  Translations() = default;
  // The catalogue of `code` in `folder` (`folder/CODE.po`); English for "en".
  static Result<Translations> load(const std::filesystem::path& folder, std::string_view code);
  // A catalogue in PO form: msgid / msgstr pairs ("\n", "\"", "\\", "\t"
  // escapes, strings continued on the next lines); the header, fuzzy and
  // untranslated entries are left out.
  static Result<Translations> parse(std::string_view code, std::string_view po);

  const std::string& code() const { return code_; }
  // The text in this language, or `english` itself.
  std::string_view text(std::string_view english) const;
  // `english` found as it is, else as a pattern's values filled in; none
  // when the catalogue has neither.
  std::optional<std::string> translate(std::string_view english) const;
  std::size_t size() const { return texts_.size(); }

 private:
  std::string code_ = "en";
  std::unordered_map<std::string, std::string> texts_;
  // The entries with "{}" in them after some words, for texts composed from them.
  std::vector<std::pair<std::string, std::string>> patterns_;
};

// Marks a text kept in a table, or an error's English text, for tr() later,
// so the catalogues' check finds it (gettext's N_).
constexpr const char* translatable(const char* english) { return english; }

// `pattern` with each "{}" taking the next of `values`.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// `english` in the current language. A text composed from a pattern of the
// catalogue that starts with words ("Could not save the GIF: {}", an error's
// English text) is found by that pattern, its values going into the
// translation.
std::string tr(std::string_view english);
// tr of the pattern, filled with `values`.
std::string tr(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace quilmera::platform

// The Settings row's language list, the kept choice and the retranslation.
#include "shell/language_choice.h"

#include <functional>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/label.h"
#include "platform/engine/ui/text_input.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"

namespace quilmera::shell {

namespace {

// Visits the object itself, then its children at every depth.
void retranslateTree(platform::SceneObject& o) {
  if (auto* label = o.get<platform::Label>()) label->retranslate();
  if (auto* input = o.get<platform::TextInput>()) input->retranslate();
  for (const auto& child : o.children()) retranslateTree(*child);
}

}  // namespace

void retranslate(const platform::SceneManager& scenes) {
  for (platform::SceneObject* root : scenes.allRoots()) retranslateTree(*root);
  // Templates are walked separately from the scene roots, so their texts change language too.
  for (const auto& t : scenes.templates()) retranslateTree(*t);
}

std::string startingLanguage(const platform::PreferenceStore& store, const std::optional<std::string>& forRun) {
  // Returned as given, without a check against the supported languages.
  if (forRun) return *forRun;
  const Result<std::optional<std::string>> kept = store.getString(kLanguageKey);
  // Two levels: a failed read is logged, while a successful read of an absent key falls through
  // silently. Both end at the desktop's language.
  if (!kept) {
    platform::log("interface language could not be read: " + kept.error());
  } else if (*kept) {
    if (auto code = platform::supportedLanguage(**kept)) return std::string(*code);
    platform::log("interface language \"" + **kept + "\" is not known; the desktop's is used");
  }
  return platform::desktopLanguage();
}

void LanguageChoice::start() { showChosen(); }

void LanguageChoice::openList() {
  if (platform::SceneObject* o = list.get()) o->setActive(true);
}

void LanguageChoice::closeList() {
  if (platform::SceneObject* o = list.get()) o->setActive(false);
}

void LanguageChoice::choose(std::string code) {
  platform::Services& services = engine()->services();
  const bool desktop = code == kDesktopLanguage;
  // The empty view only lets "desktop" pass the check below; it is never stored, because that
  // choice deletes the key instead.
  const std::optional<std::string_view> known =
      desktop ? std::optional<std::string_view>(std::string_view()) : platform::supportedLanguage(code);
  // An unknown code leaves before anything changes, with the list still open.
  if (!known) {
    platform::log("no interface language \"" + code + "\"");
    return;
  }
  const Status kept =
      desktop ? services.store().deleteKey(kLanguageKey) : services.store().setString(kLanguageKey, *known);
  // A choice that could not be saved is reported but still applied to this run.
  if (!kept) engine()->failures().report("interface language", kept.error());
  const std::string use = desktop ? platform::desktopLanguage() : std::string(*known);
  // After a failed load the remaining steps still run, so the list closes and the pill is
  // refreshed.
  if (Status loaded = services.useLanguage(use); !loaded) {
    engine()->failures().report("interface language", loaded.error());
  }
  // Has to follow `useLanguage`, as the texts are translated again from the language then in use.
  retranslate(engine()->scenes());
  showChosen();
  closeList();
}

void LanguageChoice::showChosen() {
  auto* label = chosen.get() ? chosen.get()->get<platform::Label>() : nullptr;
  if (label == nullptr) return;
  // Asks the translations for the code instead of taking the one picked, so after "desktop" the
  // pill names the actual language. A code outside the table leaves the label unchanged.
  const std::string& code = engine()->services().translations().code();
  for (const platform::InterfaceLanguage& l : platform::kInterfaceLanguages)
    if (l.code == code) label->setText(std::string(l.name));
}

}  // namespace quilmera::shell

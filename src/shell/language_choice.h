// LanguageChoice: the interface language picked in Settings, kept in the
// store under "interface_language" (a catalogue's code; absent: the
// desktop's language). It sits on the Settings row, whose pill names the
// language in use; the pill opens the list of languages, and a choice from
// it shows every screen of the loaded scenes in that language at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {
class PreferenceStore;
class SceneManager;
}  // namespace quilmera::platform

namespace quilmera::shell {

inline constexpr std::string_view kLanguageKey = "interface_language";
// The list's argument for following the desktop (the key then absent).
inline constexpr std::string_view kDesktopLanguage = "desktop";

class LanguageChoice : public platform::BehaviourOf<LanguageChoice> {
 public:
  platform::ObjectHandle list;    // the panel of languages
  platform::ObjectHandle chosen;  // the pill's label

  void start() override;
  void openList();
  void closeList();
  // A code of the list ("es", "pt_BR", ...) or "desktop".
  void choose(std::string code);

 private:
  void showChosen();
};

// The language a run starts in: `forRun` (--lang), else the kept choice,
// else the desktop's.
std::string startingLanguage(const platform::PreferenceStore& store, const std::optional<std::string>& forRun);

// Shows every text given in English (scene files' labels and placeholders)
// in the interface language again: scenes, kept objects and templates.
void retranslate(const platform::SceneManager& scenes);

}  // namespace quilmera::shell

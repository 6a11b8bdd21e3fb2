// The app's services, made together.
#include "platform/services/services.h"

#include <stdexcept>
#include <utility>

namespace quilmera::platform {

// `files_` is built from the member `folders_`, not the parameter, which has already been moved
// from; this relies on `folders_` being declared before `files_`.
Services::Services(DataFolders folders, const std::filesystem::path& assets)
    : folders_(std::move(folders)), resources_(assets), files_(folders_), languageFolder_(assets / "lang") {
  Translations::current.bind(translations_);
}

// Runs before any member is destroyed, so `translations_` is still alive here.
Services::~Services() { Translations::current.release(translations_); }

Status Services::useLanguage(std::string_view code) {
  Result<Translations> loaded = Translations::load(languageFolder_, code);
  if (!loaded) return fail(loaded.error());
  // Assigns into the object bound in the constructor, so no new bind is needed.
  translations_ = std::move(*loaded);
  return {};
}

Status Services::openStore() {
  Result<std::unique_ptr<PreferenceStore>> opened =
      PreferenceStore::open(folders_.preferenceFile(), clock_.now(), log());
  if (!opened) return fail(opened.error());
  // A second successful open destroys the earlier store, leaving references from store() dangling.
  store_ = std::move(*opened);
  return {};
}

PreferenceStore& Services::store() {
  if (!store_) throw std::logic_error("the preference store is used before it was opened");
  return *store_;
}

}  // namespace quilmera::platform

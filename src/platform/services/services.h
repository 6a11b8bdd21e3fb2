// Services: everything of the phone and the machine that the app reaches,
// made once by the program and handed to its engine, so that behaviours find
// them through engine().services() and nothing else in the app is
// process-wide: the packaged sprites, the preference store, the local clock,
// the random source, the interface language, the storage permission, the gallery picture picker and the picture
// readings, external links, the share sheet, the device's files, the clipboard, the rewarded adverts and the log. (The
// sound device belongs to the engine: engine().audio().)
//
// The program configures the parts for its run (a seed, a driven clock,
// whether links and shares reach the desktop) right after making them.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/render/picture_reads.h"
#include "platform/resources/resource_store.h"
#include "platform/services/advert_service.h"
#include "platform/store/preference_store.h"
#include "platform/system/clipboard.h"
#include "platform/system/data_folders.h"
#include "platform/system/device_files.h"
#include "platform/system/links.h"
#include "platform/system/local_clock.h"
#include "platform/system/log.h"
#include "platform/system/permission.h"
#include "platform/system/picture_picker.h"
#include "platform/system/random_source.h"
#include "platform/system/result.h"
#include "platform/system/share_sheet.h"
#include "platform/system/translations.h"

namespace quilmera::platform {

class Services {
 public:
  // The services of a run that keeps its data in `folders` and finds its
  // packaged assets in `assets`. The store opens with openStore().
  Services(DataFolders folders, const std::filesystem::path& assets);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Opens the preference store in the data folder (moving a damaged file
  // aside, dated by the clock); an error when it can neither open nor be replaced.
  Status openStore();

  const DataFolders& folders() const { return folders_; }
  ResourceStore& resources() { return resources_; }
  // The preference store; using it before openStore() succeeded is a programmer error.
  PreferenceStore& store();
  LocalClock& clock() { return clock_; }
  RandomSource& random() { return random_; }
  PermissionService& permission() { return permission_; }
  PicturePicker& picker() { return picker_; }
  // Picture files read off the interface thread (the gallery import).
  PictureReads& pictureReads() { return pictureReads_; }
  LinkOpener& links() { return links_; }
  ShareSheet& shareSheet() { return shareSheet_; }
  DeviceFiles& files() { return files_; }
  // Rewarded adverts (house adverts shown by the scene's advert panel).
  AdvertService& adverts() { return adverts_; }
  Clipboard& clipboard() { return clipboard_; }
  // The interface language, Translations::current while these services
  // live (English until useLanguage).
  const Translations& translations() const { return translations_; }
  // Shows the interface in `code` from now on (its catalogue in the asset
  // folder's lang/); the language stays as it was when that cannot be read.
  Status useLanguage(std::string_view code);
  Log& log() { return processLog(); }

 private:
  DataFolders folders_;
  ResourceStore resources_;
  std::unique_ptr<PreferenceStore> store_;
  LocalClock clock_;
  RandomSource random_;
  PermissionService permission_;
  PicturePicker picker_;
  PictureReads pictureReads_;
  LinkOpener links_;
  ShareSheet shareSheet_;
  DeviceFiles files_;
  AdvertService adverts_;
  Clipboard clipboard_;
  std::filesystem::path languageFolder_;
  Translations translations_;
};

}  // namespace quilmera::platform

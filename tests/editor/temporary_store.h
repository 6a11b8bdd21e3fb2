// A preference store in a fresh temporary folder with its data manager bound
// as ManejadorDatos::Instance() for the test's life, as the program binds its own.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/store/preference_store.h"
#include "platform/system/log.h"
#include "records/manejador_datos.h"

namespace quilmera::editor::testing {

class TemporaryStore {
 public:
  TemporaryStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quilmera-editor-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    auto opened = platform::PreferenceStore::open(folder_ / "prefs.sqlite3", 0, log_);
    if (!opened) throw std::runtime_error(opened.error());
    store_ = std::move(*opened);
    datos_ = std::make_unique<ManejadorDatos>(*store_);
    ManejadorDatos::setInstance(datos_.get());
  }
  ~TemporaryStore() {
    ManejadorDatos::setInstance(nullptr);
    datos_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  TemporaryStore(const TemporaryStore&) = delete;
  TemporaryStore& operator=(const TemporaryStore&) = delete;

  platform::PreferenceStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  platform::Log log_;
  std::unique_ptr<platform::PreferenceStore> store_;
  std::unique_ptr<ManejadorDatos> datos_;
};

}  // namespace quilmera::editor::testing

// The app's services for a test: a fresh temporary data folder (removed
// afterwards), the build's generated assets and the preference store opened,
// as the program makes them for a run.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/services/services.h"

namespace quilmera::testing {

class TestServices {
 public:
  TestServices() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quilmera-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    platform::DataFolders folders;
    folders.data = folder_ / "data";
    folders.pictures = folder_ / "pictures";
    services_ = std::make_unique<platform::Services>(folders, QUILMERA_ASSET_DIR);
    if (Status opened = services_->openStore(); !opened) throw std::runtime_error(opened.error());
  }
  ~TestServices() {
    services_.reset();
    std::filesystem::remove_all(folder_);
  }
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  // The folder that holds the data and pictures folders.
  const std::filesystem::path& folder() const { return folder_; }
  platform::Services& operator*() { return *services_; }
  platform::Services* operator->() { return services_.get(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Services> services_;
};

}  // namespace quilmera::testing

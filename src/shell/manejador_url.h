// ManejadorURL: the menu's link buttons. The addresses are scene data on this
// behaviour (one place); an address without a URL scheme names a page packaged
// with the app, opened from the asset folder as a file URL.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/core/behaviour.h"

namespace quilmera::shell {

// "file://" + the absolute path, percent-encoded where a URL needs it.
std::string fileUrl(const std::filesystem::path& absolutePath);

class ManejadorURL : public platform::BehaviourOf<ManejadorURL> {
 public:
  std::string policyUrl;
  std::string storeUrl;
  std::string socialUrl;

  void openPolicy();
  void openStore();
  void openGamePlaystore();
  void openfbpage();

 private:
  void open(const std::string& address) const;
};

}  // namespace quilmera::shell

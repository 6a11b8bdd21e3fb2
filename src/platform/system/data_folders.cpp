// Resolution of DATA and PICTURES, and the phone-path mapping.
#include "platform/system/data_folders.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quilmera::platform {
namespace {

// An empty variable counts as unset, so a blank QUILMERA_HOME falls through to the next choice.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::filesystem::path home() { return environment("HOME").value_or("."); }

// The user's pictures folder as xdg-user-dir reports it, else ~/Pictures.
std::filesystem::path userPicturesFolder() {
  // Without that program the shell writes nothing to the pipe, so the output stays empty and the
  // fallback below is used.
  if (FILE* pipe = popen("xdg-user-dir PICTURES 2>/dev/null", "r")) {
    std::array<char, 4096> buffer{};
    std::string out;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // xdg-user-dir answers $HOME itself when no pictures folder is configured.
    if (!out.empty() && std::filesystem::path(out) != home()) return out;
  }
  return home() / "Pictures";
}

}  // namespace

DataFolders DataFolders::resolve(const std::optional<std::filesystem::path>& dataDirOption) {
  DataFolders folders;
  // This branch returns before the environment is read: pictures stay inside the given folder and
  // xdg-user-dir is not started.
  if (dataDirOption) {
    folders.data = *dataDirOption;
    folders.pictures = folders.data / "pictures";
    return folders;
  }
  if (auto quilmeraHome = environment("QUILMERA_HOME")) {
    folders.data = *quilmeraHome;
  } else if (auto xdgData = environment("XDG_DATA_HOME"); xdgData && std::filesystem::path(*xdgData).is_absolute()) {
    // A relative XDG_DATA_HOME is invalid and ignored (XDG base directories).
    folders.data = std::filesystem::path(*xdgData) / "quilmera";
  } else {
    folders.data = home() / ".local" / "share" / "quilmera";
  }
  folders.pictures = userPicturesFolder();
  return folders;
}

std::filesystem::path DataFolders::fromPhonePath(std::string_view phonePath) const {
  constexpr std::string_view dcim = "/mnt/sdcard/DCIM";
  constexpr std::string_view root = "/mnt/sdcard";
  auto below = [&](std::string_view prefix) -> std::optional<std::filesystem::path> {
    if (phonePath.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view rest = phonePath.substr(prefix.size());
    // A prefix counts only at a folder boundary: "/mnt/sdcard/DCIMx" is not below DCIM.
    if (!rest.empty() && rest.front() != '/') return std::nullopt;
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    // The leading slashes had to go, because joining an absolute path with operator/ discards the
    // folder on its left.
    return std::filesystem::path(rest);
  };
  // DCIM is tried first, since the root prefix matches it too and would send
  // "/mnt/sdcard/DCIM/a.png" to a DCIM folder beside PICTURES.
  if (auto rest = below(dcim)) return rest->empty() ? pictures : pictures / *rest;
  if (auto rest = below(root)) {
    auto parent = pictures.parent_path();
    // With PICTURES at /home/u/Pictures, "/mnt/sdcard/x/y.txt" becomes /home/u/x/y.txt.
    return rest->empty() ? parent : parent / *rest;
  }
  return std::filesystem::path(phonePath);
}

}  // namespace quilmera::platform

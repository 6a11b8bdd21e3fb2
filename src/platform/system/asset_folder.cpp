// Finding the packaged assets at run time, from the executable's place.
#include "platform/system/asset_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace quilmera::platform {
namespace {

// A folder counts as the assets when it holds the scene files.
bool holdsAssets(const std::filesystem::path& folder) {
  // Passing the error code makes a folder that cannot be examined count as holding no assets
  // instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(folder / "scenes", ec);
}

}  // namespace

Result<std::filesystem::path> executableFolder() {
  std::error_code ec;
  // Linux keeps this link pointing at the running binary, so the result depends neither on the
  // current folder nor on argv[0].
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return fail("cannot find the running program: " + ec.message());
  return exe.parent_path();
}

Result<std::filesystem::path> findAssetFolder() {
  // A set variable is final: if its folder fails the check, the search ends with an error and does
  // not fall back to the places beside the program. An empty value counts as unset.
  if (const char* set = std::getenv("QUILMERA_ASSETS"); set != nullptr && *set != '\0') {
    const std::filesystem::path folder = std::filesystem::absolute(set);
    if (holdsAssets(folder)) return folder;
    return fail("QUILMERA_ASSETS names " + folder.string() + ", which holds no packaged assets (no scenes folder)");
  }
  Result<std::filesystem::path> here = executableFolder();
  if (!here) return fail(here.error());
  const std::vector<std::filesystem::path> candidates = {*here / "assets",
                                                         *here / ".." / "share" / "quilmera" / "assets"};
  std::string looked;
  for (const std::filesystem::path& folder : candidates) {
    // For a program in /opt/q/bin, the second candidate /opt/q/bin/../share/quilmera/assets comes
    // back as /opt/q/share/quilmera/assets.
    if (holdsAssets(folder)) return folder.lexically_normal();
    looked += (looked.empty() ? "" : ", ") + folder.lexically_normal().string();
  }
  return fail("no packaged assets found (looked in " + looked + "; set QUILMERA_ASSETS to their folder)");
}

}  // namespace quilmera::platform

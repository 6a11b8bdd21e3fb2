// Removing files of the private folder: the file and the folders it empties,
// never anything outside, and a failure with its reason.
#include "platform/system/device_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace quilmera::platform {
namespace {

namespace fs = std::filesystem;

// Each test works under a root folder of its own, holding the data and pictures folders, and the
// whole tree is deleted afterwards.
class PrivateFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's in place, so the pattern must be a writable
    // string and is the real path only after the call.
    std::string pattern = (fs::temp_directory_path() / "quilmera-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    files_ = DeviceFiles(DataFolders{root_ / "data", root_ / "pictures"});
  }
  void TearDown() override { fs::remove_all(root_); }

  void put(const fs::path& relative) {
    fs::create_directories((files_.privateFolder() / relative).parent_path());
    std::ofstream(files_.privateFolder() / relative) << "x";
  }
  bool there(const fs::path& relative) const { return fs::exists(files_.privateFolder() / relative); }

  fs::path root_;
  DeviceFiles files_;
};

TEST_F(PrivateFiles, RemovesTheFileAndTheSplitFoldersItLeavesEmpty) {
  put("%41na.JPG");
  // Removing this file empties "longer", which goes with it, while keep.JPG holds "long" in place.
  put("long/longer/%42o.JPG");
  put("long/keep.JPG");
  ASSERT_TRUE(files_.removePrivate("%41na.JPG"));
  ASSERT_TRUE(files_.removePrivate("long/longer/%42o.JPG"));
  EXPECT_FALSE(there("%41na.JPG"));
  EXPECT_FALSE(there("long/longer"));
  EXPECT_TRUE(there("long/keep.JPG"));
  EXPECT_TRUE(fs::is_directory(files_.privateFolder()));
  // Gone already, or never written: nothing to do.
  EXPECT_TRUE(files_.removePrivate("%41na.JPG"));
}

TEST_F(PrivateFiles, AFolderInTheFilesPlaceOrAPathOutsideIsRefused) {
  // Creating the parents of inside.JPG makes a folder under the very name that is then asked to be
  // removed.
  put("%41na.JPG/inside.JPG");
  put("kept.JPG");
  const Status folder = files_.removePrivate("%41na.JPG");
  ASSERT_FALSE(folder);
  EXPECT_NE(folder.error().find("%41na.JPG"), std::string::npos) << folder.error();
  EXPECT_TRUE(there("%41na.JPG/inside.JPG"));
  // A real file in the data folder, so a removal that followed one of the upward paths would show
  // by its absence.
  std::ofstream(root_ / "data" / "prefs.sqlite3") << "x";
  for (const char* outside : {"../prefs.sqlite3", "a/../../prefs.sqlite3", "/etc/hostname", ""})
    EXPECT_FALSE(files_.removePrivate(outside)) << outside;
  EXPECT_TRUE(fs::exists(root_ / "data" / "prefs.sqlite3"));
  EXPECT_TRUE(there("kept.JPG"));
}

}  // namespace
}  // namespace quilmera::platform

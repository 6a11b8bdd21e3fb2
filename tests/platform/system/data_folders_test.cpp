/*
 * Checks how the data folder is chosen and how phone paths map into it. An explicit folder wins,
 * then QUILMERA_HOME, then an absolute XDG_DATA_HOME, then .local/share under HOME. Environment
 * variables belong to the whole process, so a test must unset QUILMERA_HOME or it would override
 * the later choices.
 */
#include "platform/system/data_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quilmera::platform {
namespace {

TEST(DataFolders, DataDirOptionWinsAndKeepsPicturesInside) {
  setenv("QUILMERA_HOME", "/elsewhere", 1);
  DataFolders f = DataFolders::resolve(std::filesystem::path("/d"));
  EXPECT_EQ(f.data, "/d");
  EXPECT_EQ(f.pictures, "/d/pictures");
  EXPECT_EQ(f.preferenceFile(), "/d/prefs.sqlite3");
  EXPECT_EQ(f.privateFiles(), "/d/files");
  EXPECT_EQ(f.galleryAlbum(), "/d/pictures/Quilmera");
  unsetenv("QUILMERA_HOME");
}

TEST(DataFolders, EnvironmentOrder) {
  setenv("XDG_DATA_HOME", "/xdg", 1);
  setenv("QUILMERA_HOME", "/qh", 1);
  EXPECT_EQ(DataFolders::resolve(std::nullopt).data, "/qh");
  unsetenv("QUILMERA_HOME");
  EXPECT_EQ(DataFolders::resolve(std::nullopt).data, "/xdg/quilmera");
  setenv("HOME", "/home/u", 1);
  // A relative XDG_DATA_HOME is invalid: the default applies, as when unset.
  for (const char* invalid : {"xdg", "./xdg", "", "~/xdg"}) {
    setenv("XDG_DATA_HOME", invalid, 1);
    EXPECT_EQ(DataFolders::resolve(std::nullopt).data, "/home/u/.local/share/quilmera") << invalid;
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataFolders::resolve(std::nullopt).data, "/home/u/.local/share/quilmera");
}

TEST(DataFolders, PhonePathMapping) {
  DataFolders f{"/d", "/d/pictures"};
  struct Case {
    const char* phone;
    const char* desktop;
  };
  // DCIM maps to the pictures folder and the rest of /mnt/sdcard to the data folder, so Music
  // becomes /d/Music. The prefix must match whole path components: /mnt/sdcardX stays as it is,
  // like a relative path.
  for (Case c : {Case{"/mnt/sdcard/DCIM/Dovrika", "/d/pictures/Dovrika"},
                 Case{"/mnt/sdcard/DCIM/Dovrika/a.gif", "/d/pictures/Dovrika/a.gif"},
                 Case{"/mnt/sdcard/DCIM", "/d/pictures"}, Case{"/mnt/sdcard/Music", "/d/Music"},
                 Case{"/mnt/sdcardX/DCIM", "/mnt/sdcardX/DCIM"}, Case{"relative/file", "relative/file"}}) {
    EXPECT_EQ(f.fromPhonePath(c.phone), c.desktop) << c.phone;
  }
}

}  // namespace
}  // namespace quilmera::platform

// The data folder as another program or a killed run may leave it: links
// planted in the place of the files the app writes are replaced, never
// followed (what they named stays as it was), and temporary files of writes a
// kill interrupted are removed at the next start.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "program/app.h"
#include "program/driver_session.h"
#include "program/script_runner.h"

namespace quilmera {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so comparing with the expected words also
// fails when the file is gone.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every test starts from an empty data folder with its "files" folder already made, so links and
// leftovers can be planted before an app exists.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("quilmera-data-folder-" + std::to_string(getpid()));
    fs::remove_all(root_);
    data_ = root_ / "data";
    fs::create_directories(data_ / "files");
    options_.headless = true;
    options_.dataDir = data_;
    options_.script = "-";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Each call is a whole program run: the app is built on the data folder, plays the script and is
  // destroyed on return. The driver's normal output is dropped, and only the errors reach the
  // caller.
  int run(const std::string& script, std::string& err) {
    App app(options_);
    std::istringstream in(script);
    std::ostringstream o, e;
    DriverSession session{&app, o};
    const CommandTable table = driverCommands();
    const int code = runScript(in, table, session, e);
    err = e.str();
    return code;
  }

  fs::path root_, data_;
  Options options_;
};

constexpr const char* kStart = "load Editor\nframes 1\npress tienda/Card/btnClose\nwait 1\n";

TEST_F(DataFolder, LinksPlantedAtEachWrittenFileAreReplacedNotFollowed) {
  const std::string small = std::string(QUILMERA_TEST_DATA) + "/pictures/small.png";
  const struct {
    const char* file;  // below the data folder
    std::string actions;
  } cases[] = {
      {"files/%41na.JPG", "press btnSave\ntype inputNombre Ana\npress btnConfirmar\nwait 2.1\n"},
      {"files/sendFile.JPG", "press btnMenu\npress btnMenushare\nwait 0.1\n"},
      {"files/LoadedFondo.JPG", "press Btnfondo\npress fondo_none/fondo_none\npick " + small + "\nwait 1\n"},
      {"unsaved-character.xml", "press Btnboca\npress panelboca_3/boca_3\nwait 1\n"},
  };
  for (const auto& c : cases) {
    const fs::path outside = root_ / "outside.txt";
    std::ofstream(outside) << "not the app's";
    // The data folder is shared by all cases, and creating a link fails if something already has
    // its name. Removing a link takes away the link itself, not the file it names.
    fs::remove(data_ / c.file);
    fs::create_symlink(outside, data_ / c.file);
    std::string err;
    ASSERT_EQ(run(kStart + c.actions, err), 0) << c.file << ": " << err;
    EXPECT_EQ(contents(outside), "not the app's") << c.file;
    // Both this and the next check are needed, since is_regular_file follows links and would also
    // accept a link to a regular file.
    EXPECT_FALSE(fs::is_symlink(data_ / c.file)) << c.file;
    EXPECT_TRUE(fs::is_regular_file(data_ / c.file)) << c.file;
    EXPECT_GT(fs::file_size(data_ / c.file), 0u) << c.file;
  }
}

TEST_F(DataFolder, TemporaryFilesOfKilledWritesGoAtTheNextStart) {
  // A child that has ended and been waited for gives a process id that no longer belongs to a
  // running writer, as after a kill.
  const pid_t dead = [] {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the stream buffers copied from the parent, which exit
    // would run and flush a second time.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const std::string pid = std::to_string(dead);
  const fs::path gifs = data_ / "pictures" / "Dovrika";
  fs::create_directories(gifs);
  // One leftover for each of three folders: "files", the data folder itself and the pictures
  // folder. Each name carries the dead process's id.
  const fs::path stale[] = {data_ / "files" / (".LoadedFondo.JPG." + pid + ".0.tmp"),
                            data_ / (".unsaved-character.xml." + pid + ".3.tmp"),
                            gifs / (".GifCapture-20260101000000.gif." + pid + ".1.tmp")};
  for (const fs::path& file : stale) std::ofstream(file) << "half";
  // The finished file beside its leftover must survive the cleaning.
  std::ofstream(data_ / "files" / "LoadedFondo.JPG") << "kept";
  std::string err;
  ASSERT_EQ(run("frames 1\n", err), 0) << err;
  for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_EQ(contents(data_ / "files" / "LoadedFondo.JPG"), "kept");
}

}  // namespace
}  // namespace quilmera

// The kept file's writer: the newest request wins, flush waits for it, and a
// stopped writer starts again on the next request.
#include "editor/kept_file_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quilmera::editor {
namespace {

std::string contents(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(KeptFileWriter, WritesTheNewestRequestAndRemovesOnRequest) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kept-writer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "kept.xml";
  KeptFileWriter writer;
  for (int i = 0; i < 50; ++i) writer.write(file, "text " + std::to_string(i));
  writer.flush();
  EXPECT_EQ(contents(file), "text 49");
  writer.remove(file);
  writer.flush();
  EXPECT_FALSE(std::filesystem::exists(file));
  writer.stop();
  writer.write(file, "again");
  writer.stop();
  EXPECT_EQ(contents(file), "again");
  // A folder in the file's place is refused with a log line, not a crash.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "inside");
  writer.write(file, "refused");
  writer.flush();
  EXPECT_TRUE(std::filesystem::is_directory(file));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quilmera::editor

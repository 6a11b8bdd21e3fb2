// `gif hold` / `gif release`: GIF encoders wait to start while held, so a
// script can look at the app while a GIF is still being written whatever
// the machine's speed.
// `print gif FILE`: what a GIF file under the data folder holds, read from
// its blocks (not from the encoder): "frames N size WxH delay D loop L",
// WxH being the logical screen that every frame is drawn on.
// D is the delay of every frame in hundredths (or the list, when they
// differ); L the NETSCAPE2.0 loop count, "none" when the file plays once.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "platform/engine/core/work_gate.h"
#include "program/app.h"
#include "program/command_support.h"

namespace quilmera {
namespace {

class BlockReader {
 public:
  explicit BlockReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::uint8_t byte() {
    need(1);
    return bytes_[at_++];
  }
  int word() {
    const int low = byte();
    return low | (byte() << 8);
  }
  void skip(std::size_t n) {
    need(n);
    at_ += n;
  }
  // The sub-blocks up to the empty one that ends them.
  std::vector<std::vector<std::uint8_t>> subBlocks() {
    std::vector<std::vector<std::uint8_t>> blocks;
    for (std::uint8_t size; (size = byte()) != 0;) {
      need(size);
      const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(at_);
      blocks.emplace_back(start, start + size);
      at_ += size;
    }
    return blocks;
  }
  void skipColourTable(std::uint8_t packed) {
    if (packed & 0x80) skip(3u << ((packed & 7) + 1));
  }

 private:
  void need(std::size_t n) const {
    if (at_ + n > bytes_.size()) throw CommandFailure("the GIF ends inside a block");
  }
  std::vector<std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::string gifBlocks(DriverSession& s, Arguments a) {
  const std::filesystem::path path = driver::app(s).folders().data / a[0];
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CommandFailure("no file \"" + a[0] + "\"");
  BlockReader r({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  std::string signature;
  for (int i = 0; i < 6; ++i) signature += static_cast<char>(r.byte());
  if (signature != "GIF89a" && signature != "GIF87a") throw CommandFailure("\"" + a[0] + "\" is not a GIF");
  const int width = r.word();
  const int height = r.word();
  const std::uint8_t packed = r.byte();
  r.skip(2);
  r.skipColourTable(packed);
  std::string loop = "none";
  std::set<int> delays;
  std::string delayList;
  int pendingDelay = 0;
  int frames = 0;
  for (std::uint8_t kind; (kind = r.byte()) != 0x3b;) {
    if (kind == 0x21) {
      const std::uint8_t label = r.byte();
      const auto blocks = r.subBlocks();
      if (label == 0xf9 && !blocks.empty() && blocks[0].size() >= 3) pendingDelay = blocks[0][1] | (blocks[0][2] << 8);
      if (label == 0xff && blocks.size() >= 2 &&
          blocks[0] == std::vector<std::uint8_t>{'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'} &&
          blocks[1].size() >= 3) {
        loop = std::to_string(blocks[1][1] | (blocks[1][2] << 8));
      }
    } else if (kind == 0x2c) {
      r.skip(8);  // the rectangle the frame draws
      r.skipColourTable(r.byte());
      r.byte();  // LZW minimum code size
      r.subBlocks();
      delays.insert(pendingDelay);
      delayList += (frames ? "," : "") + std::to_string(pendingDelay);
      pendingDelay = 0;
      ++frames;
    } else {
      throw CommandFailure("\"" + a[0] + "\" has an unknown block");
    }
  }
  return "frames " + std::to_string(frames) + " size " + std::to_string(width) + "x" + std::to_string(height) +
         " delay " +
         (delays.empty()       ? std::string("none")
          : delays.size() == 1 ? std::to_string(*delays.begin())
                               : delayList) +
         " loop " + loop;
}

void holdEncoders(DriverSession& s, Arguments a) {
  platform::WorkGate& gate = driver::app(s).encoderGate();
  if (a[0] == "hold") gate.hold();
  else if (a[0] == "release") gate.release();
  else throw CommandFailure("gif wants hold or release, not \"" + a[0] + "\"");
}

}  // namespace

void addGifFileCommands(CommandTable& table) {
  table.addCommand("gif", {"gif hold|release", 1, 1, holdEncoders});
  table.addPrintForm("gif", {"gif FILE", 1, 1, gifBlocks});
}

}  // namespace quilmera

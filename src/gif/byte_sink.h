// Where an encoder's bytes go (a file being written, memory). The sink keeps
// the reason of a failed write itself; the encoder only stops on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quilmera::gif {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // False when the bytes could not be taken; nothing further is written.
  virtual bool write(const std::uint8_t* data, std::size_t size) = 0;
};

class MemorySink : public ByteSink {
 public:
  bool write(const std::uint8_t* data, std::size_t size) override {
    bytes.insert(bytes.end(), data, data + size);
    return true;
  }
  std::vector<std::uint8_t> bytes;
};

}  // namespace quilmera::gif

// The string table is an open-addressed hash of (prefix code, next index)
// pairs, cleared when it fills at 4096 codes. Code widths follow the decoder,
// which adds each entry one code later than the encoder: a width grows once
// the encoder has made the entry whose number needs the extra bit.
#include "gif/lzw.h"

#include <array>

namespace quilmera::gif {
namespace {

constexpr int kMinCodeSize = 8;
constexpr std::uint32_t kClear = 1u << kMinCodeSize;
constexpr std::uint32_t kEnd = kClear + 1;
constexpr std::uint32_t kFirstFree = kClear + 2;
constexpr std::uint32_t kMaxCodes = 4096;
constexpr int kHashBits = 13;
constexpr std::uint32_t kHashSize = 1u << kHashBits;

// Collects codes into bytes and the bytes into sub-blocks.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) { startBlock(); }

  void put(std::uint32_t code, int width) {
    bits_ |= static_cast<std::uint64_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      byte(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }

  void finish() {
    if (count_ > 0) byte(static_cast<std::uint8_t>(bits_));
    out_[blockStart_] = static_cast<std::uint8_t>(out_.size() - blockStart_ - 1);
    if (out_.size() - blockStart_ == 1) out_.pop_back();  // no empty data block
    out_.push_back(0);
  }

 private:
  void startBlock() {
    blockStart_ = out_.size();
    out_.push_back(0);
  }
  void byte(std::uint8_t b) {
    out_.push_back(b);
    if (out_.size() - blockStart_ == 256) {
      out_[blockStart_] = 255;
      startBlock();
    }
  }

  std::vector<std::uint8_t>& out_;
  std::size_t blockStart_ = 0;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

// (prefix << 8 | index) + 1 in the high bits, the code in the low 12; 0 is free.
class StringTable {
 public:
  StringTable() { clear(); }
  void clear() { slots_.fill(0); }

  // The code of the pair, or the slot where it would go (as ~slot).
  std::int32_t find(std::uint32_t key, std::uint32_t& slot) const {
    std::uint32_t tag = key + 1;
    slot = (key * 2654435761u) >> (32 - kHashBits);
    while (true) {
      std::uint32_t entry = slots_[slot];
      if (entry == 0) return -1;
      if ((entry >> 12) == tag) return static_cast<std::int32_t>(entry & 0xfff);
      slot = (slot + 1) & (kHashSize - 1);
    }
  }
  void insert(std::uint32_t slot, std::uint32_t key, std::uint32_t code) { slots_[slot] = ((key + 1) << 12) | code; }

 private:
  std::array<std::uint32_t, kHashSize> slots_;
};

}  // namespace

void appendLzwImageData(const std::uint8_t* indices, std::size_t count, std::vector<std::uint8_t>& out) {
  out.push_back(kMinCodeSize);
  CodeWriter writer(out);
  int width = kMinCodeSize + 1;
  writer.put(kClear, width);
  if (count > 0) {
    StringTable table;
    std::uint32_t next = kFirstFree;
    std::uint32_t prefix = indices[0];
    for (std::size_t i = 1; i < count; ++i) {
      std::uint32_t key = (prefix << 8) | indices[i];
      std::uint32_t slot;
      std::int32_t code = table.find(key, slot);
      if (code >= 0) {
        prefix = static_cast<std::uint32_t>(code);
        continue;
      }
      writer.put(prefix, width);
      if (next < kMaxCodes) {
        table.insert(slot, key, next);
        if (next == (1u << width) && width < 12) ++width;
        ++next;
      } else {
        writer.put(kClear, width);
        table.clear();
        next = kFirstFree;
        width = kMinCodeSize + 1;
      }
      prefix = indices[i];
    }
    writer.put(prefix, width);
    // The decoder makes one more entry on reading that code; the end code
    // must be as wide as it then expects.
    if (next < kMaxCodes && next == (1u << width) && width < 12) ++width;
  }
  writer.put(kEnd, width);
  writer.finish();
}

}  // namespace quilmera::gif

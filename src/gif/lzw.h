// GIF's variable-length LZW for 8-bit palette indices: the table-based image
// data of an image block (the minimum code size byte, the codes packed
// least-significant bit first in sub-blocks of at most 255 bytes, and the
// empty block that ends them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quilmera::gif {

// Appends the image data of `count` indices to out.
void appendLzwImageData(const std::uint8_t* indices, std::size_t count, std::vector<std::uint8_t>& out);

}  // namespace quilmera::gif

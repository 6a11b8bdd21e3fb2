// The record stamp of icons: written right after the start of image, read
// back from the first bytes, and absent from what is no stamped JPG.
#include "media/icon_stamp.h"

#include <gtest/gtest.h>

#include "platform/engine/render/bitmap.h"

namespace quilmera::media {
namespace {

TEST(IconStamp, ReadsBackFromTheFirstBytesAndTheJpgStillDecodes) {
  const std::vector<std::uint8_t> jpg = platform::encodeJpg(platform::Bitmap(8, 8));
  const std::string digest = recordDigest("<Personaje><Name>Ana</Name></Personaje>");
  EXPECT_EQ(digest.size(), 16u);
  // A single trailing space must change the digest, so it covers the exact text of the record.
  EXPECT_NE(digest, recordDigest("<Personaje><Name>Ana</Name></Personaje> "));
  const std::vector<std::uint8_t> stamped = stampedJpg(jpg, digest);
  // Only the first kStampBytes are passed, so a stamp can be checked without reading the whole
  // picture.
  EXPECT_EQ(jpgStamp(std::span(stamped).first(kStampBytes)), digest);
  EXPECT_TRUE(platform::decodeJpg(stamped).has_value());
}

TEST(IconStamp, WhatIsNoStampedJpgHasNone) {
  const std::vector<std::uint8_t> jpg = platform::encodeJpg(platform::Bitmap(8, 8));
  const std::vector<std::uint8_t> stamped = stampedJpg(jpg, "0123456789abcdef");
  std::vector<std::uint8_t> otherComment = stamped;
  // The start of image takes bytes 0 and 1, the comment's marker 2 and 3, and its length 4 and 5.
  // Byte 6 is therefore the first of its text.
  otherComment[6] = 'X';
  std::vector<std::uint8_t> longComment = stamped;
  // The length is stored high byte first, so this claims at least 65280 bytes.
  longComment[4] = 0xff;
  const std::vector<std::vector<std::uint8_t>> cases = {
      {},
      {0xff, 0xd8},
      jpg,
      otherComment,
      longComment,
      std::vector<std::uint8_t>(stamped.begin(), stamped.begin() + 10),
      {'P', 'N', 'G', 0, 0, 0, 0, 0}};
  for (const auto& bytes : cases) EXPECT_EQ(jpgStamp(bytes), std::nullopt) << bytes.size();
  // Input that does not begin as a JPG comes back unchanged.
  EXPECT_EQ(stampedJpg(std::vector<std::uint8_t>{1, 2, 3}, "x"), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace quilmera::media

/*
 * Checks how text is made fit for messages: quotedExcerpt escapes and shortens it, while the UTF-8
 * helpers find broken bytes and cut between characters.
 */
#include "platform/system/text_excerpt.h"

#include <gtest/gtest.h>

#include "platform/system/utf8.h"

namespace quilmera {
namespace {

TEST(TextExcerpt, QuotesAShortPrintablePiece) {
  // The explicit length of 9 keeps the embedded zero byte in the string. The limit counts neither
  // the quotes nor the dots, as "xxxxx"... shows for a limit of 5.
  const struct {
    std::string text;
    std::size_t limit;
    const char* quoted;
  } cases[] = {
      {"jump", 60, "\"jump\""},
      {"say \"hi\" \\ now", 60, "\"say \\\"hi\\\" \\\\ now\""},
      {std::string("a\0b\n\x1b[31m", 9), 60, "\"a\\x00b\\n\\x1B[31m\""},
      {"caf\xC3\xA9 \xFF", 60, "\"caf\xC3\xA9 \\xFF\""},
      {std::string(1000000, 'x'), 5, "\"xxxxx\"..."},
  };
  for (const auto& c : cases) EXPECT_EQ(quotedExcerpt(c.text, c.limit), c.quoted);
}

TEST(Utf8, FindsBrokenSequencesAndCutsOnlyBetweenCharacters) {
  EXPECT_EQ(firstInvalidUtf8("plain \xC3\xA9 \xF0\x9F\x98\x80"), std::string_view::npos);
  EXPECT_EQ(firstInvalidUtf8("ab\xC3"), 2u);            // cut short
  EXPECT_EQ(firstInvalidUtf8("\xC0\xAF"), 0u);          // overlong
  EXPECT_EQ(firstInvalidUtf8("x\xED\xA0\x80"), 1u);     // surrogate
  EXPECT_EQ(firstInvalidUtf8("\xF4\x90\x80\x80"), 0u);  // beyond U+10FFFF
  // The limit counts characters, not bytes: two characters here take four bytes.
  EXPECT_EQ(utf8Prefix("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(utf8Prefix("ab", 5), "ab");
}

}  // namespace
}  // namespace quilmera

// Script line splitting: blanks, quotes, escapes, comments, and bad quoting.
#include "program/script_tokenizer.h"

#include <gtest/gtest.h>

namespace quilmera {
namespace {

using Words = std::vector<std::string>;

// Each row gives a raw line and the exact words it must yield. The rows are C++ literals, so \\\"
// reaches the tokenizer as a backslash and a quote.
TEST(ScriptTokenizer, SplitsQuotesAndComments) {
  struct Case {
    const char* line;
    Words words;
  };
  const Case cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"press Canvas/btnStart", {"press", "Canvas/btnStart"}},
      {" \tframes\t 3 \r", {"frames", "3"}},
      {"type Name \"Ana  Maria\"", {"type", "Name", "Ana  Maria"}},
      {"type Name \"say \\\"hi\\\" \\\\ \\n\"", {"type", "Name", "say \"hi\" \\ \n"}},
      {"store set k \"\"", {"store", "set", "k", ""}},
      {"store set k \"# not a comment\" # a comment", {"store", "set", "k", "# not a comment"}},
      {"expect text a#b is x", {"expect", "text", "a#b", "is", "x"}},
      {"type A pre\"quoted part\"post", {"type", "A", "prequoted partpost"}},
  };
  for (const Case& c : cases) {
    const auto result = tokenizeScriptLine(c.line);
    // Must come first: std::get throws when the result holds the error string instead.
    ASSERT_TRUE(std::holds_alternative<Words>(result)) << c.line;
    EXPECT_EQ(std::get<Words>(result), c.words) << c.line;
  }
}

TEST(ScriptTokenizer, RefusesBadQuoting) {
  for (const char* line : {"type A \"open", "type A \"ends in escape\\", "type A \"\\t\""}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(tokenizeScriptLine(line))) << line;
  }
}

}  // namespace
}  // namespace quilmera

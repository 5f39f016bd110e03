#include "shared/text.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

TEST(SplitString, KeepsEveryRunOfNonDelimiters) {
  struct Case {
    std::string_view text;
    std::string_view delimiters;
    Pieces expected;
  };
  const Case cases[] = {
      {"a:b::c:", ":", {"a", "b", "c"}},
      {"::a", ":", {"a"}},
      {"", ":", {}},
      {":::", ":", {}},
      {"EDDF 25C,\t07L", " ,\t", {"EDDF", "25C", "07L"}},
      {"whole text", "", {"whole text"}},
      {"", "", {}},
      // Windows-1252 bytes pass through untouched.
      {"52\xB0" "30'N:x", ":", {"52\xB0" "30'N", "x"}},
      // A delimiter byte above 127 among several.
      {"a\xA7" "b;;\xA7" "c", "\xA7;", {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    Pieces out;
    SplitString(c.text, out, c.delimiters, true);
    EXPECT_EQ(out, c.expected) << "text: " << c.text;
    std::vector<std::string_view> views{"old"};
    SplitStringViews(c.text, views, c.delimiters, true);
    EXPECT_EQ(Pieces(views.begin(), views.end()), c.expected) << "views of: " << c.text;
  }
}

TEST(SplitString, ClearDecidesWhetherPiecesAreAppended) {
  Pieces out{"kept"};
  SplitString("a b", out, " ", false);
  EXPECT_EQ(out, (Pieces{"kept", "a", "b"}));
  SplitString("c", out, " ", true);
  EXPECT_EQ(out, (Pieces{"c"}));
  SplitString("", out, " ", true);
  EXPECT_TRUE(out.empty());
}

TEST(SplitTextLines, OneLinePerLineFeedWithoutItsCarriageReturn) {
  struct Case {
    std::string_view text;
    Pieces expected;
  };
  const Case cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\n", {"a"}},
      {"\n\n", {"", ""}},
      {"", {}},
      // Only the carriage return that ends a line goes.
      {"a\r\r\nx\ry\r", {"a\r", "x\ry"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> lines{"old"};
    SplitTextLines(c.text, lines);
    EXPECT_EQ(Pieces(lines.begin(), lines.end()), c.expected) << "text: " << c.text;
  }
}

}  // namespace

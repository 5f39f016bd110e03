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
  };
  for (const Case& c : cases) {
    Pieces out;
    SplitString(c.text, out, c.delimiters, true);
    EXPECT_EQ(out, c.expected) << "text: " << c.text;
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

}  // namespace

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

// One or two delimiters are searched eight bytes at a time: delimiters at
// every place of a word, runs of them across a word's end, bytes above 127
// and delimiter-like bytes (a borrow) beside a match.
TEST(SplitString, WordAtATimeSearchFindsEveryDelimiter) {
  using namespace std::string_view_literals;
  const auto naive = [](std::string_view text, std::string_view delimiters) {
    Pieces pieces;
    std::string piece;
    for (char c : text) {
      if (delimiters.find(c) == std::string_view::npos) {
        piece += c;
      } else if (!piece.empty()) {
        pieces.push_back(std::move(piece));
        piece.clear();
      }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
  };
  const std::string_view texts[] = {
      "N055.30.00.000 E012.20.00.000 N055.30.00.780 E012.20.01.020 COLOR_Coast",
      "abcdefg h\tijklmnopqrstuvw  \t  xyz0123456789ABCDEFGHIJ\t",
      "\x01\x1F !\x08\x0A\xFF\xA0 \x80\x21\t\t\x09\x20\x00\x01\x02\x03\x04\x05\x06\x07 end"sv,
      "        ", "0123456", "01234567", "012345678 ", " 012345678901234",
  };
  const std::string_view delimiterSets[] = {" \t", ":", " ", "\xFF\x80", "\x01\x00"sv};
  for (std::string_view text : texts) {
    for (std::string_view delimiters : delimiterSets) {
      // Every start, so that each delimiter falls on every place of a word.
      for (std::size_t from = 0; from < 8 && from <= text.size(); ++from) {
        const std::string_view part = text.substr(from);
        std::vector<std::string_view> views;
        SplitStringViews(part, views, delimiters, true);
        EXPECT_EQ(Pieces(views.begin(), views.end()), naive(part, delimiters))
            << "text: " << part << ", delimiters of size " << delimiters.size();
      }
    }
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

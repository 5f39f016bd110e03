// Lines of a DrawTextA call, for given text widths.
#include "platform/impl/text_layout.h"

#include <algorithm>

namespace platform {

namespace {

// The ellipsis is appended after the cut text, so its own width counts against the room.
constexpr std::string_view kEllipsis = "...";

// The longest start of the text that fits with the ellipsis (found by halving,
// so a huge word costs a few measurements).
std::string CutWithEllipsis(const TextWidthFunction& measure, std::string_view text, int room) {
  // with(n) is the first n bytes of the text followed by the ellipsis; the cut is by bytes, not by
  // characters.
  auto with = [&](std::size_t n) { return std::string(text.substr(0, n)) + std::string(kEllipsis); };
  // Invariant: with(tooLong) is treated as too wide, and fits is the best length known to fit.
  // fits = 0 is never measured, so when even "..." alone is too wide the result is still "...".
  // Example with 7-pixel characters, a 10-byte text and room 50: mid 5 gives 56 (too long), mid 2
  // gives 35, mid 3 gives 42, mid 4 gives 49, so the result is 4 bytes plus "...".
  std::size_t fits = 0, tooLong = text.size();
  while (fits + 1 < tooLong) {
    const std::size_t mid = (fits + tooLong) / 2;
    if (measure(with(mid)) <= room) fits = mid;
    else tooLong = mid;
  }
  return with(fits);
}

}  // namespace

std::vector<TextLine> LayOutText(std::string_view text, int room, UINT format, const TextWidthFunction& measure) {
  std::vector<std::string> paragraphs;
  // Single-line mode drops every CR and LF, so the whole text becomes one paragraph.
  if (format & DT_SINGLELINE) {
    std::string one;
    for (char c : text)
      if (c != '\r' && c != '\n') one += c;
    paragraphs.push_back(one);
  } else {
    std::string cur;
    for (char c : text) {
      // Each LF ends a paragraph and every CR is dropped, so "a\r\nb" gives "a" and "b".
      if (c == '\n') {
        paragraphs.push_back(cur);
        cur.clear();
      } else if (c != '\r') {
        cur += c;
      }
    }
    // The last piece is always added, so empty text yields one empty paragraph and a trailing LF
    // yields an empty last paragraph.
    paragraphs.push_back(cur);
  }
  // Word breaking applies only without DT_SINGLELINE.
  const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  // Both ellipsis flags are handled the same way, by cutting the end of the line.
  const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0;
  std::vector<TextLine> lines;
  auto add = [&](std::string s) {
    int w = measure(s);
    // A line that is too wide is cut and then measured again, so the width stored in the TextLine
    // is that of the text actually shown.
    if (ellipsis && w > room) {
      s = CutWithEllipsis(measure, s, room);
      w = measure(s);
    }
    lines.push_back(TextLine{std::move(s), w});
  };
  for (const std::string& p : paragraphs) {
    if (!wrap) {
      add(p);
      continue;
    }
    // Greedy filling at blanks; a word wider than the room stands alone.
    std::string line;
    std::size_t i = 0;
    bool any = false;
    while (i < p.size()) {
      // Only ' ' separates words. A run of spaces yields empty words, which are skipped, so inner
      // runs collapse to one space and leading or trailing spaces disappear.
      std::size_t j = p.find(' ', i);
      if (j == std::string::npos) j = p.size();
      std::string word = p.substr(i, j - i);
      i = j + 1;
      if (word.empty()) continue;
      std::string candidate = line.empty() ? word : line + " " + word;
      // The first word of a line is never tested against the room. Example with 7-pixel characters
      // and room 50: "aaa bbb" measures 49 and stays, adding " ccc" gives 77, so "aaa bbb" is
      // emitted and "ccc" starts the next line.
      if (!line.empty() && measure(candidate) > room) {
        add(line);
        line = word;
      } else {
        line = candidate;
      }
      any = true;
    }
    // A paragraph that is empty or holds only spaces still adds one empty line, so blank lines
    // keep their height.
    if (!line.empty() || !any) add(line);
  }
  return lines;
}

int PlanDrawText(std::string_view text, RECT* rect, UINT format, int lineHeight, const TextWidthFunction& width,
                 std::vector<PlacedLine>* placed) {
  const int room = rect->right - rect->left;
  const std::vector<TextLine> lines = LayOutText(text, room, format, width);
  const int height = static_cast<int>(lines.size()) * lineHeight;
  // With DT_CALCRECT the rectangle is resized to the widest line and the total height, and nothing
  // is placed.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  int y = rect->top;
  if (format & DT_SINGLELINE) {
    // Vertical alignment applies only to a single line. Example: top 0, bottom 30, lineHeight 16
    // gives y = 7.
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
  }
  const bool clipToRect = !(format & DT_NOCLIP);
  for (const TextLine& line : lines) {
    // A line starting at or below the bottom stops the placing; a partly visible last line is
    // kept.
    if (clipToRect && y >= rect->bottom) break;
    int x = rect->left;
    // Example: room 100 and line width 40 place the line at left + 30. A line wider than the room
    // starts left of the rectangle.
    if (format & DT_CENTER) x = rect->left + (room - line.width) / 2;
    else if (format & DT_RIGHT) x = rect->right - line.width;
    placed->push_back(PlacedLine{line.text, line.width, POINT{x, y}});
    y += lineHeight;
  }
  // The full height of all lines is returned even when clipping placed fewer of them.
  return height;
}

}  // namespace platform

// Lines of a DrawTextA call: paragraphs at line feeds (unless single-line),
// greedy word wrapping at blanks, an ellipsis cut where asked, and where
// each line goes. Shared by the
// Linux drawing layer and the Windows host's fixed-metrics DrawTextA, so both
// break a text alike for the same widths.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi.h"

namespace platform {

struct TextLine {
  std::string text;
  int width = 0;
};

using TextWidthFunction = std::function<int(std::string_view)>;

std::vector<TextLine> LayOutText(std::string_view text, int room, UINT format, const TextWidthFunction& width);

// A line of DrawTextA where it is drawn (its top left).
struct PlacedLine {
  std::string text;
  int width = 0;
  POINT at{};
};

// What DrawTextA does with a text in a rectangle, with lines lineHeight
// apart: with DT_CALCRECT the rectangle is fitted to the text and nothing is
// placed; else the lines that show are placed (below a clipping rectangle
// they are left out). Returns the text's height.
int PlanDrawText(std::string_view text, RECT* rect, UINT format, int lineHeight, const TextWidthFunction& width,
                 std::vector<PlacedLine>* placed);

}  // namespace platform

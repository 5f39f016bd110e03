// Lines of a DrawTextA call: paragraphs at line feeds (unless single-line),
// greedy word wrapping at blanks, an ellipsis cut where asked. Shared by the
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

}  // namespace platform

#include "shared/text.h"

void SplitString(std::string_view text, std::vector<std::string>& out, std::string_view delimiters, bool clear) {
  if (clear) out.clear();
  std::size_t start = text.find_first_not_of(delimiters);
  while (start != std::string_view::npos) {
    std::size_t end = text.find_first_of(delimiters, start);
    if (end == std::string_view::npos) end = text.size();
    out.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(delimiters, end);
  }
}

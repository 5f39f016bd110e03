#include "shared/text.h"

#include <array>
#include <cstring>

namespace {

// Hands `take` the pieces of `text` between bytes for which `isDelimiter`
// holds.
template <typename IsDelimiter, typename Take>
void ForEachPieceWhere(std::string_view text, IsDelimiter isDelimiter, Take take) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    while (i < size && isDelimiter(text[i])) ++i;
    if (i == size) break;
    const std::size_t start = i;
    while (i < size && !isDelimiter(text[i])) ++i;
    take(text.substr(start, i - start));
  }
}

// Hands `take` the pieces of `text` between delimiter bytes. Pieces are
// short, so one or two delimiters are compared byte by byte (a library search
// per piece costs more than it saves), more by one table look-up per byte
// (the library's find_first_of scans the delimiters once for every byte).
template <typename Take>
void ForEachPiece(std::string_view text, std::string_view delimiters, Take take) {
  if (delimiters.size() == 1) {
    const char delimiter = delimiters[0];
    ForEachPieceWhere(text, [&](char c) { return c == delimiter; }, take);
    return;
  }
  if (delimiters.size() == 2) {
    const char first = delimiters[0];
    const char second = delimiters[1];
    ForEachPieceWhere(text, [&](char c) { return c == first || c == second; }, take);
    return;
  }
  std::array<bool, 256> isDelimiter{};
  for (char c : delimiters) isDelimiter[static_cast<unsigned char>(c)] = true;
  ForEachPieceWhere(text, [&](char c) { return isDelimiter[static_cast<unsigned char>(c)]; }, take);
}

}  // namespace

void SplitString(std::string_view text, std::vector<std::string>& out, std::string_view delimiters, bool clear) {
  if (!clear) {
    ForEachPiece(text, delimiters, [&](std::string_view piece) { out.emplace_back(piece); });
    return;
  }
  // A list split again and again (a reader's fields) keeps its texts: the
  // pieces are written over them, so their storage serves the next line.
  std::size_t count = 0;
  ForEachPiece(text, delimiters, [&](std::string_view piece) {
    if (count < out.size()) {
      out[count].assign(piece);
    } else {
      out.emplace_back(piece);
    }
    ++count;
  });
  out.resize(count);
}

void SplitStringViews(std::string_view text, std::vector<std::string_view>& out, std::string_view delimiters,
                      bool clear) {
  if (clear) out.clear();
  ForEachPiece(text, delimiters, [&](std::string_view piece) { out.push_back(piece); });
}

void SplitTextLines(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
    const std::size_t end = found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
}

#include "shared/text.h"

#include <array>
#include <cstring>

namespace {

// Appends the pieces of `text` between bytes for which `isDelimiter` holds.
template <typename Piece, typename IsDelimiter>
void AppendPiecesWhere(std::string_view text, std::vector<Piece>& out, IsDelimiter isDelimiter) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    while (i < size && isDelimiter(text[i])) ++i;
    if (i == size) break;
    const std::size_t start = i;
    while (i < size && !isDelimiter(text[i])) ++i;
    out.emplace_back(text.substr(start, i - start));
  }
}

// Appends the pieces of `text` between delimiter bytes to `out`, whose
// elements are made from a string_view. Pieces are short, so one or two
// delimiters are compared byte by byte (a library search per piece costs more
// than it saves), more by one table look-up per byte (the library's
// find_first_of scans the delimiters once for every byte).
template <typename Piece>
void AppendPieces(std::string_view text, std::vector<Piece>& out, std::string_view delimiters) {
  if (delimiters.size() == 1) {
    const char delimiter = delimiters[0];
    AppendPiecesWhere(text, out, [&](char c) { return c == delimiter; });
    return;
  }
  if (delimiters.size() == 2) {
    const char first = delimiters[0];
    const char second = delimiters[1];
    AppendPiecesWhere(text, out, [&](char c) { return c == first || c == second; });
    return;
  }
  std::array<bool, 256> isDelimiter{};
  for (char c : delimiters) isDelimiter[static_cast<unsigned char>(c)] = true;
  AppendPiecesWhere(text, out, [&](char c) { return isDelimiter[static_cast<unsigned char>(c)]; });
}

}  // namespace

void SplitString(std::string_view text, std::vector<std::string>& out, std::string_view delimiters, bool clear) {
  if (clear) out.clear();
  AppendPieces(text, out, delimiters);
}

void SplitStringViews(std::string_view text, std::vector<std::string_view>& out, std::string_view delimiters,
                      bool clear) {
  if (clear) out.clear();
  AppendPieces(text, out, delimiters);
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

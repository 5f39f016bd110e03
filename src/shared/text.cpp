#include "shared/text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Hands `take` the pieces of `text` between bytes for which `isDelimiter`
// holds.
// Walks pointers and makes each piece directly: no index checks per piece.
template <typename IsDelimiter, typename Take>
void ForEachPieceWhere(std::string_view text, IsDelimiter isDelimiter, Take take) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (;;) {
    while (p != end && isDelimiter(*p)) ++p;
    if (p == end) return;
    const char* const start = p;
    while (p != end && !isDelimiter(*p)) ++p;
    take(std::string_view(start, static_cast<std::size_t>(p - start)));
  }
}

// The first byte in [p, end) equal to `a` or `b`, or `end`: eight bytes at a
// time. A byte of `word ^ repeated` is zero where it matches, and
// (x - 0x01…) & ~x & 0x80… flags the lowest zero byte exactly (bytes above
// it may be flagged falsely by the borrow, and are never looked at).
const char* FindEither(const char* p, const char* const end, char a, char b) {
  static_assert(std::endian::native == std::endian::little, "the lowest flag is the first byte");
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  const std::uint64_t repeatedA = kOnes * static_cast<unsigned char>(a);
  const std::uint64_t repeatedB = kOnes * static_cast<unsigned char>(b);
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t xa = word ^ repeatedA;
    const std::uint64_t xb = word ^ repeatedB;
    const std::uint64_t flags = (((xa - kOnes) & ~xa) | ((xb - kOnes) & ~xb)) & kHighs;
    if (flags != 0) return p + std::countr_zero(flags) / 8;
  }
  while (p != end && *p != a && *p != b) ++p;
  return p;
}

// The same pieces for one or two delimiters: the end of a piece is searched
// eight bytes at a time (coordinate and name words are long enough to gain).
template <typename Take>
void ForEachPieceBetween(std::string_view text, char a, char b, Take take) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (;;) {
    while (p != end && (*p == a || *p == b)) ++p;
    if (p == end) return;
    const char* const start = p;
    p = FindEither(p, end, a, b);
    take(std::string_view(start, static_cast<std::size_t>(p - start)));
  }
}

// Hands `take` the pieces of `text` between delimiter bytes. One or two
// delimiters are searched a word at a time, more by one table look-up per
// byte (the library's find_first_of scans the delimiters once for every
// byte).
template <typename Take>
void ForEachPiece(std::string_view text, std::string_view delimiters, Take take) {
  if (delimiters.size() == 1) return ForEachPieceBetween(text, delimiters[0], delimiters[0], take);
  if (delimiters.size() == 2) return ForEachPieceBetween(text, delimiters[0], delimiters[1], take);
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

#include "shared/text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// One or two delimiter bytes (`a`, and `b` when kTwo), searched eight bytes
// at a time. A byte of `word ^ repeated` is zero where it matches, and
// (x - 0x01…) & ~x & 0x80… flags the lowest zero byte exactly (bytes above
// it may be flagged falsely by the borrow, and are never looked at).
template <bool kTwo>
class DelimiterSearch {
 public:
  static_assert(std::endian::native == std::endian::little, "the lowest flag is the first byte");

  DelimiterSearch(char a, char b)
      : a_(a), b_(b), repeatedA_(kOnes * static_cast<unsigned char>(a)), repeatedB_(kOnes * static_cast<unsigned char>(b)) {}

  bool Is(char c) const { return c == a_ || (kTwo && c == b_); }

  // The first delimiter in [p, end), or `end`.
  const char* Find(const char* p, const char* const end) const {
    for (; end - p >= 8; p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t flags = (Zeros(word ^ repeatedA_) | (kTwo ? Zeros(word ^ repeatedB_) : 0)) & kHighs;
      if (flags != 0) return p + std::countr_zero(flags) / 8;
    }
    while (p != end && !Is(*p)) ++p;
    return p;
  }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101u;
  static constexpr std::uint64_t kHighs = 0x8080808080808080u;
  static std::uint64_t Zeros(std::uint64_t x) { return (x - kOnes) & ~x; }

  char a_, b_;
  std::uint64_t repeatedA_, repeatedB_;
};

// Any number of delimiter bytes, one table look-up per byte (the library's
// find_first_of scans the delimiters once for every byte).
class DelimiterTable {
 public:
  explicit DelimiterTable(std::string_view delimiters) {
    for (char c : delimiters) table_[static_cast<unsigned char>(c)] = true;
  }

  bool Is(char c) const { return table_[static_cast<unsigned char>(c)]; }

  const char* Find(const char* p, const char* const end) const {
    while (p != end && !Is(*p)) ++p;
    return p;
  }

 private:
  std::array<bool, 256> table_{};
};

// Hands `take` the pieces of `text` between the bytes `search` finds: it
// walks pointers and makes each piece directly, no index checks per piece.
template <typename Search, typename Take>
void ForEachPieceBetween(std::string_view text, const Search& search, Take take) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (;;) {
    while (p != end && search.Is(*p)) ++p;
    if (p == end) return;
    const char* const start = p;
    p = search.Find(p, end);
    take(std::string_view(start, static_cast<std::size_t>(p - start)));
  }
}

// Hands `take` the pieces of `text` between delimiter bytes: one or two
// delimiters searched a word at a time, more through a table.
template <typename Take>
void ForEachPiece(std::string_view text, std::string_view delimiters, Take take) {
  if (delimiters.size() == 1) {
    return ForEachPieceBetween(text, DelimiterSearch<false>(delimiters[0], delimiters[0]), take);
  }
  if (delimiters.size() == 2) {
    return ForEachPieceBetween(text, DelimiterSearch<true>(delimiters[0], delimiters[1]), take);
  }
  ForEachPieceBetween(text, DelimiterTable(delimiters), take);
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

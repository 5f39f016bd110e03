/*
 * Packs each command of a map into a run of 64-bit words appended to one vector, and reads runs
 * back through views. A run starts with a head word: the operand count is in its low 32 bits and
 * the run's length in words is in its high 32 bits. Iterators and Positions therefore step from
 * run to run by that length alone. Each operand word holds either a double's bits or a text's
 * offset and length into the run's own text bytes, and one bit per operand in the mark words tells
 * which. A view is only a pointer to a run's head, so it reads the list in place.
 */
#include "maps/map_commands.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "maps/maps_numbers.h"

namespace {

constexpr std::size_t kWordBytes = sizeof(std::uint64_t);

// Rounds up to whole words: 9 text bytes take 2 words, and 0 bytes take none.
std::size_t WordsFor(std::size_t bytes) { return (bytes + kWordBytes - 1) / kWordBytes; }
// One mark bit per operand: 64 operands take 1 mark word, and 65 take 2.
std::size_t MarkWords(std::size_t count) { return (count + 63) / 64; }

// The count goes in the low half and the run length in the high half; 5 operands in an 8-word run
// give 0x0000000800000005.
std::uint64_t Head(std::size_t count, std::size_t words) {
  return static_cast<std::uint64_t>(count) | (static_cast<std::uint64_t>(words) << 32);
}
std::size_t HeadCount(std::uint64_t head) { return static_cast<std::uint32_t>(head); }
std::size_t HeadWords(std::uint64_t head) { return static_cast<std::size_t>(head >> 32); }

// A list stays within 32-bit positions and counts (a maps file is at most
// 64 MiB, so only a broken caller gets here).
void CheckSize(std::size_t words) {
  if (words > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("map command list too long");
}

// Lets AddOperands walk a MapCommand, a MapOperand list or plain views in the same way; a bare
// view becomes a text operand.
const MapOperand& OperandOf(const MapOperand& operand) { return operand; }
MapOperand OperandOf(std::string_view text) { return MapOperand(text); }

// A map's commands come one at a time: its first block holds a typical map
// at once, and every later one doubles, so a list grows a few times at most.
void MakeRoom(std::vector<std::uint64_t>& words, std::size_t more) {
  constexpr std::size_t kFirstBlock = 64;
  const std::size_t needed = words.size() + more;
  if (needed <= words.capacity()) return;
  // Example: with capacity 64 and 65 words needed, this reserves 128, the largest of the need,
  // double the capacity and the first block.
  words.reserve(std::max({needed, 2 * words.capacity(), kFirstBlock}));
}

}  // namespace

// Only the count is read from the head; reading operands never needs the run's length.
MapCommandView::MapCommandView(const std::uint64_t* words) : words_(words), count_(HeadCount(words[0])) {}

bool MapCommandView::IsNumber(std::size_t i) const {
  if (i >= count_) return false;
  // Mark words follow the count operand words; operand 70 of 80 is bit 6 of the second mark word.
  const std::uint64_t marks = words_[1 + count_ + i / 64];
  return ((marks >> (i % 64)) & 1u) != 0;
}

std::string_view MapCommandView::Text(std::size_t i) const {
  if (i >= count_ || IsNumber(i)) return {};
  const std::uint64_t operand = words_[1 + i];
  // Text bytes start after the mark words, and offsets are relative to that start, so a run copied
  // word for word stays readable in any list.
  const char* texts = reinterpret_cast<const char*>(words_ + 1 + count_ + MarkWords(count_));
  return std::string_view(texts + static_cast<std::uint32_t>(operand), static_cast<std::size_t>(operand >> 32));
}

double MapCommandView::Number(std::size_t i) const {
  if (IsNumber(i)) return std::bit_cast<double>(words_[1 + i]);
  // A text operand is read leniently, so "12abc" and "" both go through MapsReadDecimalLenient.
  return MapsReadDecimalLenient(Text(i));
}

std::int32_t MapCommandView::Int(std::size_t i) const {
  if (!IsNumber(i)) return MapsReadIntLenient(Text(i));
  // Cut towards zero first: -3.7 gives -3, 1e10 is held at the largest 32-bit value, and NaN gives
  // 0.
  const double value = std::trunc(Number(i));
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (value >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

MapCommand MapCommandView::Operands() const {
  MapCommand operands;
  operands.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) {
    if (IsNumber(i)) {
      operands.emplace_back(Number(i));
    } else {
      // Texts come back as views into this list, so the result must not be used after the list
      // changes.
      operands.emplace_back(Text(i));
    }
  }
  return operands;
}

MapCommandView MapCommandList::Iterator::operator*() const { return MapCommandView(at_); }

MapCommandList::Iterator& MapCommandList::Iterator::operator++() {
  // The head's high half is the run length, so this lands on the next command's head, or on end()
  // after the last run.
  at_ += HeadWords(*at_);
  return *this;
}

MapCommandList::MapCommandList(std::initializer_list<MapCommand> commands) {
  for (const auto& command : commands) Add(command);
}

MapCommandList::MapCommandList(const std::vector<MapCommand>& commands) {
  for (const MapCommand& command : commands) Add(command);
}

std::vector<MapCommandList::Position> MapCommandList::Positions() const {
  std::vector<Position> positions;
  positions.reserve(count_);
  // Walks runs the same way the iterator does, recording each head's word index.
  for (std::size_t at = 0; at < words_.size(); at += HeadWords(words_[at])) {
    positions.push_back(static_cast<Position>(at));
  }
  return positions;
}

template <typename Operands>
void MapCommandList::AddOperands(const Operands& operands, std::size_t count) {
  std::size_t textBytes = 0;
  for (const auto& item : operands) {
    const MapOperand& operand = OperandOf(item);
    if (!operand.IsNumber()) textBytes += operand.Text().size();
  }
  const std::size_t marks = MarkWords(count);
  // Example: LINE with four numbers has 5 operands, 1 mark word and 4 text bytes in 1 word, giving
  // 1 + 5 + 1 + 1 = 8 words.
  const std::size_t words = 1 + count + marks + WordsFor(textBytes);
  const std::size_t start = words_.size();
  CheckSize(start + words);
  // Text offsets and lengths are stored in 32 bits each.
  CheckSize(textBytes);
  MakeRoom(words_, words);
  // Zero-filled, so mark bits start clear and the text tail's padding is zero; equal commands then
  // give equal words for operator==.
  words_.resize(start + words, 0);
  // The pointer is taken after resize, because resize may move the storage.
  std::uint64_t* at = words_.data() + start;
  at[0] = Head(count, words);
  char* texts = reinterpret_cast<char*>(at + 1 + count + marks);
  std::size_t offset = 0;
  std::size_t i = 0;
  for (const auto& item : operands) {
    const MapOperand& operand = OperandOf(item);
    if (operand.IsNumber()) {
      at[1 + i] = std::bit_cast<std::uint64_t>(operand.Number());
      at[1 + count + i / 64] |= std::uint64_t{1} << (i % 64);
    } else {
      const std::string_view text = operand.Text();
      if (!text.empty()) std::memcpy(texts + offset, text.data(), text.size());
      // An empty text takes no bytes and is stored as the current offset with length 0.
      at[1 + i] = static_cast<std::uint64_t>(offset) | (static_cast<std::uint64_t>(text.size()) << 32);
      offset += text.size();
    }
    ++i;
  }
  // Counts commands, not words.
  ++count_;
}

void MapCommandList::Add(const MapCommand& command) { AddOperands(command, command.size()); }

void MapCommandList::Add(std::initializer_list<MapOperand> command) { AddOperands(command, command.size()); }

void MapCommandList::AddTexts(std::span<const std::string_view> texts) { AddOperands(texts, texts.size()); }

void MapCommandList::Add(const MapCommandView& command) {
  // The whole run, from head to text tail, is copied as it is; because its offsets are relative to
  // its own text area, no word needs rewriting.
  const std::size_t words = HeadWords(command.words_[0]);
  const std::size_t start = words_.size();
  CheckSize(start + words);
  MakeRoom(words_, words);
  words_.insert(words_.end(), command.words_, command.words_ + words);
  ++count_;
}

void MapCommandList::AddNumbers(std::string_view keyword, std::initializer_list<double> numbers) {
  const std::size_t count = 1 + numbers.size();
  const std::size_t marks = MarkWords(count);
  const std::size_t words = 1 + count + marks + WordsFor(keyword.size());
  const std::size_t start = words_.size();
  CheckSize(start + words);
  MakeRoom(words_, words);
  words_.resize(start + words, 0);
  std::uint64_t* at = words_.data() + start;
  at[0] = Head(count, words);
  // The keyword is operand 0, at text offset 0; its mark bit stays clear, so it reads as text,
  // while every number from operand 1 on is marked.
  at[1] = static_cast<std::uint64_t>(keyword.size()) << 32;
  std::size_t i = 1;
  for (const double number : numbers) {
    at[1 + i] = std::bit_cast<std::uint64_t>(number);
    at[1 + count + i / 64] |= std::uint64_t{1} << (i % 64);
    ++i;
  }
  // The keyword's bytes are the run's only text, placed right after the mark words.
  std::memcpy(reinterpret_cast<char*>(at + 1 + count + marks), keyword.data(), keyword.size());
  ++count_;
}

void MapCommandList::clear() {
  words_.clear();
  count_ = 0;
}

std::string MapOperandText(const MapCommandView& command, std::size_t i) {
  if (!command.IsNumber(i)) return std::string(command.Text(i));
  char text[64];
  // to_chars without a format writes the shortest text that reads back to the same double, so 0.1
  // becomes "0.1".
  const auto result = std::to_chars(text, text + sizeof text, command.Number(i));
  return std::string(text, result.ptr);
}

std::string JoinedMapCommand(const MapCommandView& command, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < command.size(); ++i) {
    // The separator goes only between operands, so a one-operand command gives just its text.
    if (i > 0) joined += separator;
    joined += MapOperandText(command, i);
  }
  return joined;
}

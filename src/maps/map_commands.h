// The stored drawing commands of a map, compact: every command of a map in
// one block of memory, each operand a number or a text. Coordinates and the
// other numbers the reader computes are kept as numbers (the value their
// written form reads as), the fields of the file as texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One operand of a command being made: a number, or a text. A text given as
// a view or a C text is only looked at; it must live until the command is
// added to a list. A string is kept here.
class MapOperand {
 public:
  MapOperand() = default;
  MapOperand(double number) : number_(number), isNumber_(true) {}
  MapOperand(std::string_view text) : view_(text) {}
  MapOperand(const char* text) : view_(text) {}
  MapOperand(const std::string& text) : owned_(text), owns_(true) {}
  MapOperand(std::string&& text) : owned_(std::move(text)), owns_(true) {}

  bool IsNumber() const { return isNumber_; }
  double Number() const { return number_; }
  std::string_view Text() const { return owns_ ? std::string_view(owned_) : view_; }

 private:
  std::string_view view_;
  std::string owned_;
  double number_ = 0.0;
  bool isNumber_ = false;
  bool owns_ = false;
};

// A command while it is made: the keyword, then the operands.
using MapCommand = std::vector<MapOperand>;

// One stored command, looked at in its list (valid while the list is not
// changed).
class MapCommandView {
 public:
  // No command: no operands.
  MapCommandView() = default;
  // Operands, the keyword included.
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool IsNumber(std::size_t i) const;
  // The text of operand i; empty for a number and past the end.
  std::string_view Text(std::size_t i) const;
  std::string_view Keyword() const { return Text(0); }
  // Operand i as a number: a number as it is, a text read leniently as the
  // maps file's decimals (0 when it does not start with one or is missing).
  double Number(std::size_t i) const;
  // Operand i as a 32-bit integer: a number cut towards zero and held within
  // the 32-bit range, a text read leniently.
  std::int32_t Int(std::size_t i) const;
  // The operands again, as views into the list (to add an altered copy).
  MapCommand Operands() const;

 private:
  friend class MapCommandList;
  explicit MapCommandView(const std::uint64_t* words);
  const std::uint64_t* words_ = nullptr;
  std::size_t count_ = 0;
};

// Every command of one map in file order, in one allocation.
class MapCommandList {
 public:
  // Where a command starts in the list; stays valid while commands are only
  // appended.
  using Position = std::uint32_t;

  class Iterator {
   public:
    using value_type = MapCommandView;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(const std::uint64_t* at) : at_(at) {}
    MapCommandView operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    friend class MapCommandList;
    const std::uint64_t* at_ = nullptr;
  };

  MapCommandList() = default;
  // Tests and small lists.
  MapCommandList(std::initializer_list<MapCommand> commands);
  MapCommandList(const std::vector<MapCommand>& commands);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Iterator begin() const { return Iterator(words_.data()); }
  Iterator end() const { return Iterator(words_.data() + words_.size()); }
  // What a program made from the list remembers of it.
  const void* data() const { return words_.data(); }

  // The position the next command added will have.
  Position NextPosition() const { return static_cast<Position>(words_.size()); }
  // The command that starts at `position`.
  MapCommandView At(Position position) const { return MapCommandView(words_.data() + position); }
  // Where the command an iterator of this list is at starts.
  Position PositionOf(const Iterator& it) const { return static_cast<Position>(it.at_ - words_.data()); }
  // Every command's position, in order.
  std::vector<Position> Positions() const;

  void Add(const MapCommand& command);
  void Add(std::initializer_list<MapOperand> command);
  // A command of texts only (a line's fields as they are): no operands made.
  void AddTexts(std::span<const std::string_view> texts);
  // A copy of a command of this or another list.
  void Add(const MapCommandView& command);
  // The finished point "COORD", latitude, longitude and the finished line
  // "LINE", latitude 1, longitude 1, latitude 2, longitude 2 (numbers).
  void AddNumbers(std::string_view keyword, std::initializer_list<double> numbers);

  void clear();
  // The words the list takes (to reserve as many for a list made from it).
  std::size_t Words() const { return words_.size(); }
  void Reserve(std::size_t words) { words_.reserve(words); }
  friend bool operator==(const MapCommandList& a, const MapCommandList& b) {
    return a.count_ == b.count_ && a.words_ == b.words_;
  }

 private:
  // Per command: a head word (operand count, words in all), one word per
  // operand (a number's bits, or a text's offset and length), one word of
  // number marks per 64 operands, then the texts' bytes.
  std::vector<std::uint64_t> words_;
  std::size_t count_ = 0;

  template <typename Operands>
  void AddOperands(const Operands& operands, std::size_t count);
};

// The value a number written with `decimals` decimals ("{:.<decimals>f}")
// reads back as: how the reader keeps a number it computed.
double MapFixedNumber(double value, int decimals);
// A coordinate as stored: twelve decimals.
inline double MapCoordinate(double degrees) { return MapFixedNumber(degrees, 12); }

// An operand written out: a text as it is, a number in its shortest form.
std::string MapOperandText(const MapCommandView& command, std::size_t i);
// The operands written out and joined with `separator`.
std::string JoinedMapCommand(const MapCommandView& command, std::string_view separator = "|");

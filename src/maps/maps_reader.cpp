/*
 * Turns maps text into store contents line by line. Each line is trimmed of leading blanks, gets
 * its version placeholder replaced and is split on colons. It then goes to the handler row its
 * first field names, or to ReadOtherMapsLine. Handlers share one MapsReadState across lines, and
 * the problem helpers keep only the first problem in store.problem.
 */
#include "maps/maps_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "maps/map_store.h"
#include "shared/text.h"

namespace {

// Replaced by the store's versionText before a line is split, so the version may sit inside any
// field.
constexpr std::string_view kVersionPlaceholder = "<VersionString>";

// The statement rows of every group by keyword: an open-addressed table
// keyed on a keyword's length and three of its bytes, so that finding the
// row of a line costs a few byte reads and one comparison.
class MapsStatementIndex {
 public:
  // Every row of every group goes in by linear probing; two rows with one keyword both go in, and
  // Exact returns whichever its probe meets first.
  MapsStatementIndex() {
    for (MapsStatementRowSet set : MapsStatementRowSets()) {
      for (const MapsStatementRow& row : set()) {
        std::size_t slot = Slot(row.keyword);
        while (slots_[slot] != nullptr) slot = (slot + 1) % kSlots;
        slots_[slot] = &row;
      }
    }
  }

  // The row of a first field: its keyword exactly, or keyword "/" suffix
  // where the row takes that suffix.
  const MapsStatementRow* Find(std::string_view field) const {
    // An exact match wins, so a keyword that itself holds a slash is found whole.
    if (const MapsStatementRow* row = Exact(field)) return row;
    // Only the first slash splits: for "AB/C/D" the row of "AB" is asked whether it takes "C/D".
    const std::size_t slash = field.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const MapsStatementRow* row = Exact(field.substr(0, slash));
    if (row != nullptr && row->acceptsSuffix != nullptr && row->acceptsSuffix(field.substr(slash + 1))) return row;
    return nullptr;
  }

 private:
  // Far more slots than rows: a probe seldom goes past its first slot.
  static constexpr std::size_t kSlots = 512;

  // For "AB": 2*131 + 65*31 + 66*7 + 66 = 2805, and 2805 % 512 = 245. An empty keyword takes slot
  // 0.
  static std::size_t Slot(std::string_view keyword) {
    if (keyword.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(keyword[i])); };
    return (keyword.size() * 131 + byte(0) * 31 + byte(keyword.size() / 2) * 7 + byte(keyword.size() - 1)) % kSlots;
  }

  const MapsStatementRow* Exact(std::string_view keyword) const {
    // Rows are never removed, so an empty slot ends every probe chain and means no such keyword.
    for (std::size_t slot = Slot(keyword); slots_[slot] != nullptr; slot = (slot + 1) % kSlots) {
      if (slots_[slot]->keyword == keyword) return slots_[slot];
    }
    return nullptr;
  }

  std::array<const MapsStatementRow*, kSlots> slots_{};
};

// Tested on the first byte of the first field only; "/" also skips the "//VERSION:" line.
bool IsCommentStart(char c) { return c == ';' || c == '{' || c == '}' || c == '/'; }

}  // namespace

bool MapsLineSplitter::Next(std::string_view& line) {
  const std::size_t size = text_.size();
  // This mode treats any run of CR and LF as one break, so empty lines are neither returned nor
  // counted.
  if (dropEmptyLines_) {
    while (position_ < size && (text_[position_] == '\r' || text_[position_] == '\n')) ++position_;
    if (position_ >= size) return false;
    std::size_t end = position_;
    while (end < size && text_[end] != '\r' && text_[end] != '\n') ++end;
    line = text_.substr(position_, end - position_);
    position_ = end;
    return true;
  }
  // Otherwise only LF splits and one trailing CR is cut: "a\r\n\r\nb" gives "a", "" and "b", and a
  // final LF adds no empty line.
  if (position_ >= size) return false;
  const void* found = std::memchr(text_.data() + position_, '\n', size - position_);
  const std::size_t end = found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : size;
  line = text_.substr(position_, end - position_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  position_ = end + 1;
  return true;
}

bool MapsStatement::HasProblem() const { return !store.problem.empty(); }

// Kept as "Line N : " plus the trimmed, substituted line and the suffix; later problems of the
// same load are dropped.
void MapsStatement::Problem(std::string_view suffix) {
  if (HasProblem()) return;
  std::string text = "Line ";
  text += std::to_string(lineNumber);
  text += " : ";
  text += line;
  text += suffix;
  store.problem = std::move(text);
}

bool MapsStatement::NeedMap() {
  if (MapOpen()) return true;
  Problem(" (Problem: No map name defined)");
  return false;
}

bool MapsStatement::NeedFields(std::size_t count) {
  if (Count() >= count) return true;
  MissingElements();
  return false;
}

void MapsStatement::MissingElements() { Problem(" (Problem: Line is missing some of the required elements)"); }

std::vector<std::string> MapsStatement::Texts(std::size_t first) const {
  if (first >= fields.size()) return {};
  return std::vector<std::string>(fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end());
}

MapCommand MapsStatement::Operands(std::size_t first) const {
  if (first >= fields.size()) return {};
  return MapCommand(fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end());
}

void MapsStatement::AddFieldsCommand(std::size_t first) {
  if (first >= fields.size()) return Map().commands.AddTexts({});
  Map().commands.AddTexts(std::span<const std::string_view>(fields).subspan(first));
}

std::vector<std::string> MapsStatement::Items(std::size_t index, std::vector<std::string> head) const {
  if (index < fields.size()) {
    // Room for every item at once: the list is allocated once, not grown.
    const std::string_view field = fields[index];
    // For "a,b,c" the two commas reserve room for three items beyond head.
    head.reserve(head.size() + static_cast<std::size_t>(std::count(field.begin(), field.end(), ',')) + 1);
    SplitString(field, head, ",", false);
  }
  return head;
}

std::vector<std::string> MapsStatement::List(std::size_t index) const {
  // A lone "*" means an empty list; a missing field gives one too, through Items.
  if (index < fields.size() && fields[index] == "*") return {};
  return Items(index);
}

void KeepMapsProblem(MapStore& store, std::string text) {
  if (store.problem.empty()) store.problem = std::move(text);
}

void ReadMapsText(MapStore& store, std::string_view text, bool dropEmptyLines, bool fetchedCopy) {
  const MapsStatementIndex index;
  MapsReadState read;
  read.fetchedCopy = fetchedCopy;
  // Layer 0 is present even when no line names a layer.
  store.layers.assign(1, 0);
  std::vector<std::string_view> fields;
  std::string substituted;
  MapsLineSplitter lines(text, dropEmptyLines);
  std::string_view raw;
  std::size_t number = 0;
  while (lines.Next(raw)) {
    ++number;
    // Skipped lines still advance the number, so messages count lines as the splitter returns
    // them.
    if (raw.size() < 2) continue;
    // A byte loop: the library's find_first_not_of searches the set once per byte.
    std::size_t first = 0;
    while (first < raw.size() && (raw[first] == ' ' || raw[first] == '\t')) ++first;
    if (first == raw.size()) continue;
    std::string_view line = raw.substr(first);
    // Only the first placeholder in a line is replaced; substituted is reused across lines and
    // holds the text that line and fields then point into.
    if (const std::size_t at = line.find(kVersionPlaceholder); at != std::string_view::npos) {
      substituted.assign(line.substr(0, at));
      substituted += store.versionText;
      substituted += line.substr(at + kVersionPlaceholder.size());
      line = substituted;
    }
    SplitStringViews(line, fields, ":", true);
    if (fields.empty() || IsCommentStart(fields[0][0])) continue;
    MapsStatement statement(store, read, fields, line, number);
    const MapsStatementRow* row = index.Find(fields[0]);
    (row != nullptr ? row->handler : &ReadOtherMapsLine)(statement);
  }
  CloseOpenMap(store, read);
  CloseOpenSymbol(store, read);
  std::sort(store.layers.begin(), store.layers.end());
}

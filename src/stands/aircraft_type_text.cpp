/*
 * Turns the text of the aircraft-type file into the type table by one of two paths that must
 * agree. PlainReader walks a narrow form of the text byte by byte and gathers each object's
 * members into AircraftTypeMembers, and ReadAircraftTypeText uses that result only when the whole
 * text was read. Otherwise nlohmann::json parses the text with comments allowed, and MembersOf
 * gathers the same members from each object. Either way StoreType checks each object and adds its
 * type, with the first object of an ICAO code winning. It writes messages for values out of range
 * or for undefined usage letters.
 */
#include "stands/aircraft_type_text.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "shared/builtin.h"

namespace {

using nlohmann::json;

// A reader of the plain form. Every step returns false at anything outside
// that form, whether the JSON library would take it or not.
class PlainReader {
 public:
  // The reader only points into the text, so every view it stores in the members stays valid only
  // while that text lives.
  explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // Only a top-level array is accepted. An element that is not an object is read and dropped, as
  // the library path drops it. "[]" gives no objects and true.
  bool Read(std::vector<AircraftTypeMembers>& objects) {
    // A byte-order mark goes to the library.
    if (!SkipSpace() || !Take('[') || !SkipSpace()) return false;
    // Right after '[', a ']' means an empty array. Otherwise elements are read while a comma
    // follows. A trailing comma, as in "[{},]", fails because ReadElement then meets ']'.
    if (!Take(']')) {
      do {
        if (!SkipSpace() || !ReadElement(objects) || !SkipSpace()) return false;
      } while (Take(','));
      if (!Take(']')) return false;
    }
    // Anything after the closing bracket other than blanks and comments makes the whole read
    // false.
    return SkipSpace() && p_ == end_;
  }

 private:
  struct Value {
    enum Kind { Text, Number, Other } kind = Other;
    std::string_view text;
    double number = 0;
  };

  bool Take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  bool TakeWord(std::string_view word) {
    // The length test comes first, so a word cut off at the end of the text is never compared past
    // end_.
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  // Blanks, tabs, line ends and "//" comments up to the line end. A block
  // comment, or a NUL byte inside a comment, is left to the library.
  bool SkipSpace() {
    while (p_ != end_) {
      const char c = *p_;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++p_;
      } else if (c == '/') {
        // A '/' not followed by a second '/' is a block comment or a stray slash, and it is left
        // to the library by returning false.
        if (end_ - p_ < 2 || p_[1] != '/') return false;
        p_ += 2;
        // A "//" comment runs to LF, CR or the end of the text; the line end itself is then
        // skipped as a blank.
        while (p_ != end_ && *p_ != '\n' && *p_ != '\r') {
          if (*p_ == '\0') return false;
          ++p_;
        }
      } else {
        return true;
      }
    }
    return true;
  }

  bool ReadElement(std::vector<AircraftTypeMembers>& objects) {
    // A non-object element still has to be a string, number or literal to be read; an array
    // element fails here.
    if (p_ == end_ || *p_ != '{') {
      Value ignored;
      return ReadValue(ignored);
    }
    ++p_;
    // The entry is added before its members are read. On a later failure the partial entry is
    // harmless, because a false result makes the caller ignore every object.
    AircraftTypeMembers& members = objects.emplace_back();
    if (!SkipSpace()) return false;
    // "{}" gives an entry with no members, which StoreType skips for lack of an ICAO code.
    if (Take('}')) return true;
    do {
      std::string_view key;
      Value value;
      if (!SkipSpace() || !ReadString(key) || !SkipSpace() || !Take(':') || !SkipSpace() || !ReadValue(value) ||
          !SkipSpace()) {
        return false;
      }
      // Members are applied in order, so for {"ICAO":"A320","ICAO":5} the second pair resets icao
      // to empty. This matches the library's last value, which TextMember rejects as not a string.
      Assign(members, key, value);
    } while (Take(','));
    return Take('}');
  }

  // A later member of the same name replaces an earlier one, as in the
  // library's objects.
  static void Assign(AircraftTypeMembers& m, std::string_view key, const Value& v) {
    // A value of the wrong kind clears the member rather than keeping an earlier value. Unknown
    // keys are ignored.
    const std::optional<std::string_view> text =
        v.kind == Value::Text ? std::optional<std::string_view>(v.text) : std::nullopt;
    const std::optional<double> number = v.kind == Value::Number ? std::optional<double>(v.number) : std::nullopt;
    if (key == "ICAO") m.icao = text;
    else if (key == "WTC") m.wtc = text;
    else if (key == "WTG") m.wtg = text;
    else if (key == "RECAT-EU") m.recatEu = text;
    else if (key == "Use") m.use = text;
    else if (key == "Description") m.description = text;
    else if (key == "IATA") m.iata = text;
    else if (key == "IATA_cargo") m.iataCargo = text;
    else if (key == "Wingspan") m.wingspan = number;
    else if (key == "Length") m.length = number;
    else if (key == "Height") m.height = number;
    else if (key == "MTOW") m.mtow = number;
  }

  // A string, a number or a literal; an array or object inside an element
  // goes to the library.
  bool ReadValue(Value& value) {
    if (p_ == end_) return false;
    if (*p_ == '"') {
      value.kind = Value::Text;
      return ReadString(value.text);
    }
    if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
      value.kind = Value::Number;
      return ReadNumber(value.number);
    }
    value.kind = Value::Other;
    // Any other byte, including '{' or '[' of a nested value, fails here, so such elements go to
    // the library.
    return TakeWord("true") || TakeWord("false") || TakeWord("null");
  }

  // A string without escapes whose bytes are well-formed UTF-8 without
  // control characters: exactly the strings the library keeps byte for byte.
  bool ReadString(std::string_view& text) {
    if (!Take('"')) return false;
    const char* const start = p_;
    while (p_ != end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        text = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
      }
      // An escape would be decoded by the library, which would make a view of the raw bytes differ
      // from its string. Raw control characters are invalid JSON. Both fall back.
      if (c == '\\' || c < 0x20) return false;
      if (c < 0x80) {
        ++p_;
      } else if (!TakeUtf8Sequence()) {
        return false;
      }
    }
    return false;
  }

  // One multi-byte UTF-8 sequence: no overlong forms, no surrogates, nothing
  // beyond U+10FFFF.
  bool TakeUtf8Sequence() {
    // For example, "é" is C3 A9: lead C3 needs one following byte, and A9 lies in 80..BF. Leads
    // C0, C1 and F5..FF fail here.
    const auto lead = static_cast<unsigned char>(*p_);
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    int following = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      following = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      following = 2;
      // The narrowed range of the second byte rules out overlong three- and four-byte forms (E0,
      // F0), surrogates (ED) and values above U+10FFFF (F4).
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      following = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The lead and its following bytes must all lie before end_, so E2 with only two bytes left
    // fails.
    if (end_ - p_ <= following) return false;
    for (int k = 1; k <= following; ++k) {
      const auto c = static_cast<unsigned char>(p_[k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    p_ += following + 1;
    return true;
  }

  bool TakeDigits() {
    const char* const start = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != start;
  }

  // A JSON number. Its value is the double nearest to it, as the library's
  // integer or floating conversion gives it; the one difference, "-0" read as
  // the integer 0, is made here. A value out of the double's range goes to
  // the library.
  bool ReadNumber(double& number) {
    const char* const start = p_;
    Take('-');
    // JSON allows no '+' sign and no leading zeros. "01" reads as 0 here, and the stray '1' then
    // fails in ReadElement, which expects ',' or '}'.
    if (!Take('0') && !(p_ != end_ && *p_ >= '1' && *p_ <= '9' && TakeDigits())) return false;
    bool integer = true;
    if (Take('.')) {
      integer = false;
      if (!TakeDigits()) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      integer = false;
      ++p_;
      if (!Take('+')) Take('-');
      if (!TakeDigits()) return false;
    }
    // from_chars converts exactly the scanned span. A value such as "1e999" reports out of range
    // and goes to the library.
    const auto result = std::from_chars(start, p_, number, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != p_) return false;
    // "-0" becomes positive zero, but "-0.0" or "-0e0" keep their sign because integer is then
    // false.
    if (integer && number == 0) number = 0.0;
    return true;
  }

  const char* p_;
  const char* const end_;
};

// The view points into the string held by the parsed document, so it stays valid only while the
// document lives.
std::optional<std::string_view> TextMember(const json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return std::string_view(*it->get_ptr<const std::string*>());
}

std::optional<double> NumberMember(const json& object, const char* name) {
  const auto it = object.find(name);
  // is_number accepts integer, unsigned and floating values alike; get<double> converts each of
  // them.
  if (it == object.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

AircraftTypeMembers MembersOf(const json& object) {
  AircraftTypeMembers m;
  m.icao = TextMember(object, "ICAO");
  m.wtc = TextMember(object, "WTC");
  m.wtg = TextMember(object, "WTG");
  m.recatEu = TextMember(object, "RECAT-EU");
  m.use = TextMember(object, "Use");
  m.description = TextMember(object, "Description");
  m.iata = TextMember(object, "IATA");
  m.iataCargo = TextMember(object, "IATA_cargo");
  m.wingspan = NumberMember(object, "Wingspan");
  m.length = NumberMember(object, "Length");
  m.height = NumberMember(object, "Height");
  m.mtow = NumberMember(object, "MTOW");
  return m;
}

// Only a one-character text sets the letter. "M" gives 'M', while "MM" or "" leave the default of
// AircraftType.
void ReadLetter(const std::optional<std::string_view>& text, char& letter) {
  if (text && text->size() == 1) letter = text->front();
}

// Stores the type of one object when it is valid and new.
void StoreType(const AircraftTypeMembers& m, AircraftTypeTable& table, std::vector<std::string>& messages) {
  // Objects without an ICAO code, or with an empty one, are skipped without a message.
  if (!m.icao || m.icao->empty()) return;
  const std::string icao(*m.icao);
  // A later object with a code already stored is ignored without a message, so the first object
  // wins.
  if (table.count(icao) != 0) return;

  AircraftType type;
  ReadLetter(m.wtc, type.WTC);
  ReadLetter(m.wtg, type.WTG);
  ReadLetter(m.recatEu, type.RECAT_EU);
  if (m.use) type.Use = *m.use;
  // A usage with neither 'H' nor 'I' gets 'H' appended when the description starts with 'H'. For
  // example, Use "P" with Description "H2T" becomes "PH".
  if (type.Use.find_first_of("HI") == std::string::npos && m.description && !m.description->empty() &&
      m.description->front() == 'H') {
    type.Use += "H";
  }
  // A missing number keeps the default value of AircraftType.
  type.wingspan = m.wingspan.value_or(type.wingspan);
  type.length = m.length.value_or(type.length);
  type.height = m.height.value_or(type.height);
  type.MTOW = m.mtow.value_or(type.MTOW);
  // IATA also fills IATA_cargo unless IATA_cargo is given. With only IATA_cargo given, IATA copies
  // it.
  if (m.iata) type.IATA = type.IATA_cargo = *m.iata;
  if (m.iataCargo) type.IATA_cargo = *m.iataCargo;
  if (type.IATA.empty()) type.IATA = type.IATA_cargo;

  constexpr std::string_view prefix = "File ICAO_Aircraft.json contains invalid data: ";
  bool bad = false;
  auto check = [&](double value, double limit, const char* what) {
    // A value is valid from 0 up to its limit inclusive. For example, Wingspan 1000 gives
    // "…Wingspan out of range for type X" and the type is dropped.
    if (value >= 0 && value <= limit) return;
    messages.push_back(std::string(prefix) + what + " out of range for type " + icao);
    bad = true;
  };
  // All four values are checked before deciding, so each bad one gets its own message.
  check(type.wingspan, 999.9, "Wingspan");
  check(type.length, 999.9, "Fuselage length");
  check(type.height, 999.9, "Height");
  check(type.MTOW, 999999.9, "MTOW");
  // Undefined usage letters give their own message and drop the type, even when the numbers were
  // valid.
  if (type.Use.find_first_not_of(UsageLetters) != std::string::npos) {
    messages.push_back(std::string(prefix) + "Description contains undefined characters for type " + icao);
    return;
  }
  if (!bad) table.emplace(icao, std::move(type));
}

}  // namespace

bool ReadPlainAircraftTypeText(std::string_view text, std::vector<AircraftTypeMembers>& objects) {
  // The vector is emptied first, so a false return never leaves entries from an earlier call.
  objects.clear();
  return PlainReader(text).Read(objects);
}

void ReadAircraftTypeText(std::string_view text, AircraftTypeTable& table, std::vector<std::string>& messages,
                          bool plainReaderFirst) {
  // The table is emptied on every path, so a parse failure leaves it empty rather than holding old
  // types.
  table.clear();
  std::vector<AircraftTypeMembers> objects;
  if (plainReaderFirst && ReadPlainAircraftTypeText(text, objects)) {
    table.reserve(objects.size());
    for (const AircraftTypeMembers& members : objects) StoreType(members, table, messages);
    return;
  }
  // Exceptions are off, so a syntax error yields a discarded value instead of throwing.
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  // A root that is not an array gives the same single parse message as a syntax error.
  if (document.is_discarded() || !document.is_array()) {
    messages.push_back("Plugin data failure : Unable to parse ICAO_Aircraft.json");
    return;
  }
  for (const json& element : document) {
    if (element.is_object()) StoreType(MembersOf(element), table, messages);
  }
}

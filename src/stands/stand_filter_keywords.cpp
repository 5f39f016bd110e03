// The filter and limit keywords of the stands file: which aircraft a stand
// may be given to, and how an occupied stand constrains its neighbours.
#include <algorithm>
#include <optional>
#include <string>

#include "shared/builtin.h"
#include "stands/data_file.h"
#include "stands/stands_reader.h"

namespace {

// A line's fields, views into the line.
using Fields = std::vector<std::string_view>;

// One code letter's wingspan band: `minimum` is its lowest wingspan, and `upper` is its highest,
// with `upperText` holding the same value as text, so a letter can be stored in place of a number
// without formatting.
struct CodeLetter {
  std::string_view letter;
  double minimum;
  double upper;
  std::string_view upperText;
};

// Wingspan bands of the aerodrome reference code letters.
constexpr CodeLetter kCodeLetters[] = {
    {"A", 0, 14.999, "14.999"}, {"B", 15, 23.999, "23.999"}, {"C", 24, 35.999, "35.999"},
    {"D", 36, 51.999, "51.999"}, {"E", 52, 64.999, "64.999"}, {"F", 65, 79.999, "79.999"},
};

// Matches the whole text, so a lower-case letter or a text such as "CD" finds none.
const CodeLetter* FindCodeLetter(std::string_view text) {
  for (const CodeLetter& c : kCodeLetters) {
    if (c.letter == text) return &c;
  }
  return nullptr;
}

// Threshold or limit text of BLOCKS and LIMITS: "-1" means "never", a code
// letter its upper wingspan.
std::string NormaliseSizeText(std::string_view text) {
  // For example, "C" becomes "35.999" and "-1" becomes "999"; any other text comes back unchanged,
  // and StandsToDouble checks it later.
  if (text == "-1") return "999";
  if (const CodeLetter* c = FindCodeLetter(text)) return std::string(c->upperText);
  return std::string(text);
}

// Empty text also passes, as find_first_not_of finds nothing in it.
bool IsUsageText(std::string_view text) { return text.find_first_not_of(UsageLetters) == std::string_view::npos; }

void DropBlankItems(std::vector<std::string>& items) {
  std::erase_if(items, [](const std::string& item) { return StandsIsBlank(item); });
}

struct FilterKeyword;
using Handler = void (*)(StandsReader&, const FilterKeyword&, const Fields&);

// One row of the keyword table. Each entry sets only the member pointer its handler dereferences,
// and the handlers use that pointer without a null check, so a new entry must pair its handler
// with the matching field.
struct FilterKeyword {
  std::string_view keyword;
  Handler apply;
  // The problem of a line with the keyword alone.
  std::string_view bareProblem;
  // The field the line writes, by its kind.
  std::vector<std::string> Stand::*list = nullptr;
  std::string Stand::*text = nullptr;
  std::vector<std::vector<std::string>> Stand::*remarks = nullptr;
  double Stand::*minimum = nullptr;
  double Stand::*maximum = nullptr;
  // Range keywords: the word of the conversion problems.
  std::string_view what = {};
};

void DoUse(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  // A second field of a single space clears the stand's usage; a field with any character outside
  // UsageLetters is reported as a bare line.
  if (f.size() >= 2 && f[1] == " ") {
    r.open.use.clear();
  } else if (f.size() >= 2 && IsUsageText(f[1])) {
    r.open.use = f[1];
  } else {
    r.Record(k.bareProblem);
  }
}

// SCHENGEN and NON-SCHENGEN each only switch off the other kind, so a stand given both lines
// allows neither.
void DoSchengen(StandsReader& r, const FilterKeyword&, const Fields&) { r.open.allowsNonSchengen = false; }

void DoNonSchengen(StandsReader& r, const FilterKeyword&, const Fields&) { r.open.allowsSchengen = false; }

void DoBlocks(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  if (f.size() < 2) return r.Record(k.bareProblem);
  // With the stand list alone, both sizes stay "-1", which passes the limit check. With one size
  // field, the length becomes "999", and a fourth field is used as length text unchanged; fields
  // BLOCKS, A1, C store A1 with "35.999" and "999".
  std::string wingspan = "-1";
  std::string length = "-1";
  if (f.size() >= 3) {
    wingspan = NormaliseSizeText(f[2]);
    length = f.size() == 3 ? "999" : f[3];
  }
  auto w = StandsToDouble(wingspan);
  auto l = StandsToDouble(length);
  if (!w || !l) return r.Record(" (Problem: Invalid code letter, wingspan or length value)");
  auto inLimits = [](double v) { return v == -1 || (v >= 0 && v <= 999.99); };
  if (!inLimits(*w) || !inLimits(*l)) return r.Record(" (Problem: Wingspan or length value out of limits)");
  // Blank names are dropped after expansion, so a list that expands to nothing adds no entries and
  // records no problem.
  std::vector<std::string> names = r.ExpandList(f[1]);
  DropBlankItems(names);
  for (const std::string& name : names) r.open.blocks.push_back({name, wingspan, length});
}

void DoLimits(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  // Needs the stand list and two thresholds, optionally followed by a pair of limits; five fields,
  // one limit without its pair, are rejected.
  if (f.size() < 4 || f.size() == 5) return r.Record(k.bareProblem);
  // Only the first two values accept code letters and -1; the last two are used as written and
  // default to "999". Fields LIMITS, B1, C, D give "35.999", "51.999", "999", "999".
  std::string texts[4] = {NormaliseSizeText(f[2]), NormaliseSizeText(f[3]), "999", "999"};
  if (f.size() >= 6) {
    texts[2] = f[4];
    texts[3] = f[5];
  }
  double values[4];
  for (int i = 0; i < 4; ++i) {
    auto v = StandsToDouble(texts[i]);
    if (!v) return r.Record(" (Problem: Invalid code letter, wingspan or length value)");
    values[i] = *v;
  }
  auto within = [](double v, double lo) { return v >= lo && v <= 999.99; };
  // Values one and three may be zero, while two and four must be at least 0.01; all must be at
  // most 999.99.
  if (!within(values[0], 0) || !within(values[2], 0)) return r.Record(" (Problem: Wingspan or length value out of limits)");
  if (!within(values[1], 0.01) || !within(values[3], 0.01)) return r.Record(" (Problem: Invalid wingspan or length limit value)");
  std::vector<std::string> names = r.ExpandList(f[1]);
  DropBlankItems(names);
  for (const std::string& name : names) r.open.limits.push_back({name, texts[0], texts[1], texts[2], texts[3]});
}

void DoCode(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  if (f.size() < 2) return r.Record(k.bareProblem);
  // A single letter sets only the maximum wingspan; for example, E gives 64.999.
  if (f.size() == 2) {
    const CodeLetter* c = FindCodeLetter(f[1]);
    if (!c) return r.Record(" (Problem: Invalid code letter)");
    r.open.maxWingspan = c->upper;
    return;
  }
  // With two letters, an invalid minimum is reported but the maximum is still read and set; fields
  // C, E give a minimum of 24 and a maximum of 64.999. Fields after the third are not read.
  if (const CodeLetter* c = FindCodeLetter(f[1])) {
    r.open.minWingspan = c->minimum;
  } else {
    r.Record(" (Problem: Invalid minimum code letter)");
  }
  const CodeLetter* c = FindCodeLetter(f[2]);
  if (!c) return r.Record(" (Problem: Invalid maximum code letter)");
  r.open.maxWingspan = c->upper;
}

void DoRemarks(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  if (f.size() < 2) return r.Record(k.bareProblem);
  std::vector<std::string> texts;
  // Every field after the keyword is expanded and then upper-cased letter by letter in ASCII; each
  // line appends one separate group to the stand's list of groups.
  r.ExpandGroups(std::span(f).subspan(1), texts);
  for (std::string& text : texts) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  (r.open.*k.remarks).push_back(std::move(texts));
}

void DoList(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  if (f.size() < 2) return r.Record(k.bareProblem);
  // Expanded straight into the stand's list; the blank items it took dropped.
  auto& target = r.open.*k.list;
  // The list may already hold items from earlier lines with the same keyword, and these
  // accumulate; only the items this line added are checked for blanks.
  const std::size_t start = target.size();
  r.ExpandListInto(f[1], target);
  target.erase(std::remove_if(target.begin() + static_cast<std::ptrdiff_t>(start), target.end(),
                              [](const std::string& item) { return StandsIsBlank(item); }),
               target.end());
}

void DoText(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  if (f.size() < 2) return r.Record(k.bareProblem);
  // A single space clears the text. A value containing "GROUP_" is refused and leaves the earlier
  // text in place, and anything else replaces it.
  if (f[1] == " ") {
    (r.open.*k.text).clear();
  } else if (f[1].find("GROUP_") != std::string_view::npos) {
    r.Record(" (Problem: Groups not available for this line type)");
  } else {
    r.open.*k.text = f[1];
  }
}

// WINGSPAN, LENGTH, HEIGHT, MTOW: a maximum, or a minimum and a maximum.
void DoRange(StandsReader& r, const FilterKeyword& k, const Fields& f) {
  if (f.size() < 2) return r.Record(k.bareProblem);
  auto invalid = [&](std::string_view which) {
    r.Record(" (Problem: Invalid " + std::string(which) + std::string(k.what) + " value)");
  };
  // One value sets only the maximum, while two set the minimum and then the maximum, so an invalid
  // maximum after a valid minimum leaves the minimum written. With `what` "length", a bad first
  // value of two records " (Problem: Invalid minimum length value)".
  if (f.size() == 2) {
    auto v = StandsToDouble(f[1]);
    if (!v) return invalid("");
    r.open.*k.maximum = *v;
    return;
  }
  auto lo = StandsToDouble(f[1]);
  if (!lo) return invalid("minimum ");
  r.open.*k.minimum = *lo;
  auto hi = StandsToDouble(f[2]);
  if (!hi) return invalid("maximum ");
  r.open.*k.maximum = *hi;
}

// These fill the aggregate by position in FilterKeyword's member order (keyword, apply,
// bareProblem, list, text, remarks, minimum, maximum, what), so reordering those members changes
// which field each helper sets.
FilterKeyword ListKeyword(std::string_view keyword, std::vector<std::string> Stand::*field, std::string_view problem) {
  return {keyword, DoList, problem, field};
}
FilterKeyword TextKeyword(std::string_view keyword, std::string Stand::*field, std::string_view problem) {
  return {keyword, DoText, problem, nullptr, field};
}
FilterKeyword RangeKeyword(std::string_view keyword, double Stand::*minimum, double Stand::*maximum, std::string_view what,
                           std::string_view problem) {
  return {keyword, DoRange, problem, nullptr, nullptr, nullptr, minimum, maximum, what};
}

// Each keyword is compared whole and case-sensitively against the first field, and each appears
// once, so the order of the table does not change the result.
const FilterKeyword kFilterKeywords[] = {
    {"USE", DoUse, " (Problem: USE line without any categories)"},
    {"SCHENGEN", DoSchengen, ""},
    {"NON-SCHENGEN", DoNonSchengen, ""},
    {"BLOCKS", DoBlocks, " (Problem: BLOCKS line without any stands)"},
    {"LIMITS", DoLimits, " (Problem: Line missing required items)"},
    RangeKeyword("WINGSPAN", &Stand::minWingspan, &Stand::maxWingspan, "wingspan", " (Problem: WINGSPAN line without any values)"),
    RangeKeyword("LENGTH", &Stand::minLength, &Stand::maxLength, "length", " (Problem: LENGTH line without any values)"),
    RangeKeyword("HEIGHT", &Stand::minHeight, &Stand::maxHeight, "height", " (Problem: HEIGHT line without any values)"),
    RangeKeyword("MTOW", &Stand::minMtow, &Stand::maxMtow, "MTOW", " (Problem: MTOW line without any values)"),
    {"CODE", DoCode, " (Problem: CODE line without any values)"},
    ListKeyword("ATYP", &Stand::atyp, " (Problem: ATYP line without any aircraft types)"),
    ListKeyword("NOTATYP", &Stand::notAtyp, " (Problem: NOTATYP line without any aircraft types)"),
    TextKeyword("WTC", &Stand::wtc, " (Problem: WTC line without any categories)"),
    TextKeyword("NOTWTC", &Stand::notWtc, " (Problem: NOTWTC line without any categories)"),
    TextKeyword("ENGINETYPE", &Stand::engineType, " (Problem: ENGINETYPE line without any types)"),
    TextKeyword("NOTENGINETYPE", &Stand::notEngineType, " (Problem: NOTENGINETYPE line without any types)"),
    ListKeyword("CALLSIGN", &Stand::callsign, " (Problem: CALLSIGN line without any callsigns)"),
    ListKeyword("NOTCALLSIGN", &Stand::notCallsign, " (Problem: NOTCALLSIGN line without any callsigns)"),
    ListKeyword("ADEP", &Stand::adep, " (Problem: ADEP line without any airports)"),
    ListKeyword("NOTADEP", &Stand::notAdep, " (Problem: NOTADEP line without any airports)"),
    ListKeyword("VIA", &Stand::via, " (Problem: VIA line without any airports)"),
    ListKeyword("NOTVIA", &Stand::notVia, " (Problem: NOTVIA line without any airports)"),
    {"REMARKS", DoRemarks, " (Problem: REMARKS line without any text)", nullptr, nullptr, &Stand::remarks},
    {"NOTREMARKS", DoRemarks, " (Problem: NOTREMARKS line without any text)", nullptr, nullptr, &Stand::notRemarks},
};

}  // namespace

// Returns true whenever the first field is one of the keywords, even when only a problem is
// recorded; false means the line is none of them. `fields` must hold at least one item.
bool ApplyStandFilterKeyword(StandsReader& reader, const std::vector<std::string_view>& fields) {
  for (const FilterKeyword& k : kFilterKeywords) {
    if (fields[0] != k.keyword) continue;
    // Keyword lines apply to the open stand, so one that comes before any stand is reported rather
    // than applied.
    if (!reader.HasOpenStand()) {
      reader.Record(" (Problem: No stand defined)");
    } else {
      k.apply(reader, k, fields);
    }
    return true;
  }
  return false;
}

// Statements that draw nothing: blocked and limited stands, restrictions for
// aircraft inside the map's areas, closed runways and the airports a map is
// meant for.
#include "maps/map_geometry.h"
#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "maps/maps_reader.h"

namespace {

constexpr std::string_view kInvalidData = " (Problem: Invalid data)";
constexpr std::string_view kInvalidAirport = " (Problem: Invalid airport ICAO code)";

// The largest wingspan of each aerodrome code letter A to F, in metres.
constexpr std::string_view kCodeLetterSpans[] = {"14.999", "23.999", "35.999", "51.999", "64.999", "79.999"};

// The wingspan limit text of a code letter, empty for any other text.
std::string_view CodeLetterSpan(std::string_view letter) {
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'F') return {};
  return kCodeLetterSpans[letter[0] - 'A'];
}

bool OnlyOf(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

void ReadBlocks(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  if (s.fields[1].size() != 4) return s.Problem(kInvalidAirport);
  s.Map().blocks.push_back(s.Items(2, {std::string(s.fields[1])}));
}

void ReadLimits(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(4)) return;
  if (s.fields[1].size() != 4) return s.Problem(kInvalidAirport);
  std::optional<double> span;
  if (s.fields[3] == "-1") {
    span = 999.0;
  } else if (const std::string_view letterSpan = CodeLetterSpan(s.fields[3]); !letterSpan.empty()) {
    span = MapsReadDecimal(letterSpan);
  } else {
    span = MapsReadDecimal(s.fields[3]);
  }
  const std::optional<double> length = s.Count() > 4 ? MapsReadDecimal(s.fields[4]) : std::optional<double>(999.0);
  if (!span || !length) return s.Problem(" (Problem: Invalid wingspan, code letter or length)");
  if (*span < 0.01 || *span > 999.99 || *length < 0.01 || *length > 999.99) {
    return s.Problem(" (Problem: Wingspan or length out of limits)");
  }
  s.Map().limits.push_back(
      s.Items(2, {std::string(s.fields[1]), MapFixedText(*span, 6), MapFixedText(*length, 6)}));
}

// A positive number up to `limit`.
bool IsAmountUpTo(std::string_view field, double limit) {
  const auto value = MapsReadDecimal(field);
  return value && *value > 0.0 && *value <= limit;
}

// NOTATYP: the listed types with every GROUP_name replaced by the types of
// that group. A group not defined yet is a problem, and the other items
// still count.
void ReadNotAircraftTypes(MapsStatement& s) {
  std::string types;
  for (const std::string& item : s.Items(2)) {
    const std::size_t marker = item.find("GROUP_");
    if (marker == std::string::npos) {
      types += (types.empty() ? "" : ",") + item;
      continue;
    }
    const std::string_view name = std::string_view(item).substr(marker + 6);
    const std::vector<std::string>* group = nullptr;
    for (const auto& candidate : s.read.typeGroups) {
      if (candidate.front() == name) {
        group = &candidate;
        break;
      }
    }
    if (group == nullptr) {
      s.Problem(" (Problem: Group " + std::string(name) + " not defined)");
      continue;
    }
    for (std::size_t i = 1; i < group->size(); ++i) types += (types.empty() ? "" : ",") + (*group)[i];
  }
  if (types.empty()) return;
  MapCommand command = s.Operands();
  command[2] = std::move(types);
  s.Map().commands.Add(std::move(command));
}

void ReadRestriction(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  const std::string_view type = s.fields[1];
  const std::string_view value = s.fields[2];
  bool valid = false;
  if (type == "MAXWTC") {
    valid = value.size() == 1 && OnlyOf(value, "LMHJ");
  } else if (type == "MAXWEIGHT") {
    valid = IsAmountUpTo(value, 999999.9);
  } else if (type == "MAXWINGSPAN") {
    valid = IsAmountUpTo(value, 999.9);
  } else if (type == "MAXCODE") {
    const std::string_view span = CodeLetterSpan(value);
    if (span.empty()) return s.Problem(kInvalidData);
    return s.Map().commands.Add({"RESTRICTION", "MAXWINGSPAN", span});
  } else if (type == "MAXENGINECOUNT") {
    const auto count = MapsReadInt(value);
    valid = count && *count >= 1 && *count <= 99;
  } else if (type == "NOTENGINETYPES") {
    valid = OnlyOf(value, "PTJE");
  } else if (type == "NOTATYP") {
    return ReadNotAircraftTypes(s);
  } else {
    return s.Problem(" (Problem: Invalid restriction type)");
  }
  if (!valid) return s.Problem(kInvalidData);
  s.AddFieldsCommand();
}

// Airport, then the runways; a later line of the same map replaces the list.
void ReadClosedRunways(MapsStatement& s, std::vector<std::string>& runways) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  if (s.Count() > 3) return s.Problem(" (Problem: Too many elements)");
  runways = s.Items(2, {std::string(s.fields[1])});
}

void ReadClosedArrival(MapsStatement& s) { ReadClosedRunways(s, s.Map().closedArrivalRunways); }
void ReadClosedDeparture(MapsStatement& s) { ReadClosedRunways(s, s.Map().closedDepartureRunways); }

void ReadAirport(MapsStatement& s) {
  if (!s.NeedMap()) return;
  if (s.Count() < 2) return s.Problem(" (Problem: Airport code can not be empty)");
  for (std::string& airport : s.Items(1)) s.Map().airports.insert(std::move(airport));
}

constexpr MapsStatementRow kRows[] = {
    {"BLOCKS", &ReadBlocks},
    {"LIMITS", &ReadLimits},
    {"RESTRICTION", &ReadRestriction},
    {"RWYCLOSEDARR", &ReadClosedArrival},
    {"RWYCLOSEDDEP", &ReadClosedDeparture},
    {"AIRPORT", &ReadAirport},
};

}  // namespace

std::span<const MapsStatementRow> RestrictionStatementRows() { return kRows; }

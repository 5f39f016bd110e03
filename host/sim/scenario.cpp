/*
 * Reads a JSON scenario and an optional sector file into a Simulator: world settings, controllers,
 * flight plans, radar targets with their reports, sector elements, displays, and timed actions
 * that are scheduled as closures to run later. Node wraps each JSON value together with its
 * JSON-pointer place and the file name, so every check can throw a ScenarioError that names both,
 * and Only rejects keys it does not know. LoadScenario reads the sections in a fixed order because
 * later sections use earlier ones: controllers before plans for tracking ids, plans before targets
 * for squawks and correlation, and the sector file before active runways. Every text is converted
 * to Windows-1252 as it is read, and the run length defaults to the latest second anything was
 * scheduled for.
 */
#include "host/sim/scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>

#include "host/sim/simulator.h"

namespace fs = std::filesystem;

namespace hostsim {

namespace {

using Json = nlohmann::json;

// Unicode code points of the Windows-1252 bytes 0x80..0x9F.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One JSON value of the scenario with its place (a JSON pointer), for messages.
class Node {
 public:
  // Only pointers to the JSON value and the file name are kept, so both must outlive the Node;
  // where_ is the value's JSON pointer, such as "/actions/3".
  Node(const Json& json, std::string where, const std::string& file)
      : json_(&json), where_(std::move(where)), file_(&file) {}

  const Json& json() const { return *json_; }
  const std::string& where() const { return where_; }

  [[noreturn]] void Fail(const std::string& what, const std::string& key = {}) const {
    const std::string place = key.empty() ? where_ : where_ + "/" + key;
    throw ScenarioError(*file_ + ": " + (place.empty() ? "/" : place) + ": " + what);
  }

  bool Has(const std::string& key) const { return json_->contains(key); }

  // Callers check Has before asking for a child; the child's place is this place plus "/key".
  Node Child(const std::string& key) const {
    return Node((*json_)[key], where_ + "/" + key, *file_);
  }

  void RequireObject() const {
    if (!json_->is_object()) Fail("expected an object");
  }

  // Fails on a key that is not among the allowed ones (a typo would otherwise go unnoticed).
  void Only(std::initializer_list<const char*> keys) const { Only(std::span<const char* const>(keys.begin(), keys.size())); }
  // RequireObject comes first, so a list or number given where an object belongs fails with
  // "expected an object" rather than on its keys.
  void Only(std::span<const char* const> keys) const {
    RequireObject();
    for (const auto& item : json_->items()) {
      const std::string& key = item.key();
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
        Fail("unknown key \"" + key + "\"");
    }
  }

  // An absent key gives an empty list, so optional lists need no Has check; each element's place
  // ends in its index, such as "/targets/2".
  std::vector<Node> Items(const std::string& key) const {
    std::vector<Node> out;
    if (!Has(key)) return out;
    const Json& list = (*json_)[key];
    if (!list.is_array()) Fail("expected a list", key);
    for (std::size_t i = 0; i < list.size(); ++i)
      out.emplace_back(list[i], where_ + "/" + key + "/" + std::to_string(i), *file_);
    return out;
  }

  // The fallback is returned as given, without conversion; a present value must be a JSON string
  // that Windows-1252 can hold.
  std::string Text(const std::string& key, const std::string& fallback = {}) const {
    if (!Has(key)) return fallback;
    return Child(key).AsText();
  }

  std::string RequiredText(const std::string& key) const {
    if (!Has(key)) Fail("missing", key);
    return Text(key);
  }

  std::string AsText() const {
    if (!json_->is_string()) Fail("expected a text");
    std::string out;
    if (!Utf8ToCp1252(json_->get<std::string>(), out))
      Fail("the text has a character that Windows-1252 cannot hold");
    return out;
  }

  // The length is checked after conversion, so one Windows-1252 byte counts as one letter; an
  // empty text gives '\0' and anything longer fails.
  char Letter(const std::string& key, char fallback) const {
    if (!Has(key)) return fallback;
    const std::string t = Text(key);
    if (t.size() > 1) Fail("expected one letter", key);
    return t.empty() ? '\0' : t[0];
  }

  std::int64_t Int(const std::string& key, std::int64_t fallback, std::int64_t lo = INT32_MIN,
                   std::int64_t hi = INT32_MAX) const {
    if (!Has(key)) return fallback;
    return Child(key).AsInt(lo, hi);
  }

  // An unsigned value above INT64_MAX is clamped to INT64_MAX so that it fails the range check
  // below instead of wrapping to a negative number.
  std::int64_t AsInt(std::int64_t lo = INT32_MIN, std::int64_t hi = INT32_MAX) const {
    if (!json_->is_number_integer()) Fail("expected a whole number");
    const std::int64_t v = json_->is_number_unsigned() && json_->get<std::uint64_t>() > INT64_MAX
                               ? INT64_MAX
                               : json_->get<std::int64_t>();
    if (v < lo || v > hi) Fail(fmt::format("expected a number from {} to {}", lo, hi));
    return v;
  }

  double Number(const std::string& key, double fallback, double lo = -1e12,
                double hi = 1e12) const {
    if (!Has(key)) return fallback;
    return Child(key).AsNumber(lo, hi);
  }

  double AsNumber(double lo = -1e12, double hi = 1e12) const {
    if (!json_->is_number()) Fail("expected a number");
    const double v = json_->get<double>();
    // Written as a negated conjunction so that a NaN, which fails every comparison, is rejected
    // too.
    if (!(v >= lo && v <= hi)) Fail(fmt::format("expected a number from {} to {}", lo, hi));
    return v;
  }

  bool Flag(const std::string& key, bool fallback) const {
    if (!Has(key)) return fallback;
    const Json& v = (*json_)[key];
    if (!v.is_boolean()) Fail("expected true or false", key);
    return v.get<bool>();
  }

  // [latitude, longitude] as numbers or sector-file coordinate texts.
  CPosition AsPosition() const {
    // Each half may be a sector-file coordinate text (the flag tells the parser whether it is a
    // latitude) or a plain number bounded to ±90 or ±180, and the two forms may be mixed.
    if (!json_->is_array() || json_->size() != 2) Fail("expected [latitude, longitude]");
    double v[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const Node part((*json_)[i], where_ + "/" + std::to_string(i), *file_);
      if (part.json().is_string()) {
        if (!ParseSectorCoordinate(part.AsText(), i == 0, v[i]))
          part.Fail(i == 0 ? "not a latitude" : "not a longitude");
      } else {
        v[i] = part.AsNumber(i == 0 ? -90.0 : -180.0, i == 0 ? 90.0 : 180.0);
      }
    }
    return MakePosition(v[0], v[1]);
  }

  POINT AsPoint() const {
    if (!json_->is_array() || json_->size() != 2) Fail("expected [x, y]");
    // AsInt with its default bounds keeps each value within the int32 range, so the casts cannot
    // truncate.
    return POINT{static_cast<std::int32_t>(Node((*json_)[0], where_ + "/0", *file_).AsInt()),
                 static_cast<std::int32_t>(Node((*json_)[1], where_ + "/1", *file_).AsInt())};
  }

  RECT AsRect() const {
    if (!json_->is_array() || json_->size() != 4) Fail("expected [left, top, right, bottom]");
    std::int32_t v[4];
    for (int i = 0; i < 4; ++i)
      v[i] = static_cast<std::int32_t>(
          Node((*json_)[i], where_ + "/" + std::to_string(i), *file_).AsInt());
    return RECT{v[0], v[1], v[2], v[3]};
  }

 private:
  const Json* json_;
  std::string where_;
  const std::string* file_;
};

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Shifts the year to start in March so that a leap day falls at the end; for year 1970, month 1,
  // day 1 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 × 146097 + 135080 −
  // 719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Counts days from March 1: month 3 maps to 0 months and month 1 to 10 months, so January 1
  // gives (153 × 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// "YYYY-MM-DDTHH:MM:SSZ" to seconds since 1970.
std::optional<std::int64_t> ParseUtc(const std::string& text) {
  int y, mo, d, h, mi, s;
  char z = 0;
  // Exactly 20 characters with a trailing 'Z' are required, so offsets, fractions of seconds and
  // missing leading zeros are all rejected.
  if (text.size() != 20 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 ||
      z != 'Z')
    return std::nullopt;
  // February is given 29 days here so that day 29 passes this check; the leap test below then
  // rejects it in common years.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  // Gregorian rule: divisible by 4, except centuries that are not divisible by 400, so 1900 is not
  // a leap year and 2000 is.
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo == 2 && d == 29 && !leap) return std::nullopt;
  return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 +
         mi * 60 + s;
}

// A report's "squawk", which a report keeps in place of a string.
ReportSquawk SquawkOf(const Node& n, const std::string& fallback) {
  // The fallback is used when the node has no "squawk" key; the length limit comes from
  // ReportSquawk, whose fixed storage holds at most kMaxLength characters.
  const std::string squawk = n.Text("squawk", fallback);
  if (squawk.size() > ReportSquawk::kMaxLength) n.Fail("a squawk has at most 15 characters", "squawk");
  return squawk;
}

int ElementType(const Node& n) {
  // A whole number from 0 to 14 is taken as it is; a name maps to the same numbers through the
  // table below.
  if (n.json().is_number_integer()) return static_cast<int>(n.AsInt(0, 14));
  static const std::pair<const char*, int> kTypes[] = {
      {"info", 0},       {"vor", 1},    {"ndb", 2},       {"airport", 3},   {"runway", 4},
      {"fix", 5},        {"star", 6},   {"sid", 7},       {"lowAirway", 8}, {"highAirway", 9},
      {"highArtcc", 10}, {"artcc", 11}, {"lowArtcc", 12}, {"geo", 13},      {"freeText", 14}};
  const std::string name = n.AsText();
  for (const auto& [text, type] : kTypes)
    if (name == text) return type;
  n.Fail("unknown element type \"" + name + "\"");
}

int Button(const Node& n) {
  // Buttons are numbered 1 for left, 2 for middle and 3 for right, given either as numbers or as
  // names.
  if (n.json().is_number_integer()) return static_cast<int>(n.AsInt(1, 3));
  const std::string b = n.AsText();
  if (b == "left") return 1;
  if (b == "middle") return 2;
  if (b == "right") return 3;
  n.Fail("expected 1, 2, 3, \"left\", \"middle\" or \"right\"");
}

int VirtualKey(const Node& n) {
  // A single letter or digit maps to its uppercase character code, so "a" gives 0x41 and "7" gives
  // 0x37; a number from 1 to 254 is used as it is.
  if (n.json().is_number_integer()) return static_cast<int>(n.AsInt(1, 254));
  const std::string k = n.AsText();
  if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0])))
    return std::toupper(static_cast<unsigned char>(k[0]));
  if (k.size() >= 2 && k[0] == 'F') {
    const int f = std::atoi(k.c_str() + 1);
    // "F5" gives 0x6F + 5 = 0x74; the round-trip comparison rejects forms such as "F05" or "F5x"
    // that atoi would otherwise accept.
    if (f >= 1 && f <= 12 && k == "F" + std::to_string(f)) return 0x6F + f;
  }
  static const std::pair<const char*, int> kKeys[] = {
      {"Return", 0x0D}, {"Escape", 0x1B}, {"Space", 0x20},  {"Tab", 0x09},     {"Back", 0x08},
      {"Left", 0x25},   {"Up", 0x26},     {"Right", 0x27},  {"Down", 0x28},    {"Delete", 0x2E},
      {"Home", 0x24},   {"End", 0x23},    {"PageUp", 0x21}, {"PageDown", 0x22}};
  for (const auto& [name, vk] : kKeys)
    if (k == name) return vk;
  n.Fail("unknown key \"" + k + "\"");
}

// The plan fields a scenario may give; also the fields an "update" action may change.
const std::initializer_list<const char*> kPlanFields = {"pilot",
                                                        "received",
                                                        "planType",
                                                        "aircraftInfo",
                                                        "aircraftType",
                                                        "wtc",
                                                        "typeLetter",
                                                        "engine",
                                                        "engines",
                                                        "capabilities",
                                                        "origin",
                                                        "destination",
                                                        "alternate",
                                                        "route",
                                                        "remarks",
                                                        "sid",
                                                        "star",
                                                        "departureRunway",
                                                        "arrivalRunway",
                                                        "eobt",
                                                        "finalAltitude",
                                                        "communication",
                                                        "squawk",
                                                        "scratchPad",
                                                        "assignedHeading",
                                                        "assignedClearedAltitude",
                                                        "assignedCommunication",
                                                        "directTo",
                                                        "state",
                                                        "phase",
                                                        "groundState",
                                                        "tracking",
                                                        "trackingId",
                                                        "handoffTarget",
                                                        "nextController",
                                                        "clearedAltitude",
                                                        "points",
                                                        "calculatedIndex",
                                                        "predictions",
                                                        "track"};

// Each field is read with the record's current value as its fallback, so an absent key leaves that
// field untouched; this is why the same function fills new plans and applies "update" actions.
void ApplyPlanFields(const Node& n, FlightPlanRecord& p, const World& world) {
  auto text = [&](const char* key, std::string& field) { field = n.Text(key, field); };
  p.pilotName = n.Text("pilot", p.pilotName);
  p.received = n.Flag("received", p.received);
  text("planType", p.planType);
  text("aircraftInfo", p.aircraftInfo);
  text("aircraftType", p.aircraftType);
  p.wtc = n.Letter("wtc", p.wtc);
  p.typeLetter = n.Letter("typeLetter", p.typeLetter);
  p.engineType = n.Letter("engine", p.engineType);
  p.engineNumber = static_cast<int>(n.Int("engines", p.engineNumber, 0, 99));
  p.capabilities = n.Letter("capabilities", p.capabilities);
  text("origin", p.origin);
  text("destination", p.destination);
  text("alternate", p.alternate);
  text("route", p.route);
  text("remarks", p.remarks);
  text("sid", p.sid);
  text("star", p.star);
  text("departureRunway", p.departureRunway);
  text("arrivalRunway", p.arrivalRunway);
  text("eobt", p.eobt);
  p.finalAltitude = static_cast<int>(n.Int("finalAltitude", p.finalAltitude, 0, 99999));
  p.communicationType = n.Letter("communication", p.communicationType);
  text("squawk", p.squawk);
  // The scratch pad goes through SetScratchPad and only when the key is present; an absent key
  // keeps the current pad.
  if (n.Has("scratchPad")) p.SetScratchPad(n.Text("scratchPad"));
  p.assignedHeading = static_cast<int>(n.Int("assignedHeading", p.assignedHeading, 0, 360));
  p.assignedClearedAltitude =
      static_cast<int>(n.Int("assignedClearedAltitude", p.assignedClearedAltitude, 0, 99999));
  p.assignedCommunicationType = n.Letter("assignedCommunication", p.assignedCommunicationType);
  text("directTo", p.directTo);
  p.state = static_cast<int>(n.Int("state", p.state, 0, 7));
  p.phase = static_cast<int>(n.Int("phase", p.phase, 0, 2));
  text("groundState", p.groundState);
  // The id is cleared and then looked up from the callsign: myself is checked first and each
  // controller after it, so the last controller with a matching callsign wins, and an unknown
  // callsign leaves the id empty.
  if (n.Has("tracking")) {
    p.trackingCallsign = n.Text("tracking");
    // The tracking controller's position id, unless the scenario gives one.
    p.trackingId.clear();
    if (p.trackingCallsign == world.myself.callsign) p.trackingId = world.myself.positionId;
    for (const auto& c : world.controllers)
      if (c.callsign == p.trackingCallsign) p.trackingId = c.positionId;
  }
  // Applied after the lookup above, so an explicit "trackingId" overrides the id found from the
  // callsign.
  text("trackingId", p.trackingId);
  text("handoffTarget", p.handoffTargetId);
  text("nextController", p.nextController);
  p.clearedAltitude = static_cast<int>(n.Int("clearedAltitude", p.clearedAltitude, 0, 99999));
  // A given "points" list replaces the whole route; each point needs either "position" or both
  // "lat" and "lon".
  if (n.Has("points")) {
    p.points.clear();
    for (const Node& pt : n.Items("points")) {
      pt.Only({"name", "lat", "lon", "position"});
      RoutePoint rp;
      rp.name = pt.Text("name");
      if (pt.Has("position")) {
        rp.position = pt.Child("position").AsPosition();
      } else {
        if (!pt.Has("lat") || !pt.Has("lon")) pt.Fail("a route point needs lat and lon");
        rp.position = MakePosition(pt.Number("lat", 0, -90, 90), pt.Number("lon", 0, -180, 180));
      }
      p.points.push_back(std::move(rp));
    }
  }
  p.calculatedIndex = static_cast<int>(n.Int("calculatedIndex", p.calculatedIndex, -1, 9999));
  p.predictionPoints = static_cast<int>(n.Int("predictions", p.predictionPoints, -1, 9999));
  // The track is one radar report built from defaults rather than from the plan's current track:
  // absent values are 0, and the flight level defaults to the altitude.
  if (n.Has("track")) {
    const Node t = n.Child("track");
    t.Only({"lat", "lon", "alt", "fl", "gs", "hdg", "squawk", "flags"});
    RadarReport r;
    r.position = MakePosition(t.Number("lat", 0, -90, 90), t.Number("lon", 0, -180, 180));
    r.pressureAltitude = static_cast<int>(t.Int("alt", 0, -2000, 99999));
    r.flightLevel = static_cast<int>(t.Int("fl", r.pressureAltitude, -2000, 99999));
    r.groundSpeed = static_cast<int>(t.Int("gs", 0, 0, 9999));
    r.heading = static_cast<int>(t.Int("hdg", 0, 0, 360));
    // The report's squawk falls back to the plan's squawk and, when the plan has none, to the
    // default value of a new report.
    r.squawk = SquawkOf(t, p.squawk.empty() ? std::string(r.squawk.view()) : p.squawk);
    r.radarFlags = static_cast<int>(t.Int("flags", 0, 0, 7));
    p.track = r;
  }
}

// "callsign" is required, while every other field keeps the record's current value when its key is
// absent.
void ReadController(const Node& n, ControllerRecord& c) {
  n.Only({"callsign", "positionId", "facility", "frequency", "controller", "identified", "from",
          "until"});
  c.callsign = n.RequiredText("callsign");
  c.positionId = n.Text("positionId", c.positionId);
  c.facility = static_cast<int>(n.Int("facility", c.facility, 0, 6));
  c.frequency = n.Number("frequency", c.frequency, 0, 999.999);
  c.controller = n.Flag("controller", c.controller);
  c.identified = n.Flag("identified", c.identified);
  // The record uses INT64_MIN and INT64_MAX for no limit, but the JSON is bounded to int32, so
  // these limits are shown as the int32 extremes and mapped back; a given "from" of -2147483648
  // therefore also means no lower limit.
  c.from = n.Int("from", c.from == INT64_MIN ? INT32_MIN : c.from, INT32_MIN, INT32_MAX);
  c.until = n.Int("until", c.until == INT64_MAX ? INT32_MAX : c.until, INT32_MIN, INT32_MAX);
  if (c.from == INT32_MIN) c.from = INT64_MIN;
  if (c.until == INT32_MAX) c.until = INT64_MAX;
}

// A target's reports from its points: every point a report, or with an
// interval, reports every `interval` seconds moving in straight lines
// between the points.
void ReadTarget(const Node& n, Simulator& sim, std::int64_t& last) {
  // Each target is added to the simulator before its points are read, so a failing point still
  // throws out of the whole load; `last` is raised to the time of the target's final point.
  n.Only({"callsign", "systemId", "interval", "until", "points"});
  RadarTargetRecord& t = sim.AddRadarTarget(n.RequiredText("callsign"), n.Text("systemId"));
  if (n.Has("until")) t.until = n.Int("until", 0, 0, INT32_MAX);
  const std::int64_t interval = n.Int("interval", 0, 0, 3600);

  std::vector<RadarReport> points;
  std::vector<bool> headingGiven;
  // Each point starts from a copy of the previous one, so altitude, speed, heading, squawk, flags
  // and mode C carry forward when they are not given; the first point's squawk is taken from the
  // target's plan when it has one.
  RadarReport carry;
  if (t.plan && !t.plan->squawk.empty()) carry.squawk = t.plan->squawk;
  carry.pressureAltitude = 0;
  carry.groundSpeed = 0;
  for (const Node& pt : n.Items("points")) {
    pt.Only({"t", "lat", "lon", "position", "alt", "fl", "gs", "hdg", "squawk", "flags", "modeC",
             "ident"});
    RadarReport r = carry;
    if (!pt.Has("t")) pt.Fail("a report needs its second t");
    r.time = pt.Int("t", 0);
    // Seconds must strictly increase; this also keeps the interpolation below from dividing by
    // zero.
    if (!points.empty() && r.time <= points.back().time)
      pt.Fail("the seconds of a target's points must increase", "t");
    if (pt.Has("position")) {
      r.position = pt.Child("position").AsPosition();
    } else {
      if (!pt.Has("lat") || !pt.Has("lon")) pt.Fail("a report needs lat and lon");
      r.position = MakePosition(pt.Number("lat", 0, -90, 90), pt.Number("lon", 0, -180, 180));
    }
    r.pressureAltitude = static_cast<int>(pt.Int("alt", r.pressureAltitude, -2000, 99999));
    // The flight level defaults to this point's altitude, not to the previous point's flight
    // level.
    r.flightLevel = static_cast<int>(pt.Int("fl", r.pressureAltitude, -2000, 99999));
    r.groundSpeed = static_cast<int>(pt.Int("gs", r.groundSpeed, 0, 9999));
    r.heading = static_cast<int>(pt.Int("hdg", r.heading, 0, 360));
    r.squawk = SquawkOf(pt, std::string(r.squawk.view()));
    r.radarFlags = static_cast<int>(pt.Int("flags", r.radarFlags, 0, 7));
    r.modeC = pt.Flag("modeC", r.modeC);
    // Ident is never carried forward: it holds only for a point that says so.
    r.ident = pt.Flag("ident", false);
    headingGiven.push_back(pt.Has("hdg"));
    carry = r;
    carry.ident = false;
    points.push_back(r);
  }
  // A heading not given is the direction to the next point (or from the previous one).
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A rounded bearing of 359.6 becomes 360, and the modulo turns it into 0; the last point
    // copies the previous heading, which may itself have been computed, and a lone point keeps the
    // heading it carried.
    if (headingGiven[i]) continue;
    if (i + 1 < points.size())
      points[i].heading = static_cast<int>(std::lround(
                              InitialBearingDegrees(points[i].position, points[i + 1].position))) %
                          360;
    else if (i > 0)
      points[i].heading = points[i - 1].heading;
  }
  if (points.empty()) return;
  last = std::max(last, points.back().time);
  // Without an interval, or with only one point, each point becomes exactly one report at its own
  // second.
  if (interval == 0 || points.size() == 1) {
    for (const auto& r : points)
      sim.AddReport(t, r.time, r.position.m_Latitude, r.position.m_Longitude) = r;
    return;
  }
  // Reports run from the first point's second in steps of the interval, so the final point is
  // reported only when the span is a multiple of the interval: points at 0 and 50 with an interval
  // of 20 give reports at 0, 20 and 40.
  for (std::int64_t time = points.front().time; time <= points.back().time; time += interval) {
    std::size_t i = 0;
    while (i + 1 < points.size() && points[i + 1].time <= time) ++i;
    RadarReport r = points[i];
    if (i + 1 < points.size()) {
      const RadarReport& b = points[i + 1];
      // For points at 0 s and 60 s with altitudes 0 and 3000, the report at 20 s has f = 20 / 60
      // and an altitude of 1000.
      const double f = static_cast<double>(time - r.time) / static_cast<double>(b.time - r.time);
      const double nm = GreatCircleDistance(r.position, b.position);
      // Identical positions are left as they are, because a bearing between them would have no
      // direction.
      r.position = nm > 0 ? GreatCircleDestination(
                                r.position, InitialBearingDegrees(r.position, b.position), nm * f)
                          : r.position;
      r.pressureAltitude +=
          static_cast<int>(std::lround((b.pressureAltitude - r.pressureAltitude) * f));
      r.flightLevel += static_cast<int>(std::lround((b.flightLevel - points[i].flightLevel) * f));
      r.groundSpeed += static_cast<int>(std::lround((b.groundSpeed - r.groundSpeed) * f));
      // An ident given on a point shows only in the report at that point's own second, not in the
      // reports moved toward the next point.
      if (time != points[i].time) r.ident = false;
    }
    r.time = time;
    sim.AddReport(t, time, r.position.m_Latitude, r.position.m_Longitude) = r;
  }
}

// The element's "type" is required and "name" is optional; positions come from "position" and then
// from each entry of "positions", in that order.
void ReadElement(const Node& n, Simulator& sim) {
  n.Only({"type", "name", "airport", "runways", "position", "positions", "departure", "arrival"});
  if (!n.Has("type")) n.Fail("missing", "type");
  SectorElementRecord& e = sim.AddSectorElement(ElementType(n.Child("type")), n.Text("name"));
  e.airport = n.Text("airport");
  if (n.Has("runways")) {
    const auto ends = n.Items("runways");
    if (ends.size() != 2) n.Fail("expected the two runway ends", "runways");
    e.runway[0] = ends[0].AsText();
    e.runway[1] = ends[1].AsText();
    // Without a name, a runway is named from its ends, so the ends "09" and "27" give "09 - 27".
    if (e.name.empty()) e.name = e.runway[0] + " - " + e.runway[1];
  }
  if (n.Has("position")) e.positions.push_back(n.Child("position").AsPosition());
  for (const Node& p : n.Items("positions")) e.positions.push_back(p.AsPosition());
  for (const char* key : {"departure", "arrival"}) {
    if (!n.Has(key)) continue;
    const auto flags = n.Items(key);
    // Each flag list must hold exactly two booleans, one for each runway end in the order of
    // "runways".
    if (flags.size() != 2 || !flags[0].json().is_boolean() || !flags[1].json().is_boolean())
      n.Fail("expected [end 0, end 1] as true or false", key);
    bool* target = std::string(key) == "departure" ? e.activeDeparture : e.activeArrival;
    target[0] = flags[0].json().get<bool>();
    target[1] = flags[1].json().get<bool>();
  }
}

void ReadDisplay(const Node& n, Simulator& sim) {
  n.Only({"type", "name", "settings", "size", "centre", "scale", "range", "radarArea", "chatArea"});
  // "type" is required; the other settings fall back to whatever AddDisplay filled in.
  DisplayRecord& d = sim.AddDisplay(n.RequiredText("type"));
  d.name = n.Text("name", d.name);
  if (n.Has("settings")) {
    const Node s = n.Child("settings");
    s.RequireObject();
    for (const auto& [key, value] : s.json().items()) {
      std::string k;
      // Setting names are converted like values, so a name that Windows-1252 cannot hold fails
      // with the name as its place.
      if (!Utf8ToCp1252(key, k))
        s.Fail("the name has a character that Windows-1252 cannot hold", key);
      d.settings[k] = s.Text(key);
    }
  }
  if (n.Has("size")) {
    const POINT size = n.Child("size").AsPoint();
    // Width and height must both lie from 16 to 8192 pixels.
    if (size.x < 16 || size.y < 16 || size.x > 8192 || size.y > 8192)
      n.Fail("expected a width and height from 16 to 8192", "size");
    d.width = size.x;
    d.height = size.y;
  }
  // The default radar area covers the whole size, and the default chat area is a strip of zero
  // height along the bottom edge; both are set after "size" so that they follow it.
  d.radarArea = RECT{0, 0, d.width, d.height};
  d.chatArea = RECT{0, d.height, d.width, d.height};
  if (n.Has("centre")) d.centre = n.Child("centre").AsPosition();
  d.scale = n.Number("scale", d.scale, 0.001, 1e7);
  // A range overrides any "scale" and is turned into pixels per unit of range: a width of 800 with
  // a range of 200 gives a scale of 4.
  if (n.Has("range")) d.scale = d.width / n.Number("range", 1, 0.001, 20000);
  if (n.Has("radarArea")) d.radarArea = n.Child("radarArea").AsRect();
  if (n.Has("chatArea")) d.chatArea = n.Child("chatArea").AsRect();
}

std::string Resolve(const fs::path& base, const std::string& path);

// An action whose key "redraw" is false leaves the redraw it asks for to
// the next action or the second's redraw.
std::function<void()> WithRedraw(Simulator* s, bool redraw, std::function<void()> action) {
  // With the hold on, redraws asked for during the action are kept back; turning the hold off
  // afterwards ends that hold for the next action or the second's redraw.
  if (redraw) return action;
  return [s, action = std::move(action)] {
    s->HoldRedraws(true);
    action();
    s->HoldRedraws(false);
  };
}

// Reads one action and schedules what it does; paths are relative to `base`.
std::int64_t ReadAction(const Node& n, Simulator& sim, const World& world, const fs::path& base) {
  // "t" and "do" are required for every action, and "display" defaults to 0; the action's second
  // is returned so that LoadScenario can lengthen the run to cover it.
  n.RequireObject();
  if (!n.Has("t")) n.Fail("missing", "t");
  const std::int64_t t = n.Int("t", 0, 0, INT32_MAX);
  const std::string kind = n.RequiredText("do");
  const int display = static_cast<int>(n.Int("display", 0, 0, 1000));
  auto optPoint = [&](const char* key) {
    return n.Has(key) ? std::optional<POINT>(n.Child(key).AsPoint()) : std::nullopt;
  };
  // The closures capture this pointer and copies of the values they need, so the simulator must
  // outlive every scheduled action.
  Simulator* s = &sim;

  if (kind == "click" || kind == "doubleClick" || kind == "hover") {
    n.Only({"t", "do", "display", "type", "id", "button", "point", "redraw"});
    if (!n.Has("type")) n.Fail("missing", "type");
    // The screen object type is any whole number; it is not checked against a list.
    const int type = static_cast<int>(n.Int("type", 0));
    const std::string id = n.RequiredText("id");
    // The button defaults to 1, the left one.
    const int button = n.Has("button") ? Button(n.Child("button")) : 1;
    const auto point = optPoint("point");
    const bool redraw = n.Flag("redraw", true);
    if (kind == "click")
      sim.Schedule(t, WithRedraw(s, redraw, [=] { s->Click(display, type, id, button, point); }));
    else if (kind == "doubleClick")
      sim.Schedule(t, WithRedraw(s, redraw, [=] { s->DoubleClick(display, type, id, button, point); }));
    else
      sim.Schedule(t, WithRedraw(s, redraw, [=] { s->Hover(display, type, id, point); }));
  } else if (kind == "drag") {
    n.Only({"t", "do", "display", "type", "id", "to", "steps"});
    if (!n.Has("type") || !n.Has("to")) n.Fail("a drag needs type, id and to");
    const int type = static_cast<int>(n.Int("type", 0));
    const std::string id = n.RequiredText("id");
    const POINT to = n.Child("to").AsPoint();
    const int steps = static_cast<int>(n.Int("steps", 1, 1, 1000));
    sim.Schedule(t, [=] { s->Drag(display, type, id, to, steps); });
  } else if (kind == "choose") {
    n.Only({"t", "do", "text", "index"});
    // An "index" takes precedence over "text"; "text" is required only when there is no index.
    if (n.Has("index")) {
      const int index = static_cast<int>(n.Int("index", 0, 0, 10000));
      sim.Schedule(t, [=] { s->ChooseIndex(index); });
    } else {
      const std::string text = n.RequiredText("text");
      sim.Schedule(t, [=] { s->Choose(text); });
    }
  } else if (kind == "edit") {
    n.Only({"t", "do", "text"});
    const std::string text = n.Text("text");
    sim.Schedule(t, [=] { s->EnterText(text); });
  } else if (kind == "closePopup") {
    n.Only({"t", "do"});
    sim.Schedule(t, [=] { s->ClosePopup(); });
  } else if (kind == "wheel") {
    n.Only({"t", "do", "display", "notches", "point"});
    const int notches = static_cast<int>(n.Int("notches", 1, -100, 100));
    // Without "point" the wheel turns at 0,0 on the display.
    const POINT point = optPoint("point").value_or(POINT{0, 0});
    sim.Schedule(t, [=] { s->Wheel(display, notches, point); });
  } else if (kind == "key") {
    n.Only({"t", "do", "display", "key", "shift", "control", "alt"});
    if (!n.Has("key")) n.Fail("missing", "key");
    const int key = VirtualKey(n.Child("key"));
    const bool shift = n.Flag("shift", false), control = n.Flag("control", false),
               alt = n.Flag("alt", false);
    sim.Schedule(t, [=] { s->KeyPress(display, key, shift, control, alt); });
  } else if (kind == "scratchPad") {
    n.Only({"t", "do", "callsign", "text", "by"});
    const std::string cs = n.RequiredText("callsign"), text = n.Text("text"),
                      by = n.Text("by", "OTHER");
    sim.Schedule(t, [=] { s->ScratchPadFromOther(cs, text, by); });
  } else if (kind == "groundState") {
    n.Only({"t", "do", "callsign", "state"});
    const std::string cs = n.RequiredText("callsign"), word = n.Text("state");
    sim.Schedule(t, [=] { s->SetHostGroundState(cs, word); });
  } else if (kind == "runway") {
    n.Only({"t", "do", "airport", "runway", "departure", "arrival"});
    const std::string airport = n.RequiredText("airport"), runway = n.RequiredText("runway");
    const bool dep = n.Flag("departure", false), arr = n.Flag("arrival", false);
    sim.Schedule(t, [=] { s->SetRunwayActivity(airport, runway, dep, arr); });
  } else if (kind == "metar") {
    n.Only({"t", "do", "station", "text"});
    const std::string station = n.RequiredText("station"), text = n.RequiredText("text");
    sim.Schedule(t, [=] { s->ReceiveMetar(station, text); });
  } else if (kind == "disconnect") {
    n.Only({"t", "do", "callsign"});
    const std::string cs = n.RequiredText("callsign");
    sim.Schedule(t, [=] { s->DisconnectFlightPlan(cs); });
  } else if (kind == "update") {
    // An update accepts the same plan fields as a flight plan entry, plus its own "t", "do" and
    // "callsign".
    std::vector<const char*> allowed = {"t", "do", "callsign"};
    allowed.insert(allowed.end(), kPlanFields.begin(), kPlanFields.end());
    n.Only(allowed);
    const std::string cs = n.RequiredText("callsign");
    // Check the fields now, so that the run cannot fail on them later.
    FlightPlanRecord scratch;
    ApplyPlanFields(n, scratch, world);
    // The JSON is copied into a shared pointer so that the closure still owns it after the parsed
    // document is gone; the place is kept for messages, while the file name at run time is an
    // empty string.
    auto json = std::make_shared<Json>(n.json());
    auto where = n.where();
    sim.Schedule(t, [=] {
      const std::string file;
      s->UpdateFlightPlan(cs, [&](FlightPlanRecord& p) {
        // The world is taken when the action runs, so the tracking id lookup sees the controllers
        // as they stand at that second.
        ApplyPlanFields(Node(*json, where, file), p, s->world());
      });
    });
  } else if (kind == "select") {
    n.Only({"t", "do", "callsign"});
    const std::string cs = n.RequiredText("callsign");
    sim.Schedule(t, [=] { s->Select(cs); });
  } else if (kind == "tagItems") {
    n.Only({"t", "do", "callsigns"});
    std::vector<std::string> callsigns;
    for (const Node& c : n.Items("callsigns")) callsigns.push_back(c.AsText());
    sim.Schedule(t, [=] { s->RecordTagItems(callsigns); });
  } else if (kind == "screenObjects") {
    n.Only({"t", "do", "display"});
    sim.Schedule(t, [=] { s->RecordScreenObjects(display); });
  } else if (kind == "tagFunction") {
    n.Only({"t", "do", "callsign", "function", "itemText"});
    const std::string cs = n.RequiredText("callsign");
    if (!n.Has("function")) n.Fail("missing", "function");
    const Node f = n.Child("function");
    const std::string function =
        f.json().is_number_integer() ? std::to_string(f.AsInt()) : f.AsText();
    const std::string item = n.Text("itemText");
    sim.Schedule(t, [=] { s->StartTagFunctionFromHost(cs, function, item); });
  } else if (kind == "view") {
    n.Only({"t", "do", "display", "centre", "scale"});
    std::optional<CPosition> centre;
    if (n.Has("centre")) centre = n.Child("centre").AsPosition();
    std::optional<double> scale;
    if (n.Has("scale")) scale = n.Number("scale", 1, 0.001, 1e7);
    sim.Schedule(t, [=] { s->SetView(display, centre, scale); });
  } else if (kind == "reload") {
    n.Only({"t", "do", "display", "what", "redraw"});
    const std::string what = n.RequiredText("what");
    // Only "settings" and "data" are accepted for a reload.
    if (what != "settings" && what != "data") n.Fail("expected \"settings\" or \"data\"", "what");
    const bool redraw = n.Flag("redraw", true);
    sim.Schedule(t, WithRedraw(s, redraw, [=] { s->Reload(display, what); }));
  } else if (kind == "dataFile") {
    n.Only({"t", "do", "name", "from"});
    const std::string name = n.RequiredText("name");
    const std::string from = n.RequiredText("from");
    // The path is resolved now, against the scenario's folder, so the action does not depend on
    // the working folder at run time; the path as written is passed along as well.
    const std::string source = Resolve(base, from);
    sim.Schedule(t, [=] { s->ReplaceDataFile(name, source, from); });
  } else if (kind == "closeDisplay") {
    n.Only({"t", "do", "display"});
    sim.Schedule(t, [=] { s->CloseDisplay(display); });
  } else if (kind == "refresh") {
    n.Only({"t", "do", "display"});
    sim.Schedule(t, [=] { s->Refresh(display); });
  } else {
    n.Fail("unknown action \"" + kind + "\"", "do");
  }
  return t;
}

// Scenario and sector files are small regular files; a pipe or a device named
// by a scenario would never end.
constexpr std::uintmax_t kFileSizeLimit = 64 * 1024 * 1024;

// A status error is ignored: a missing path passes both checks and then fails to open with "cannot
// be read".
std::string ReadFile(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A folder, pipe or device is refused before it is opened, and a regular file above the limit is
  // refused before it is read.
  if (fs::exists(status) && !fs::is_regular_file(status)) throw ScenarioError(path + ": not a regular file");
  if (fs::is_regular_file(status) && fs::file_size(path, error) > kFileSizeLimit) {
    throw ScenarioError(path + ": larger than 64 MB");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScenarioError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Relative paths are taken from `base`; with base /a/b, "../c/" normalises to /a/c/, and the
// trailing slash, which leaves no file name, is dropped to give /a/c.
std::string Resolve(const fs::path& base, const std::string& path) {
  const fs::path p(path);
  fs::path full = (p.is_absolute() ? p : base / p).lexically_normal();
  if (!full.has_filename() && full.has_parent_path()) full = full.parent_path();
  return full.string();
}

}  // namespace

// Returns false on malformed UTF-8 or on a character that Windows-1252 cannot hold; `out` is
// cleared first and may hold a partial result after a failure.
bool Utf8ToCp1252(const std::string& utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    int extra = 0;
    // The lead byte gives the sequence length; a stray continuation byte (10xxxxxx) and the bytes
    // 0xF8 and above are rejected.
    if (b < 0x80)
      cp = b, extra = 0;
    else if ((b & 0xE0) == 0xC0)
      cp = b & 0x1F, extra = 1;
    else if ((b & 0xF0) == 0xE0)
      cp = b & 0x0F, extra = 2;
    else if ((b & 0xF8) == 0xF0)
      cp = b & 0x07, extra = 3;
    else
      return false;
    // Rejects a sequence whose continuation bytes would run past the end of the text.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    i += 1 + extra;
    static constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    // "C0 80" decodes to 0 with one extra byte, which is below 0x80, so it is rejected; each
    // length has its own shortest code point.
    if (cp < kShortest[extra]) return false;  // an overlong form
    // These code points have the same value as their Windows-1252 byte: "é", sent as C3 A9,
    // decodes to 0xE9 and is written as the byte 0xE9.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    const auto* hit = std::find(std::begin(kCp1252High), std::end(kCp1252High), cp);
    if (hit == std::end(kCp1252High)) return false;
    // A code point found at index k of the table is written as the byte 0x80 + k; any other code
    // point fails.
    out += static_cast<char>(0x80 + (hit - std::begin(kCp1252High)));
  }
  return true;
}

// Reads a sector file line by line: text after ';' is dropped, a word starting with '[' opens a
// section, and only the airport, VOR, NDB, fix and runway sections add anything; lines in other
// sections or before the first one are skipped.
void LoadSectorFile(const std::string& path, Simulator& sim) {
  std::istringstream in(ReadFile(path));
  std::string line, section;
  int number = 0;
  auto fail = [&](const std::string& what) {
    throw ScenarioError(fmt::format("{}:{}: {}", path, number, what));
  };
  auto coordinate = [&](const std::string& lat, const std::string& lon) {
    CPosition p;
    // LoadFromStrings takes the longitude first, so the arguments are swapped from the file's
    // latitude-then-longitude order.
    if (!p.LoadFromStrings(lon.c_str(), lat.c_str())) fail("not a coordinate: " + lat + " " + lon);
    return p;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const auto semicolon = line.find(';'); semicolon != std::string::npos)
      line.resize(semicolon);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (w[0].front() == '[') {
      section = w[0];
      continue;
    }
    // A line here holds a name, a frequency, a latitude and a longitude; the frequency is read
    // past and not used.
    if (section == "[AIRPORT]" || section == "[VOR]" || section == "[NDB]") {
      if (w.size() < 4) fail("expected a name, a frequency and a coordinate");
      const int type = section == "[AIRPORT]" ? EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT
                       : section == "[VOR]"   ? EuroScopePlugIn::SECTOR_ELEMENT_VOR
                                              : EuroScopePlugIn::SECTOR_ELEMENT_NDB;
      sim.AddSectorElement(type, w[0]).positions.push_back(coordinate(w[2], w[3]));
    } else if (section == "[FIXES]") {
      if (w.size() < 3) fail("expected a name and a coordinate");
      sim.AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_FIX, w[0])
          .positions.push_back(coordinate(w[1], w[2]));
    } else if (section == "[RUNWAY]") {
      // A runway line holds two ends, two headings and two coordinates; the headings are read
      // past, and all remaining words make up the airport, joined by single spaces.
      if (w.size() < 8) fail("expected two ends, two headings and two coordinates");
      std::string airport;
      for (std::size_t i = 8; i < w.size(); ++i) airport += (i > 8 ? " " : "") + w[i];
      sim.AddRunway(airport, w[0], w[1], coordinate(w[4], w[5]), coordinate(w[6], w[7]));
    }
  }
}

ScenarioInfo LoadScenario(const std::string& path, Simulator& sim) {
  const std::string text = ReadFile(path);
  Json json;
  try {
    // The last argument lets the JSON contain comments.
    json = Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    // The line and column of the byte where reading stopped.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n')
        ++line, column = 1;
      else
        ++column;
    }
    std::string what = e.what();
    // Only the text after the first "error: " in the library's message is kept, which drops its
    // exception prefix.
    if (const auto colon = what.find("error: "); colon != std::string::npos)
      what = what.substr(colon + 7);
    throw ScenarioError(fmt::format("{}:{}:{}: not valid JSON: {}", path, line, column, what));
  }
  // Relative paths in the scenario are resolved against the scenario file's own folder.
  const fs::path base = fs::absolute(path).parent_path();
  const Node root(json, "", path);
  root.Only({"name",
             "dataFolder",
             "start",
             "duration",
             "seed",
             "refreshInterval",
             "recordScreenObjects",
             "transitionAltitude",
             "connectionType",
             "fonts",
             "windowTitle",
             "myself",
             "controllers",
             "flightPlans",
             "targets",
             "sectorFile",
             "sectorElements",
             "activeRunways",
             "metars",
             "displays",
             "frames",
             "actions"});

  ScenarioInfo info;
  // Without a "name", the file's stem is used, so "demo.json" gives "demo".
  info.name = root.Text("name", fs::path(path).stem().string());
  SimOptions& options = sim.options();
  World& world = sim.world();
  options.name = info.name;
  if (root.Has("dataFolder")) options.dataFolder = Resolve(base, root.Text("dataFolder"));
  if (root.Has("start")) {
    const auto epoch = ParseUtc(root.Text("start"));
    if (!epoch) root.Fail("expected a UTC time like \"2024-06-01T12:00:00Z\"", "start");
    world.startEpoch = *epoch;
  }
  // The seed may be any unsigned 32-bit value.
  options.seed = static_cast<std::uint32_t>(root.Int("seed", options.seed, 0, UINT32_MAX));
  options.refreshInterval =
      static_cast<int>(root.Int("refreshInterval", options.refreshInterval, 0, 3600));
  options.recordScreenObjects = root.Flag("recordScreenObjects", options.recordScreenObjects);
  world.transitionAltitude =
      static_cast<int>(root.Int("transitionAltitude", world.transitionAltitude, 0, 99999));
  world.connectionType = static_cast<int>(root.Int("connectionType", world.connectionType, 0, 99));
  options.windowTitle = root.Text("windowTitle", options.windowTitle);
  if (root.Has("fonts")) {
    options.fonts.clear();
    for (const Node& f : root.Items("fonts")) options.fonts.push_back(f.AsText());
  }
  // Myself and the controllers are read before any plan, because ApplyPlanFields looks up tracking
  // ids among them.
  if (root.Has("myself")) ReadController(root.Child("myself"), world.myself);
  for (const Node& c : root.Items("controllers")) {
    ControllerRecord& rec = world.controllers.emplace_back();
    ReadController(c, rec);
  }

  // `last` follows the latest second that anything is scheduled for and becomes the duration when
  // none is given.
  std::int64_t last = 0;
  // Remembers where this scenario's plans begin, so the correlation pass below can pair each plan
  // entry with its record by position.
  const std::size_t firstPlan = world.flightPlans.size();
  for (const Node& p : root.Items("flightPlans")) {
    std::vector<const char*> allowed = {"callsign", "correlated", "disconnectAt"};
    allowed.insert(allowed.end(), kPlanFields.begin(), kPlanFields.end());
    p.Only(allowed);
    FlightPlanRecord& rec = sim.AddFlightPlan(p.RequiredText("callsign"));
    ApplyPlanFields(p, rec, world);
    if (p.Has("disconnectAt")) {
      const std::int64_t at = p.Int("disconnectAt", 0, 0, INT32_MAX);
      const std::string cs = rec.callsign;
      Simulator* s = &sim;
      sim.Schedule(at, [=] { s->DisconnectFlightPlan(cs); });
      last = std::max(last, at);
    }
  }
  // Targets are read after the plans so that a target can take its squawk from its plan.
  for (const Node& t : root.Items("targets")) ReadTarget(t, sim, last);
  // Plans named after a target are correlated with it, unless they say otherwise.
  {
    // This pass counts on the plan loop above having appended one record for each entry, in order,
    // starting at firstPlan.
    std::size_t i = firstPlan;
    for (const Node& p : root.Items("flightPlans")) {
      if (!p.Flag("correlated", true)) world.Uncorrelate(world.flightPlans[i]);
      ++i;
    }
  }

  if (root.Has("sectorFile")) {
    const std::string sct = Resolve(base, root.Text("sectorFile"));
    std::error_code ec;
    // A missing sector file fails here with the scenario's place, rather than later in the sector
    // reader.
    if (!fs::is_regular_file(sct, ec))
      root.Fail("cannot read the sector file " + sct, "sectorFile");
    LoadSectorFile(sct, sim);
  }
  // Elements are added after the sector file, so a scenario can add to what the file gives.
  for (const Node& e : root.Items("sectorElements")) ReadElement(e, sim);
  for (const Node& r : root.Items("activeRunways")) {
    r.Only({"airport", "runway", "departure", "arrival"});
    // Runway activity is set only after the sector file and elements are in, because a runway must
    // already exist to be made active.
    if (!world.SetRunwayActive(r.RequiredText("airport"), r.RequiredText("runway"),
                               r.Flag("departure", false), r.Flag("arrival", false)))
      r.Fail("the sector file has no such runway");
  }
  for (const Node& m : root.Items("metars")) {
    m.Only({"t", "station", "text"});
    const std::int64_t t = m.Int("t", 0, 0, INT32_MAX);
    const std::string station = m.RequiredText("station"), report = m.RequiredText("text");
    Simulator* s = &sim;
    sim.Schedule(t, [=] { s->ReceiveMetar(station, report); });
    last = std::max(last, t);
  }
  for (const Node& d : root.Items("displays")) ReadDisplay(d, sim);
  for (const Node& a : root.Items("actions")) last = std::max(last, ReadAction(a, sim, world, base));

  // -1 marks a duration that was not given; a given duration must lie from 0 to 7 days.
  info.duration = root.Int("duration", -1, 0, 7 * 86400);
  if (root.Has("frames")) {
    const Node f = root.Child("frames");
    std::vector<std::int64_t> frames;
    // Frames are either a list of seconds or an object giving "every", "from" and "until".
    if (f.json().is_array()) {
      for (const Node& at : root.Items("frames")) frames.push_back(at.AsInt(0, INT32_MAX));
    } else {
      f.Only({"every", "from", "until"});
      const std::int64_t every = f.Int("every", 1, 1, 86400);
      const std::int64_t from = f.Int("from", 0, 0, INT32_MAX);
      const std::int64_t until =
          f.Int("until", info.duration >= 0 ? info.duration : last, 0, INT32_MAX);
      for (std::int64_t t = from; t <= until; t += every) frames.push_back(t);
      // The count is checked only after the list is built: "every" 1 over seven days yields 604801
      // frames before this check fails.
      if (frames.size() > 10000) f.Fail("more than 10000 frames");
    }
    for (const auto t : frames) {
      sim.ScheduleFrame(t);
      last = std::max(last, t);
    }
  }
  // Without a duration, the run lasts until the latest scheduled action, report, METAR,
  // disconnection or frame.
  if (info.duration < 0) info.duration = last;
  return info;
}

}  // namespace hostsim

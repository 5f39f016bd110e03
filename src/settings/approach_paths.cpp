// The AppPath pass of a global load: AppPath lines append approach paths to
// ApproachPaths, and the AppPath_APM lines give the last of them its
// approach-monitoring definition. Also the default paths of an airport.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "settings/approach_path.h"
#include "settings/display_data.h"
#include "settings/runway_records.h"
#include "settings/setting_forms.h"
#include "settings/setting_positions.h"
#include "settings/settings_loader.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "shared/coordinates.h"
#include "shared/geodesy.h"
#include "shared/text.h"

using EuroScopePlugIn::CPosition;

namespace {

// One line of the pass: its key, its value and the value's ':' fields.
struct AppPathLine {
  std::string_view key;
  std::string_view value;
  // The object is reused for every line of the pass, and its fields come from SplitString of the
  // current value.
  std::vector<std::string> fields;

  // Lists the line as an invalid item, with the problem text after it.
  void Report(std::string_view problem = {}) const {
    std::string item;
    item.reserve(key.size() + value.size() + problem.size() + 3);
    // Example: key AppPath_APM, value L:0.5:12 and a problem text give "AppPath_APM (L:0.5:12)
    // (Problem: ...)". The problem texts carry their own leading space.
    item.append(key).append(" (").append(value).append(")").append(problem);
    AddSettingsInvalidItem(std::move(item));
  }
};

CPosition Destination(const CPosition& start, double bearing, double distance) {
  return GeoDestination(start, bearing, distance, false);
}

// ---- AppPath ----

// Fills `path` from the fields of an AppPath line; false at the first field
// that is refused.
bool ReadAppPath(const std::vector<std::string>& f, ApproachPath& path) {
  // Field order is airport, runway, latitude, longitude, course, side, threshold altitude and
  // vertical angle, then optionally the left and right widths. The airport must be exactly four
  // characters.
  if (f.size() < 8 || f[0].size() != 4) return false;
  path.airport = f[0];
  path.runway = f[1];
  // Airport and runway are stored before this check, so a line refused later still has them
  // written into `path`. ApplyAppPath then discards that path.
  const CPosition endpoint = ParseLatLon(f[2], f[3]);
  if (!IsSettingPositionValid(endpoint)) return false;
  path.position = endpoint;
  const std::optional<double> course = ReadSettingReal(f[4]);
  if (!course || !InSettingRange(*course, 0.0, 360.0)) return false;
  path.course = *course;
  if (f[5] != "L" && f[5] != "R") return false;
  path.leftSide = f[5] == "L";
  const std::optional<int> altitude = ReadSettingInteger(f[6]);
  if (!altitude || *altitude < -999 || *altitude > 99999) return false;
  path.thresholdAltitude = *altitude;
  const std::optional<double> angle = ReadSettingReal(f[7]);
  // The sign of the angle is dropped, so -3 is taken as 3, and any magnitude outside 0.1 to 89.9
  // is refused.
  if (!angle || !InSettingRange(std::fabs(*angle), 0.1, 89.9)) return false;
  path.verticalAngle = std::fabs(*angle);
  // With 8 or 9 fields the widths keep their 1 NM defaults, and a ninth field on its own is
  // ignored.
  if (f.size() < 10) return true;
  const std::optional<double> left = ReadSettingReal(f[8]);
  const std::optional<double> right = ReadSettingReal(f[9]);
  // Both widths must read and lie in 0.1 to 99.9; one bad width refuses the whole line.
  if (!left || !right || !InSettingRange(*left, 0.1, 99.9) || !InSettingRange(*right, 0.1, 99.9)) return false;
  path.widthLeft = *left;
  path.widthRight = *right;
  return true;
}

void ApplyAppPath(const AppPathLine& line) {
  ApproachPath path;
  if (!ReadAppPath(line.fields, path)) {
    line.Report();
    // While this flag is set, the monitoring lines that follow report no approach paths instead of
    // changing the previous, accepted path.
    gSettings.AppPathLineRefused = true;
    return;
  }
  // Numbered by position at append time, so the first path of an empty list gets 0.
  path.index = static_cast<int>(gSettings.ApproachPaths.size());
  gSettings.ApproachPaths.push_back(std::move(path));
  // An accepted line clears the flag, so the monitoring lines after it act on this new path.
  gSettings.AppPathLineRefused = false;
}

// ---- Approach monitoring ----

constexpr std::string_view NoPathsProblem = " (Problem: No approach paths defined before this line)";
constexpr std::string_view MissingElementsProblem = " (Problem: Line is missing some of the required elements)";
constexpr std::string_view InvalidValuesProblem = " (Problem: Invalid value(s))";

// Checks and stores one monitoring line on the path; returns the problem
// text of a refused line, or an empty text when the line was taken.
using ApmHandler = std::string_view (*)(const AppPathLine&, ApproachPath&);

// The quadrilateral between rangeMin and rangeMax, widthRight to the right
// and widthLeft to the left of the course.
std::vector<CPosition> DefaultApmArea(const ApproachPath& path) {
  // Near and far lie rangeMin and rangeMax NM from the reference point along the reciprocal of the
  // course, the side the approach comes from.
  const CPosition near = Destination(path.position, path.course + 180.0, path.rangeMin);
  const CPosition far = Destination(path.position, path.course + 180.0, path.rangeMax);
  // Corners run near-right, far-right, far-left, near-left, with right at course + 90. Example:
  // course 270, rangeMin 1, rangeMax 10 and widths 1 put near 1 NM east and far 10 NM east, with
  // the corners 1 NM north and south of each.
  return {Destination(near, path.course + 90.0, path.widthRight), Destination(far, path.course + 90.0, path.widthRight),
          Destination(far, path.course - 90.0, path.widthLeft), Destination(near, path.course - 90.0, path.widthLeft)};
}

std::string_view ApplyApm(const AppPathLine& line, ApproachPath& path) {
  const std::vector<std::string>& f = line.fields;
  // Fields are the alert letters, Rmin and Rmax. The letters may be only A, B and L in any order
  // and number; a field with no letters passes and turns all three alerts off.
  if (f[0].find_first_not_of("ABL") != std::string::npos) {
    return " (Problem: Invalid alert characters found. Only L, A and B are allowed.)";
  }
  const std::optional<double> rangeMin = ReadSettingReal(f[1]);
  if (!rangeMin) return " (Problem: Invalid Rmin value)";
  if (!InSettingRange(*rangeMin, 0.1, 99.9)) return " (Problem: Rmin value must be in range 0.1-99.9)";
  const std::optional<double> rangeMax = ReadSettingReal(f[2]);
  if (!rangeMax) return " (Problem: Invalid Rmax value)";
  if (!InSettingRange(*rangeMax, 0.1, 99.9)) return " (Problem: Rmax value must be in range 0.1-99.9)";
  // Every check comes before any store, so a refused AppPath_APM line leaves the path unchanged,
  // rangeMin included.
  if (!(*rangeMin < *rangeMax)) return " (Problem: Rmin must be less than Rmax)";
  path.alertAbove = f[0].find('A') != std::string::npos;
  path.alertBelow = f[0].find('B') != std::string::npos;
  path.alertLateral = f[0].find('L') != std::string::npos;
  path.rangeMin = *rangeMin;
  path.rangeMax = *rangeMax;
  // The default vertical band is the path's angle plus or minus one degree, kept within 0.1 to
  // 89.9. With verticalAngle 3 that is 2 to 4 degrees, stored in radians.
  path.angleLow = std::max(0.1, path.verticalAngle - 1.0) * DegToRad;
  path.angleHigh = std::min(89.9, path.verticalAngle + 1.0) * DegToRad;
  // The area uses the path's current widths, and clearing apmAreaIsOwn lets a later Coords or Area
  // line replace it.
  path.apmArea = DefaultApmArea(path);
  path.apmAreaIsOwn = false;
  return {};
}

// Corners given as latitude and longitude pairs. An unrecognised pair is
// reported and left out; the others replace the area even when the line
// reports a problem, and raise rangeMax to the farthest of them.
std::string_view ApplyApmCoords(const AppPathLine& line, ApproachPath& path) {
  const std::vector<std::string>& f = line.fields;
  // At least three coordinate pairs are needed, in an even number of fields; for example seven
  // fields are refused before the area is touched.
  if (f.size() < 6) return " (Problem: Line must contain at least 3 coordinates)";
  if (f.size() % 2 != 0) return MissingElementsProblem;
  // From here the old area is gone even if every pair below is refused. The flag also blocks later
  // Coords and Area lines on this path.
  path.apmArea.clear();
  path.apmAreaIsOwn = true;
  double farthest = 0.0;
  for (std::size_t i = 0; i + 1 < f.size(); i += 2) {
    const CPosition corner = ParseLatLon(f[i], f[i + 1]);
    if (!IsSettingPositionValid(corner)) {
      line.Report(" (Problem: Line contains invalid coordinates)");
      continue;
    }
    path.apmArea.push_back(corner);
    const double distance = GeoDistance(path.position, corner, false);
    farthest = std::max(farthest, distance);
    // rangeMax only grows: a corner 15 NM from the reference point raises a rangeMax of 12 to 15,
    // while nearer corners leave it as it is.
    path.rangeMax = std::max(path.rangeMax, distance);
  }
  // This is checked only after the area was stored. `farthest` stays 0 when no pair was valid, so
  // that case also reports this problem, because rangeMin is at least 0.1 here.
  if (!(path.rangeMin < farthest)) {
    return " (Problem: APM area Rmin specified in AppPath_APM line greater than this area's maximum distance from "
           "approach endpoint)";
  }
  return {};
}

// A funnel about the course: half width XTE_init at the endpoint, widening
// by XTE_slope degrees and cut at XTE_limit.
std::string_view ApplyApmArea(const AppPathLine& line, ApproachPath& path) {
  const std::vector<std::string>& f = line.fields;
  const std::optional<double> init = ReadSettingReal(f[0]);
  const std::optional<double> slope = ReadSettingReal(f[1]);
  // XTE_limit is optional; without a third field it is 999.9. Because init is at most 99.9 and t
  // at most 1, a width reaching that limit within 99.9 NM is impossible.
  const std::optional<double> limitField = f.size() >= 3 ? ReadSettingReal(f[2]) : std::optional<double>(999.9);
  if (!init || !slope || !limitField) return InvalidValuesProblem;
  const double limit = *limitField;
  if (!InSettingRange(*init, 0.0, 99.9)) return " (Problem: XTE_init must be in range 0-99.9)";
  if (!InSettingRange(*slope, 0.0, 45.0)) return " (Problem: XTE_slope must be in range 0.0-45.0)";
  // A zero slope on its own gives a corridor of constant half width XTE_init.
  if (*init == 0.0 && *slope == 0.0) return " (Problem: XTE_init and XTE_slope cannot both be zero)";
  if (!InSettingRange(limit, 0.1, 999.9)) return "(Problem: XTE_limit must be in range 0.1-999.9)";
  if (*init > limit) return " (Problem: XTE_limit must not be less than XTE_init)";

  // t is the widening per NM of distance; a slope of 5 degrees gives about 0.0875 NM per NM.
  const double t = std::tan(*slope * DegToRad);
  const double back = path.course + 180.0;
  const double right = path.course + 90.0;
  const double left = path.course - 90.0;
  const CPosition near = Destination(path.position, back, path.rangeMin);
  const CPosition far = Destination(path.position, back, path.rangeMax);
  // Half widths at the two ends of the band. Example: init 0.5, slope 5, rangeMin 2 and rangeMax
  // 20 give about 0.675 and 2.25 NM.
  const double nearWidth = *init + t * path.rangeMin;
  double farWidth = *init + t * path.rangeMax;
  bool kinked = false;
  CPosition kink;
  // t is non-zero here, since with slope 0 the width stays at init, which may not exceed the
  // limit. Example: limit 1.5 with init 0.5 and slope 5 puts the kink at (1.5 - 0.5) / 0.0875,
  // about 11.4 NM back.
  if (farWidth > limit) {
    const double kinkDistance = (limit - *init) / t;
    kink = Destination(path.position, back, kinkDistance);
    // The kink adds corners only when it lies strictly between rangeMin and rangeMax; otherwise
    // only the far width is cut to the limit.
    kinked = path.rangeMin < kinkDistance && kinkDistance < path.rangeMax;
    farWidth = limit;
  }
  std::vector<CPosition> area;
  // Corners run up the right side near to far, then back down the left side, giving four or six
  // corners in ring order.
  area.push_back(Destination(near, right, nearWidth));
  if (kinked) area.push_back(Destination(kink, right, limit));
  area.push_back(Destination(far, right, farWidth));
  area.push_back(Destination(far, left, farWidth));
  if (kinked) area.push_back(Destination(kink, left, limit));
  area.push_back(Destination(near, left, nearWidth));
  path.apmArea = std::move(area);
  path.apmAreaIsOwn = true;
  return {};
}

// The fields are VTE_init in feet, then AngleLow and AngleHigh in degrees. The angles must bracket
// the path's own angle: 2.5 and 3.5 pass about 3.0, but 3.2 as AngleLow does not.
std::string_view ApplyApmVert(const AppPathLine& line, ApproachPath& path) {
  const std::vector<std::string>& f = line.fields;
  const std::optional<int> tolerance = ReadSettingInteger(f[0]);
  const std::optional<double> low = ReadSettingReal(f[1]);
  const std::optional<double> high = ReadSettingReal(f[2]);
  if (!tolerance || !low || !high) return InvalidValuesProblem;
  if (*tolerance < 0 || *tolerance > 9999) return " (Problem: VTE_init must be in range 0-9999)";
  if (!InSettingRange(*low, 0.0, 90.0) || !InSettingRange(*high, 0.0, 90.0)) {
    return " (Problem: Angle values must be in range 0.0-90.0)";
  }
  if (*low > path.verticalAngle) return " (Problem: AngleLow must not be greater than AppPath VertAngle)";
  if (*high < path.verticalAngle) return " (Problem: AngleHigh must not be less than AppPath VertAngle)";
  // Stored only after every check, replacing the one-degree band that AppPath_APM set.
  path.verticalTolerance = *tolerance;
  path.angleLow = *low * DegToRad;
  path.angleHigh = *high * DegToRad;
  return {};
}

std::string_view ApplyApmVertLim(const AppPathLine& line, ApproachPath& path) {
  const std::optional<int> below = ReadSettingInteger(line.fields[0]);
  const std::optional<int> ceiling = ReadSettingInteger(line.fields[1]);
  if (!below || !ceiling) return InvalidValuesProblem;
  const auto inRange = [](int v) { return v >= -2000 && v <= 99999; };
  if (!inRange(*below) || !inRange(*ceiling)) return " (Problem: Values must be in range -2000-99999)";
  // The first value limits the below-path check and the second the whole monitoring; the two are
  // not checked against each other.
  path.belowCheckCeiling = *below;
  path.monitorCeiling = *ceiling;
  return {};
}

// The first field is a place holder and is not read.
std::string_view ApplyApmTke(const AppPathLine& line, ApproachPath& path) {
  // The fieldsNeeded of 3 for this key ensures that fields 1 and 2 exist.
  const std::optional<int> limit = ReadSettingInteger(line.fields[1]);
  const std::optional<int> extra = ReadSettingInteger(line.fields[2]);
  if (!limit || !extra) return InvalidValuesProblem;
  const auto inRange = [](int v) { return v >= 0 && v <= 180; };
  if (!inRange(*limit) || !inRange(*extra)) return " (Problem: Values must be in range 0-180)";
  // Example: 20 and 10 pass with a sum of 30, while 170 and 20 fail although each is in range.
  if (*limit + *extra > 180) return " (Problem: Sum of values must not exceed 180)";
  path.trackLimit = *limit;
  path.trackLimitExtra = *extra;
  return {};
}

struct ApmKey {
  std::string_view key;
  std::size_t fieldsNeeded;  // checked before the handler (0: the handler checks)
  // For the two keys that give an own area: the problem when the path has one.
  std::string_view ownAreaProblem;
  ApmHandler apply;
};

// Looked up by exact key name. The fieldsNeeded counts cover every field index that the handlers
// read without checking, and the Coords handler checks its own minimum of six.
constexpr ApmKey ApmKeys[] = {
    {"AppPath_APM", 3, {}, ApplyApm},
    {"AppPath_APM_Coords", 0, " (Problem: AppPath_APM_Coords may not be used together with AppPath_APM_Area)",
     ApplyApmCoords},
    {"AppPath_APM_Area", 2, " (Problem: AppPath_APM_Area may not be used together with AppPath_APM_Coords)",
     ApplyApmArea},
    {"AppPath_APM_Vert", 3, {}, ApplyApmVert},
    {"AppPath_APM_Vert_Lim", 2, {}, ApplyApmVertLim},
    {"AppPath_APM_TKE", 3, {}, ApplyApmTke},
};

// The checks every monitoring line passes before its own, then its own; the
// line acts on the path of the last accepted AppPath line.
void ApplyMonitoringLine(const ApmKey& row, const AppPathLine& line) {
  // The checks run in order: a path must exist and the last AppPath line must have been accepted,
  // then AppPath_APM must have set rangeMin, then the own-area conflict, then the field count.
  if (gSettings.ApproachPaths.empty() || gSettings.AppPathLineRefused) return line.Report(NoPathsProblem);
  ApproachPath& path = gSettings.ApproachPaths.back();
  // rangeMin stays 0 until an AppPath_APM line is accepted, because ApplyApm refuses values below
  // 0.1.
  if (row.apply != ApplyApm && path.rangeMin == 0.0) {
    return line.Report(" (Problem: APM definition must start with an AppPath_APM setting line)");
  }
  // Once a Coords or Area line has set an own area, both keys are refused on this path until an
  // AppPath_APM line clears apmAreaIsOwn.
  if (!row.ownAreaProblem.empty() && path.apmAreaIsOwn) return line.Report(row.ownAreaProblem);
  if (line.fields.size() < row.fieldsNeeded) return line.Report(MissingElementsProblem);
  const std::string_view problem = row.apply(line, path);
  // A handler may store part of a line before returning a problem, as ApplyApmCoords does; the
  // problem only adds an invalid item.
  if (!problem.empty()) line.Report(problem);
}

}  // namespace

void SettingsLoader::ReadApproachPaths(const std::vector<std::string_view>& lines) {
  // A refused AppPath line of an earlier pass matters only while its list lasts.
  if (gSettings.ApproachPaths.empty()) gSettings.AppPathLineRefused = false;
  SettingEntry entry;
  AppPathLine line;
  for (const std::string_view text : lines) {
    // Only a line whose first word starts with "AppPath" is cut into a key and
    // a value.
    const std::size_t first = text.find_first_not_of(" \t");
    // The prefix test on the raw text skips other lines before cutting, and the cut key is tested
    // again because it decides the dispatch.
    if (first == std::string_view::npos || !text.substr(first).starts_with("AppPath")) continue;
    if (!CutSettingLine(text, entry) || !entry.Key.starts_with("AppPath")) continue;
    const ApmKey* row = nullptr;
    if (entry.Key != "AppPath") {
      const auto found =
          std::find_if(std::begin(ApmKeys), std::end(ApmKeys), [&](const ApmKey& k) { return k.key == entry.Key; });
      // Unknown keys that start with AppPath are skipped without an invalid item.
      if (found == std::end(ApmKeys)) continue;
      row = found;
    }
    line.key = entry.Key;
    line.value = entry.Value;
    SplitString(entry.Value, line.fields, ":", true);
    // A found row means a monitoring key; no row means a plain AppPath line, which appends a new
    // path.
    if (row) {
      ApplyMonitoringLine(*row, line);
    } else {
      ApplyAppPath(line);
    }
  }
}

std::vector<ApproachPath> MakeDefaultApproachPaths(const std::string& airport,
                                                   const std::vector<AirportRunway>& runways, int elevation) {
  const auto add = [&](std::vector<ApproachPath>& paths, const std::string& designator, const CPosition& threshold,
                       double heading) {
    ApproachPath path;
    path.airport = airport;
    path.runway = designator;
    path.position = threshold;
    path.course = heading;
    // The number the designator starts with (0 when none).
    path.leftSide = ReadSettingInteger(designator).value_or(0) >= 19;
    path.thresholdAltitude =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{elevation} + 50, std::numeric_limits<int>::max()));
    path.verticalAngle = 3.0;
    paths.push_back(std::move(path));
  };
  std::vector<ApproachPath> paths;
  // Two paths per runway, end 1 then end 2, left unnumbered; AddDefaultApproachPaths numbers them
  // when it appends them.
  paths.reserve(runways.size() * 2);
  for (const AirportRunway& runway : runways) {
    add(paths, runway.designator1, runway.threshold1, runway.heading1);
    add(paths, runway.designator2, runway.threshold2, runway.heading2);
  }
  return paths;
}

void AddDefaultApproachPaths(const std::vector<ApproachPath>& defaults) {
  if (defaults.empty()) return;
  std::vector<ApproachPath>& paths = gSettings.ApproachPaths;
  const std::string& airport = defaults.front().airport;
  // The first default's airport stands for all of them. Any path of that airport already in the
  // list, from settings or an earlier call, keeps every default out.
  if (std::any_of(paths.begin(), paths.end(), [&](const ApproachPath& p) { return p.airport == airport; })) return;
  for (const ApproachPath& path : defaults) {
    paths.push_back(path);
    // Continues the list's numbering: with 3 paths present, the defaults get 3, 4 and onwards.
    paths.back().index = static_cast<int>(paths.size()) - 1;
  }
}

void TakeApproachPathWindows(DisplayData& display) {
  // The defaults are put back first, so the copy holds them even after a reload emptied
  // ApproachPaths.
  AddDefaultApproachPaths(display.DefaultApproachPaths);
  display.ApproachPathWindows = gSettings.ApproachPaths;
}

/*
 * Builds a display's runway records from the host's sector file and answers questions about them:
 * which record holds a designator, which runway a flight uses, where centrelines cross, and
 * whether a position lies in a runway's area or buffer. ReadAirportRunways starts each end,
 * threshold and approach point at the sector file's positions; the runway keys then overwrite
 * single fields. FindRunwayIntersections and the area tests both take end1 to end2 as the
 * centreline.
 */
#include "settings/runway_records.h"

#include "settings/settings_state.h"
#include "shared/geodesy.h"

using EuroScopePlugIn::CPosition;

// The half widths are copied from the globals when the record is made, so later changes to those
// globals do not reach existing records.
AirportRunway::AirportRunway()
    : areaHalfWidth(gSettings.System_RwyArea),
      areaHalfWidthLvp(gSettings.System_RwyArea_LVP),
      bufferHalfWidth(gSettings.System_RwyBufferArea),
      bufferHalfWidthLvp(gSettings.System_RwyBufferArea_LVP) {}

// Linear scan where the first match wins; within one runway, designator1 is tested before
// designator2.
RunwayEndRef FindRunwayEnd(std::vector<AirportRunway>& runways, std::string_view designator) {
  for (AirportRunway& runway : runways) {
    if (runway.designator1 == designator) return {&runway, 1};
    if (runway.designator2 == designator) return {&runway, 2};
  }
  return {};
}

std::string RunwayInUse(std::string_view filed, const std::vector<std::string>& activeEnds) {
  // With filed "" and activeEnds {"27R"} this returns "27R"; with two active ends it returns "".
  if (filed.empty() && activeEnds.size() == 1) return activeEnds.front();
  return std::string(filed);
}

std::vector<AirportRunway> ReadAirportRunways(EuroScopePlugIn::CPlugIn& host, std::string_view airportIcao) {
  using EuroScopePlugIn::CSectorElement;
  using EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY;
  std::vector<AirportRunway> runways;
  host.SelectActiveSectorfile();
  for (CSectorElement element = host.SectorFileElementSelectFirst(SECTOR_ELEMENT_RUNWAY); element.IsValid();
       element = host.SectorFileElementSelectNext(element, SECTOR_ELEMENT_RUNWAY)) {
    const char* airport = element.GetAirportName();
    // This is a substring test, so an empty airportIcao lets every element with a non-null airport
    // name through.
    if (!airport || std::string_view(airport).find(airportIcao) == std::string_view::npos) continue;
    AirportRunway runway;
    const char* name1 = element.GetRunwayName(0);
    const char* name2 = element.GetRunwayName(1);
    runway.designator1 = name1 ? name1 : "";
    runway.designator2 = name2 ? name2 : "";
    element.GetPosition(&runway.threshold1, 0);
    element.GetPosition(&runway.threshold2, 1);
    // Ends and approach points start at the thresholds so that Airport_Runway_End and
    // Airport_Runway_Approach can later move each one on its own.
    runway.end1 = runway.approachPoint1 = runway.threshold1;
    runway.end2 = runway.approachPoint2 = runway.threshold2;
    runway.heading1 = InitialBearing(runway.threshold1, runway.threshold2, true);
    runway.heading2 = InitialBearing(runway.threshold2, runway.threshold1, true);
    runway.approachCourse1 = runway.heading1;
    runway.approachCourse2 = runway.heading2;
    runways.push_back(std::move(runway));
  }
  return runways;
}

namespace {

// 0 inside [0, 1], else the end beyond which the parameter lies.
int ExtensionOf(double along) {
  if (along >= 0.0 && along <= 1.0) return 0;
  return along < 0.0 ? 1 : 2;
}

bool WithinExtension(double along, double extension) { return along >= -extension && along <= 1.0 + extension; }

}  // namespace

std::vector<RunwayIntersection> FindRunwayIntersections(const std::vector<AirportRunway>& runways, double extensionNm) {
  std::vector<RunwayIntersection> crossings;
  for (std::size_t i = 0; i < runways.size(); ++i) {
    const AirportRunway& a = runways[i];
    const double aLat = a.end2.m_Latitude - a.end1.m_Latitude;
    const double aLon = a.end2.m_Longitude - a.end1.m_Longitude;
    for (std::size_t j = i + 1; j < runways.size(); ++j) {
      const AirportRunway& b = runways[j];
      const double bLat = b.end2.m_Latitude - b.end1.m_Latitude;
      const double bLon = b.end2.m_Longitude - b.end1.m_Longitude;
      // d is the cross product of the two directions; zero means the runways are parallel or one
      // has zero length, which also keeps the divisions below from dividing by zero.
      const double d = aLat * bLon - aLon * bLat;
      if (d == 0.0) continue;
      const double wLat = b.end1.m_Latitude - a.end1.m_Latitude;
      const double wLon = b.end1.m_Longitude - a.end1.m_Longitude;
      // t and u run along a and b, 0 at end1 and 1 at end2: a from (0,0) to (0,2) and b from
      // (-1,1) to (1,1) give d=-4, so t=0.5 and u=0.5, a crossing at (0,1).
      const double t = (wLat * bLon - wLon * bLat) / d;
      const double u = (wLat * aLon - wLon * aLat) / d;
      // This expresses the extension as a fraction of the runway's length, so 1 NM on a 2 NM
      // runway admits t from -0.5 to 1.5.
      const double eT = extensionNm / a.end1.DistanceTo(a.end2);
      const double eU = extensionNm / b.end1.DistanceTo(b.end2);
      if (!WithinExtension(t, eT) || !WithinExtension(u, eU)) continue;
      RunwayIntersection crossing;
      crossing.position.m_Latitude = a.end1.m_Latitude + t * aLat;
      crossing.position.m_Longitude = a.end1.m_Longitude + t * aLon;
      crossing.runwayA = static_cast<int>(i);
      crossing.runwayB = static_cast<int>(j);
      crossing.extensionA = ExtensionOf(t);
      crossing.extensionB = ExtensionOf(u);
      crossings.push_back(std::move(crossing));
    }
  }
  return crossings;
}

namespace {

bool WithinStrip(const AirportRunway& runway, const std::vector<CPosition>& polygon, double halfWidthMetres,
                 const CPosition& position) {
  // A non-empty polygon replaces the half width; otherwise metres become NM at 1852 each, so 45 m
  // allows about 0.0243 NM.
  if (!polygon.empty()) return PointInPolygon(position, polygon);
  return DistanceToSegment(runway.end1, runway.end2, position) < halfWidthMetres / 1852.0;
}

}  // namespace

bool AirportRunway::AreaContains(const CPosition& position, bool lvp) const {
  return lvp ? WithinStrip(*this, areaPolygonLvp, areaHalfWidthLvp, position)
             : WithinStrip(*this, areaPolygon, areaHalfWidth, position);
}

bool AirportRunway::BufferContains(const CPosition& position, bool lvp) const {
  return lvp ? WithinStrip(*this, bufferPolygonLvp, bufferHalfWidthLvp, position)
             : WithinStrip(*this, bufferPolygon, bufferHalfWidth, position);
}

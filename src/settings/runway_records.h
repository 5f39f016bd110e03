// The runways of a display's airport and the crossings of their centrelines.
// The display's airport set-up makes them from the host's sector file; the
// runway keys of the airport's section then change single fields of them.
// Direction 1 is the runway's first designator, direction 2 its second.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "host/api/EuroScopePlugIn.h"

struct AirportRunway {
  // Takes the half widths from the current System_RwyArea,
  // System_RwyArea_LVP, System_RwyBufferArea and System_RwyBufferArea_LVP.
  AirportRunway();

  // Whether a position lies in the runway area or the buffer area: inside
  // the polygon when it has one, else within the half width of the
  // centreline end1 to end2; the low-visibility variants when `lvp` is set.
  bool AreaContains(const EuroScopePlugIn::CPosition& position, bool lvp) const;
  bool BufferContains(const EuroScopePlugIn::CPosition& position, bool lvp) const;

  std::string designator1;
  std::string designator2;
  // Landing thresholds (Airport_Runway_Thr).
  EuroScopePlugIn::CPosition threshold1;
  EuroScopePlugIn::CPosition threshold2;
  // Runway ends on the side of each direction (Airport_Runway_End); end1 to
  // end2 is the centreline of the area tests and of the crossings.
  EuroScopePlugIn::CPosition end1;
  EuroScopePlugIn::CPosition end2;
  // Points the distance of an approaching aircraft is measured to.
  EuroScopePlugIn::CPosition approachPoint1;
  EuroScopePlugIn::CPosition approachPoint2;
  // Feet; -999999 when not given.
  int thresholdElevation1 = -999999;
  int thresholdElevation2 = -999999;
  // Final approach courses, degrees true.
  double approachCourse1 = 0.0;
  double approachCourse2 = 0.0;
  // NM added to an aircraft's distance to the approach point (distance to go).
  double approachValue1 = 0.0;
  double approachValue2 = 0.0;
  // Bearings between the sector file's thresholds, degrees true; kept when
  // settings move thresholds or ends.
  double heading1 = 0.0;
  double heading2 = 0.0;
  // Final and long final per direction: length and largest cross-track
  // offsets left and right of the approach course (seen flying it), NM.
  double finalLength1 = 4.0;
  double finalLength2 = 4.0;
  double finalXteLeft1 = 0.3;
  double finalXteRight1 = 0.3;
  double finalXteLeft2 = 0.3;
  double finalXteRight2 = 0.3;
  double longFinalLength1 = 30.0;
  double longFinalLength2 = 30.0;
  double longFinalXteLeft1 = 0.6;
  double longFinalXteRight1 = 0.6;
  double longFinalXteLeft2 = 0.6;
  double longFinalXteRight2 = 0.6;
  // Half widths around the centreline, metres; a polygon that is not empty
  // replaces the half width of its variant.
  double areaHalfWidth = 45.0;
  double areaHalfWidthLvp = 45.0;
  double bufferHalfWidth = 90.0;
  double bufferHalfWidthLvp = 90.0;
  std::vector<EuroScopePlugIn::CPosition> areaPolygon;
  std::vector<EuroScopePlugIn::CPosition> areaPolygonLvp;
  std::vector<EuroScopePlugIn::CPosition> bufferPolygon;
  std::vector<EuroScopePlugIn::CPosition> bufferPolygonLvp;
  // Working lists of the alert pass, refilled on every run.
  std::vector<std::string> occupants;
  std::unordered_set<std::string> arrivalsAlert;
  std::unordered_set<std::string> arrivalsAlertDir1;
  std::unordered_set<std::string> arrivalsAlertDir2;
  std::unordered_set<std::string> arrivalsInfo;
  std::unordered_set<std::string> arrivalsInfoDir1;
  std::unordered_set<std::string> arrivalsInfoDir2;
  // Some aircraft limit or exclusion is set (readers test the limits only
  // then), and some of them per direction.
  bool restricted = false;
  bool restrictedByDirection = false;
  bool closedArr1 = false;
  bool closedDep1 = false;
  bool closedArr2 = false;
  bool closedDep2 = false;
  // Largest maximum take-off mass (kg), wingspan (m) and wake category
  // admitted: whole runway, arrivals and departures per direction.
  double maxWeight = 999999.9;
  double maxWeightArr1 = 999999.9;
  double maxWeightArr2 = 999999.9;
  double maxWeightDep1 = 999999.9;
  double maxWeightDep2 = 999999.9;
  double maxWingspan = 999.9;
  double maxWingspanArr1 = 999.9;
  double maxWingspanArr2 = 999.9;
  double maxWingspanDep1 = 999.9;
  double maxWingspanDep2 = 999.9;
  char maxWtc = 'J';
  char maxWtcArr1 = 'J';
  char maxWtcArr2 = 'J';
  char maxWtcDep1 = 'J';
  char maxWtcDep2 = 'J';
  // Aircraft types and engine-type letters (of "PTJE") not admitted.
  std::vector<std::string> notTypes;
  std::vector<std::string> notTypesArr1;
  std::vector<std::string> notTypesArr2;
  std::vector<std::string> notTypesDep1;
  std::vector<std::string> notTypesDep2;
  std::string notEngineTypes;
  std::string notEngineTypesArr1;
  std::string notEngineTypesArr2;
  std::string notEngineTypesDep1;
  std::string notEngineTypesDep2;
};

// Where two runway centrelines (or their extensions) cross.
struct RunwayIntersection {
  EuroScopePlugIn::CPosition position;
  // Indexes into the display's runway list; runwayB > runwayA.
  int runwayA = 0;
  int runwayB = 0;
  // 0 on the runway between end1 and end2, 1 on the extension beyond end1,
  // 2 beyond end2.
  int extensionA = 0;
  int extensionB = 0;
  // Working sets of the alert pass, refilled on every run.
  std::unordered_set<std::string> closingOnA;
  std::unordered_set<std::string> closingOnB;
  std::unordered_set<std::string> arrivalsAlertA;
  std::unordered_set<std::string> arrivalsAlertB;
  std::unordered_set<std::string> arrivalsInfoA;
  std::unordered_set<std::string> arrivalsInfoB;
};

// A runway and one of its directions (1 or 2).
struct RunwayEndRef {
  AirportRunway* runway = nullptr;
  int end = 1;
};

// The runway a flight uses: the filed one, or, when none is filed, the one
// runway end of `activeEnds` (the airport's ends active for that direction
// of traffic); empty when none or several are active.
std::string RunwayInUse(std::string_view filed, const std::vector<std::string>& activeEnds);

// The first runway, in list order, with a designator equal to `designator`
// (exactly: case and blanks count; designator1 is tried first); end 1 when
// it is that runway's designator1. Null runway when none matches.
RunwayEndRef FindRunwayEnd(std::vector<AirportRunway>& runways, std::string_view designator);

// The airport set-up's runway records: one per runway element of the host's
// active sector file whose airport name contains `airportIcao`, in the
// host's order, with thresholds, ends and approach points at the element's
// two positions and headings (and approach courses) the initial
// great-circle bearings between them.
std::vector<AirportRunway> ReadAirportRunways(EuroScopePlugIn::CPlugIn& host, std::string_view airportIcao);

// The crossings of every pair of runway centrelines (end1 to end2), in a
// plane of latitude and longitude; a crossing on an extended centreline
// counts up to `extensionNm` (System_RMCA_X_extension) beyond the end.
// Parallel runways never cross.
std::vector<RunwayIntersection> FindRunwayIntersections(const std::vector<AirportRunway>& runways, double extensionNm);

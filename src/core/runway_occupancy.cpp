// First pass of the alert evaluation against the runways: approach capture
// of airborne targets with their approach rows and arrival sets, and
// runway occupancy of ground targets with the crossing sets and departed
// rows.
#include <algorithm>
#include <cmath>

#include "core/alert_evaluation.h"
#include "core/approach_rows.h"
#include "core/row_texts.h"
#include "shared/geodesy.h"
#include "shared/kinematics.h"
#include "shared/state.h"

using EuroScopePlugIn::CPosition;

namespace {

// One runway direction's capture area.
struct CaptureArea {
  // Refers to the runway record's point, so an area is used only while that record lives.
  const CPosition& approachPoint;
  double course;  // degrees
  double length;  // NM
  double xteLeft;
  double xteRight;
  double trackTolerance;  // degrees
};

// Final capture area of one direction, with a 10 degree track tolerance; direction 1 takes the
// first end's values, any other value the second.
CaptureArea FinalOf(const AirportRunway& r, int direction) {
  return direction == 1
             ? CaptureArea{r.approachPoint1, r.approachCourse1, r.finalLength1, r.finalXteLeft1, r.finalXteRight1, 10}
             : CaptureArea{r.approachPoint2, r.approachCourse2, r.finalLength2, r.finalXteLeft2, r.finalXteRight2, 10};
}

// The long-final area, with 20 degrees of track tolerance. It is tried only for the plan's arrival
// runway, and only when no final captures.
CaptureArea LongFinalOf(const AirportRunway& r, int direction) {
  return direction == 1 ? CaptureArea{r.approachPoint1, r.approachCourse1, r.longFinalLength1, r.longFinalXteLeft1,
                                      r.longFinalXteRight1, 20}
                        : CaptureArea{r.approachPoint2, r.approachCourse2, r.longFinalLength2, r.longFinalXteLeft2,
                                      r.longFinalXteRight2, 20};
}

// Captured: ahead of the approach point (less than 90 degrees off the
// course), nearer than the length, the track within the tolerance of the
// course and the cross-track offset within the limits. `dist` gets the
// distance to the approach point.
bool Captures(const CaptureArea& area, const CPosition& position, double trackDegrees, double& dist) {
  // A great circle is never shorter than its difference of latitude (60 NM
  // a degree, a little less than the earth's): a cheap test first.
  if (std::abs(position.m_Latitude - area.approachPoint.m_Latitude) * 60.0 >= area.length) return false;
  const double bearing = InitialBearing(position, area.approachPoint, true);
  const double offCourse = AngleDifference(false, bearing, area.course);
  dist = position.DistanceTo(area.approachPoint);
  const double trackOff = AngleDifference(true, trackDegrees, area.course);
  // offCourse stays signed, and its sign picks the limit: negative offsets are held against
  // xteLeft, positive ones against xteRight.
  const double crossTrack = std::sin(offCourse * DegToRad) * dist;
  return std::abs(offCourse) < 90 && dist < area.length && trackOff < area.trackTolerance &&
         crossTrack > -area.xteLeft && crossTrack < area.xteRight;
}

// Records a captured arrival in the runway-wide set, in its direction's set (read by the monitor's
// both-ends test) and in the A or B set of each reachable crossing. Alert and information go to
// separate sets.
void AddArrival(AlertRun& run, int runway, int direction, bool alert, const std::string& cs) {
  AirportRunway& r = run.view.Runways[static_cast<std::size_t>(runway)];
  (alert ? r.arrivalsAlert : r.arrivalsInfo).insert(cs);
  if (direction == 1) {
    (alert ? r.arrivalsAlertDir1 : r.arrivalsInfoDir1).insert(cs);
  } else {
    (alert ? r.arrivalsAlertDir2 : r.arrivalsInfoDir2).insert(cs);
  }
  // A crossing beyond the end the landing aircraft rolls towards is never
  // reached by it.
  const int farSide = direction == 1 ? 2 : 1;
  for (RunwayIntersection& x : run.view.Intersections) {
    if (x.runwayA == runway && x.extensionA != farSide) {
      (alert ? x.arrivalsAlertA : x.arrivalsInfoA).insert(cs);
    } else if (x.runwayB == runway && x.extensionB != farSide) {
      (alert ? x.arrivalsAlertB : x.arrivalsInfoB).insert(cs);
    }
  }
}

// The list of runway end 2i + direction - 1, or null when the display made
// none for it (a runway whose designators repeat, a tower display).
template <class Row>
std::vector<Row>* RunwayEndRows(std::vector<std::vector<Row>>& lists, int runway, int direction) {
  // Two lists per runway, direction 1 first: runway 1, direction 2 gives index 3.
  const std::size_t index = 2 * static_cast<std::size_t>(runway) + static_cast<std::size_t>(direction - 1);
  return index < lists.size() ? &lists[index] : nullptr;
}

void RecordCapture(AlertRun& run, const AlertTarget& t, int runway, int direction, const Capture& capture,
                   const TimeToGo& time) {
  if (auto* rows = RunwayEndRows(gShared.InboundLists, runway, direction)) {
    ApproachRow row = BuildApproachRow(t.RowForm(), t.plan, t.target);
    row.distanceToGo = capture.distanceToGo;
    row.timeToGo = time.text;
    row.targetCallsign = t.callsign;
    rows->push_back(std::move(row));
  }
  // The approach row is added in any case. The arrival sets need run.rim above zero and a height
  // under 1500.
  if (run.rim <= 0 || t.height >= 1500) return;
  const double x = capture.distanceToGo;
  const long long seconds = capture.timeToGo;
  // Either distance or time raises a level, and alert is tested before information. With
  // alertDistance 2, infoDistance 4, alertTime 60 and infoTime 120, 3 NM and 100 seconds fail both
  // alert tests and pass the information distance.
  if (run.alertDistance > x || seconds < run.alertTime) {
    AddArrival(run, runway, direction, true, t.callsign);
  } else if (run.infoDistance > x || seconds < run.infoTime) {
    AddArrival(run, runway, direction, false, t.callsign);
  }
}

// Only targets departing the run's airport get a row, once per end. A callsign already listed
// keeps its row and its first time, and new rows go to the front.
void AddDepartedRow(const AlertRun& run, const AlertTarget& t, int runway, int direction) {
  auto* rows = RunwayEndRows(gShared.OutboundLists, runway, direction);
  if (rows == nullptr || !t.DepartsFrom(run.airport())) return;
  if (std::any_of(rows->begin(), rows->end(), [&](const DepartedRow& r) { return r.targetCallsign == t.callsign; })) {
    return;
  }
  DepartedRow row = BuildDepartedRow(t.RowForm(), t.plan);
  row.departureTime = gShared.CurrentTime;
  row.targetCallsign = t.callsign;
  rows->insert(rows->begin(), std::move(row));
}

// Puts the target on the A or B side of each crossing of this runway that it closes on faster than
// run.closure. A callsign already on one side is not added to the other.
void AddClosingOnCrossings(AlertRun& run, const AlertTarget& t, int runway) {
  for (RunwayIntersection& x : run.view.Intersections) {
    if (x.runwayA != runway && x.runwayB != runway) continue;
    const bool closing = RangeRateToPoint(t.motion, x.position) < -run.closure;
    if (x.runwayA == runway && !x.closingOnB.contains(t.callsign) && closing) {
      x.closingOnA.insert(t.callsign);
    } else if (x.runwayB == runway && !x.closingOnA.contains(t.callsign) && closing) {
      x.closingOnB.insert(t.callsign);
    }
  }
}

}  // namespace

// A box around both ends and the lvp or normal area and buffer polygons, widened so that a cheap
// test can skip a runway before the polygon tests.
RunwayBounds BoundsOf(const AirportRunway& r, bool lvp) {
  RunwayBounds b{r.end1.m_Latitude, r.end1.m_Latitude, r.end1.m_Longitude, r.end1.m_Longitude};
  auto take = [&b](const CPosition& p) {
    b.minLat = std::min(b.minLat, p.m_Latitude);
    b.maxLat = std::max(b.maxLat, p.m_Latitude);
    b.minLon = std::min(b.minLon, p.m_Longitude);
    b.maxLon = std::max(b.maxLon, p.m_Longitude);
  };
  take(r.end2);
  for (const CPosition& p : lvp ? r.areaPolygonLvp : r.areaPolygon) take(p);
  for (const CPosition& p : lvp ? r.bufferPolygonLvp : r.bufferPolygon) take(p);
  // The half widths around the centreline, twice over for the plane the
  // segment distance is measured in.
  const double halfWidth = std::max(lvp ? r.areaHalfWidthLvp : r.areaHalfWidth,
                                    lvp ? r.bufferHalfWidthLvp : r.bufferHalfWidth);
  // Metres to degrees of latitude, at 1852 m a nautical mile and 60 NM a degree: a 60 m half width
  // gives 120 m, about 0.00108 degrees.
  const double marginLat = 2.0 * halfWidth / 1852.0 / 60.0;
  // The latitude farthest from the equator has the smallest cosine, so its longitude margin covers
  // the whole box: at 60 degrees, 0.00108 becomes 0.00216. Near a pole the margin is 360, so
  // longitude excludes nothing.
  const double cosLat = std::cos(std::max(std::abs(b.minLat), std::abs(b.maxLat)) * DegToRad);
  const double marginLon = cosLat > 0.01 ? marginLat / cosLat : 360.0;
  b.minLat -= marginLat;
  b.maxLat += marginLat;
  b.minLon -= marginLon;
  b.maxLon += marginLon;
  return b;
}

// Finals are tried runway by runway, direction 1 before 2, and the first capture wins. dist then
// holds that capture's distance, since both loops stop at their first match.
Capture EvaluateAirborne(AlertRun& run, const AlertTarget& t) {
  Capture capture;
  const double track = t.track;
  const std::vector<AirportRunway>& runways = run.view.Runways;
  int runway = -1;
  int direction = 0;
  double dist = 0.0;
  for (std::size_t i = 0; i < runways.size() && runway < 0; ++i) {
    for (int d : {1, 2}) {
      if (Captures(FinalOf(runways[i], d), t.position, track, dist)) {
        runway = static_cast<int>(i);
        direction = d;
        break;
      }
    }
  }
  if (runway < 0 && t.planValid) {
    const std::string arrivalRunway =
        RunwayInUse(HostText(t.plan.GetFlightPlanData().GetArrivalRwy()), run.view.ArrivalRunwayNames);
    for (std::size_t i = 0; i < runways.size() && runway < 0 && !arrivalRunway.empty(); ++i) {
      // Only the end whose designator equals the plan's runway in use is tried. An empty runway
      // skips the loop.
      const int d = runways[i].designator1 == arrivalRunway ? 1 : runways[i].designator2 == arrivalRunway ? 2 : 0;
      if (d != 0 && Captures(LongFinalOf(runways[i], d), t.position, track, dist)) {
        runway = static_cast<int>(i);
        direction = d;
      }
    }
  }
  if (runway < 0) return capture;

  const AirportRunway& r = runways[static_cast<std::size_t>(runway)];
  capture.captured = true;
  // The approach value is added and the sum floored at zero: dist 5 with -1 gives 4, with -6 gives
  // 0.
  capture.distanceToGo = std::max(0.0, dist + (direction == 1 ? r.approachValue1 : r.approachValue2));
  const TimeToGo time = ApproachTimeToGo(capture.distanceToGo, t.groundSpeed);
  capture.timeToGo = time.seconds;
  RecordCapture(run, t, runway, direction, capture, time);
  return capture;
}

GroundFlags EvaluateGround(AlertRun& run, const AlertTarget& t) {
  GroundFlags flags;
  const double gs = t.groundSpeed;
  const double heading = t.report.GetReportedHeadingTrueNorth();
  for (std::size_t i = 0; i < run.view.Runways.size(); ++i) {
    if (i < run.runwayBounds.size() && !run.runwayBounds[i].Contains(t.position)) continue;
    AirportRunway& r = run.view.Runways[i];
    const int runway = static_cast<int>(i);
    // An aircraft in the area is an occupant whatever its heading. Within 20 degrees of heading1
    // or of its reverse (above 160), it also closes on crossings, and above 40 it gets a departed
    // row for direction 1 or 2 by that angle.
    if (r.AreaContains(t.position, run.lvp)) {
      flags.onRunway = true;
      flags.stationary = gs == 0.0;
      r.occupants.push_back(t.callsign);
      const double off = AngleDifference(true, heading, r.heading1);
      if (off < 20 || off > 160) {
        flags.aligned = true;
        AddClosingOnCrossings(run, t, runway);
        if (gs > 40) AddDepartedRow(run, t, runway, off < 20 ? 1 : 2);
      }
    } else if (r.BufferContains(t.position, run.lvp)) {
      flags.stationary = gs == 0.0;
      const double side = AngleDifference(false, r.heading1, InitialBearing(r.end1, t.position, true));
      const double motion = AngleDifference(false, r.heading1, t.track);
      // In the buffer, a target is an occupant when it is slower than bufferSpeed, or when side
      // and motion have opposite signs (heading back towards the centreline), or when its speed
      // across the runway is under bufferSpeed. For example, 30 degrees off at 20 gives 10, an
      // occupant if bufferSpeed is 15.
      if (gs < run.bufferSpeed || side * motion < 0 || std::abs(std::sin(motion * DegToRad)) * gs < run.bufferSpeed) {
        r.occupants.push_back(t.callsign);
      }
    }
  }
  return flags;
}

// Motion of radar targets derived from the host's chain of position reports:
// ground speed, track, vertical speed and range rates. Each call reads the
// host's history afresh and keeps nothing.
#pragma once

#include "host/api/EuroScopePlugIn.h"

// Ground speed in knots: the reported speed when System_UseReportedGS is set
// and it is plausible, else the mean of up to System_GS_Samples - 1 speeds
// between consecutive reports. 0 for a target without a usable position.
double CalcGS(const EuroScopePlugIn::CRadarTarget& target);

// Track over the last two reports, in (-pi, pi] radians or (-180, 180]
// degrees; the reported true heading when the target has not moved.
double CalcTrack(const EuroScopePlugIn::CRadarTarget& target, bool inDegrees);

// Vertical speed in feet per minute (climbing positive), the mean over up to
// three recent reports.
double CalcVerticalSpeed(const EuroScopePlugIn::CRadarTarget& target);

// Where a target is and how it moves (knots north and east, from CalcGS and
// CalcTrack): taken once for a target that many range rates need.
struct TargetMotion {
  EuroScopePlugIn::CPosition position;
  double north = 0.0;
  double east = 0.0;
};
TargetMotion MotionOf(const EuroScopePlugIn::CRadarTarget& target);
// The motion at a ground speed (knots) and track (radians) known already.
TargetMotion MotionFrom(const EuroScopePlugIn::CPosition& position, double groundSpeed, double trackRadians);
// The range rates below, from motions taken before.
double RangeRate(const TargetMotion& a, const TargetMotion& b);
double RangeRateToPoint(const TargetMotion& a, const EuroScopePlugIn::CPosition& position);

// How fast the distance between two targets grows, knots (positive when they
// separate).
double CalcRangeRate(const EuroScopePlugIn::CRadarTarget& target1, const EuroScopePlugIn::CRadarTarget& target2);

// How fast the distance between a target and a fixed position grows, knots
// (positive when the target moves away).
double CalcRangeRateToPoint(const EuroScopePlugIn::CRadarTarget& target, const EuroScopePlugIn::CPosition& position);

// Geometry on a spherical earth: angle wrapping, bearings, distances,
// destinations, course intersections, point-in-polygon and the ISA pressure
// ratio. Angles are degrees unless a flag asks for radians; distances are
// nautical miles. All but GetMagneticVariation are pure.
#pragma once

#include <span>

#include "host/api/EuroScopePlugIn.h"

// Earth radius of every distance here, nautical miles (6 371 008.7714 m).
inline constexpr double EarthRadiusNM = 3440.0695309935204;
// Degrees to radians.
inline constexpr double DegToRad = 0.017453292519943295;

// Moves the angle by whole turns: up while below lo, then down while above hi.
// A value that is not finite comes back unchanged.
double WrapAngle(double angle, double lo, double hi);

// b - a wrapped into [-180, 180); its absolute value when `absolute` is set.
double AngleDifference(bool absolute, double a, double b);

// Initial great-circle bearing from -> to, in [0, 2*pi) radians, or degrees
// when `inDegrees` is set.
double InitialBearing(const EuroScopePlugIn::CPosition& from, const EuroScopePlugIn::CPosition& to, bool inDegrees);

// Great-circle distance, or rhumb-line distance when `rhumb` is set. With a
// position at a pole only the latitudes count (60 NM a degree).
double GeoDistance(const EuroScopePlugIn::CPosition& a, const EuroScopePlugIn::CPosition& b, bool rhumb);

// The position reached from `start` along a true bearing (degrees) after a
// distance (NM), by great circle or rhumb line. The start itself when it is at
// a pole, or when a rhumb line would pass a pole.
EuroScopePlugIn::CPosition GeoDestination(const EuroScopePlugIn::CPosition& start, double bearing, double distance,
                                          bool rhumb);

// Intersection of two great-circle courses given by a start and a bearing each
// (degrees). p1 when the courses lie on one great circle, when the
// intersection is ambiguous, or when either position is at a pole.
EuroScopePlugIn::CPosition CourseIntersection(const EuroScopePlugIn::CPosition& p1, double bearing1,
                                              const EuroScopePlugIn::CPosition& p2, double bearing2);

// First point ahead on the great-circle course from `start` (bearing in
// degrees) at `radius` NM from `centre`; `start` when there is none.
EuroScopePlugIn::CPosition CourseCircleCrossing(const EuroScopePlugIn::CPosition& centre, double radius,
                                                const EuroScopePlugIn::CPosition& start, double bearing);

// Distance (NM, the host's measure) from p to the segment a-b.
double DistanceToSegment(const EuroScopePlugIn::CPosition& a, const EuroScopePlugIn::CPosition& b,
                         const EuroScopePlugIn::CPosition& p);

// Even-odd test in plain degrees; the polygon closes by itself.
bool PointInPolygon(const EuroScopePlugIn::CPosition& position, std::span<const EuroScopePlugIn::CPosition> vertices);

// The magnetic variation that the display refresh last set, degrees.
double GetMagneticVariation();

// ISA pressure at a pressure altitude (feet) divided by sea-level pressure.
double PressureRatio(double altitudeFt);

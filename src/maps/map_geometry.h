// The coordinate constructions of the maps file, in one place for the two
// that compute them: the reader, for points given by coordinates, and the
// refresh's geometry resolution, for points named by identifier or built on
// the point before them. Angles are degrees from north, distances and radii
// nautical miles, spacings degrees of turn; every path is a great circle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "maps/map_records.h"

using MapPoints = std::vector<EuroScopePlugIn::CPosition>;

EuroScopePlugIn::CPosition MapPosition(double latitude, double longitude);

// `value` written with 0 to 12 decimals, as "{:.<decimals>f}" writes it.
std::string MapFixedText(double value, int decimals);
// How every coordinate of a stored command is written: "{:.12f}".
std::string MapCoordinateText(double degrees);
// Adds the finished point "COORD", latitude, longitude.
void AddMapPointCommand(MapCommandList& commands, const EuroScopePlugIn::CPosition& position);
// Adds the line "LINE", latitude 1, longitude 1, latitude 2, longitude 2.
void AddMapLineCommand(MapCommandList& commands, const EuroScopePlugIn::CPosition& start,
                       const EuroScopePlugIn::CPosition& end);

// An angle field that ends in "M" is magnetic.
bool IsMagneticAngle(std::string_view field);
// The angle of a field read leniently (a field that does not start with a
// number reads 0), as a true angle: a magnetic one gets the variation added
// and is wrapped into 0..360.
double TrueMapAngle(std::string_view field, double magneticVariation);

// Turn radius of a speed in knots: a rate-one turn (3 degrees a second)
// below 170 kt, 25 degrees of bank from 170 kt.
double TurnRadiusForSpeed(double knots);
// Its inverse for the holdings, switching at a radius of 0.9 NM.
double SpeedForTurnRadius(double radius);

EuroScopePlugIn::CPosition PointOnCircle(const EuroScopePlugIn::CPosition& centre, double angle, double radius);

// The spacings below must be above 0 (the reader allows 0.1 to 120); with
// any other value the turns get no intermediate points.

// An arc from `start` to `end` (angles seen from the centre), turning with
// increasing or decreasing angles: a point every `spacing` degrees, then the
// point at `end`.
MapPoints ArcPoints(const EuroScopePlugIn::CPosition& centre, double radius, double spacing, double start,
                    bool increasing, double end);
// A whole circle from angle 0, closed by the point at 0 again.
MapPoints CirclePoints(const EuroScopePlugIn::CPosition& centre, double radius, double spacing);
// A racetrack at `fix`: the turn from the fix, the outbound leg, the second
// turn and the inbound leg back to the fix.
MapPoints HoldingPoints(const EuroScopePlugIn::CPosition& fix, double inboundCourse, bool rightTurns, double leg,
                        double radius, double spacing);
// From `start` on `course`, a turn until the track points at `fix` within
// one spacing (or a full turn is made), then the fix.
MapPoints DirectToFixPoints(const EuroScopePlugIn::CPosition& start, double course, bool rightTurn, double radius,
                            double spacing, const EuroScopePlugIn::CPosition& fix);
// From `start` on `track`, a turn by `change` degrees (right when positive):
// the start, a point every spacing degrees, and the point after the whole
// change.
MapPoints TurnPoints(const EuroScopePlugIn::CPosition& start, double radius, double spacing, double track,
                     double change);

#include <cmath>

#include "shared/geodesy.h"
#include "stands/stands_data.h"

bool Stand::ContainsTarget(const EuroScopePlugIn::CRadarTarget& target) const {
  EuroScopePlugIn::CRadarTargetPositionData report = target.GetPosition();
  return ContainsPosition(report.GetPosition(), report.GetReportedHeadingTrueNorth());
}

bool Stand::ContainsPosition(const EuroScopePlugIn::CPosition& position, int reportedHeading) const {
  // The heading test is the cheap one and comes first; the difference is
  // taken the short way round.
  if (heading >= 0) {
    double d = heading - reportedHeading + 180;
    d -= 360 * std::floor(d / 360);
    if (std::abs(d - 180) > headingTolerance) return false;
  }
  if (radius > 0) return !geometry.empty() && radius >= position.DistanceTo(geometry.front());
  return PointInPolygon(position, geometry);
}

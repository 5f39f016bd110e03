// Our own declarations of the host radar client's plug-in interface.
// Declarations only: the host (here, the host simulator) defines them.
#pragma once

namespace EuroScopePlugIn {

// A position on the earth: latitude and longitude in degrees, north and east
// positive. A latitude of 91 marks a missing position.
class CPosition {
 public:
  double m_Latitude = 0.0;
  double m_Longitude = 0.0;

  CPosition() = default;

  // Great-circle distance to another position, in nautical miles.
  double DistanceTo(const CPosition& other) const;
  // Initial true bearing to another position, in degrees 0..360.
  double DirectionTo(const CPosition& other) const;
};

}  // namespace EuroScopePlugIn

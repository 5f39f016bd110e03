// What one radar-target position update does to the stand road and the
// per-callsign stores: acknowledged area alerts of moving aircraft, parked
// stands left behind, the automatic stand assignment of arrivals, emergency
// squawks near the airport, then the raw-video outline and the area alerts.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"

struct DisplayData;

// The values of one position update, worked out once for every duty.
struct PositionUpdate {
  EuroScopePlugIn::CRadarTarget target;
  // The radar target's callsign: the key of every store written here.
  std::string callsign;
  // The plan of the radar callsign; in pro mode, the target's correlated plan
  // while the target is not identified.
  EuroScopePlugIn::CFlightPlan flightPlan;
  bool identified = true;
  bool received = false;
  // Empty while the flight-plan data is not received.
  std::string origin;
  std::string destination;
  double groundSpeed = 0.0;        // knots
  double distanceToAirport = 0.0;  // NM to the current display's reference point
  double heightAboveAirport = 0.0; // feet
  // How the aircraft is named in alert lists.
  std::string labelText;
  // The current display; null when there is none.
  const DisplayData* display = nullptr;
};

// Works out the values of an update of `target` (the host's calls go
// through `plugin`).
PositionUpdate DescribePositionUpdate(EuroScopePlugIn::CPlugIn& plugin, const EuroScopePlugIn::CRadarTarget& target,
                                      const DisplayData* currentDisplay);

// Every duty of a position update, in order; the duties after the automatic
// assignment run only while a display is current.
void ProcessRadarTargetPosition(EuroScopePlugIn::CPlugIn& plugin, const EuroScopePlugIn::CRadarTarget& target,
                                const DisplayData* currentDisplay);

// Once per flight, when it is tracked by this controller, more than 5 NM from
// its first route point and within the automatic-assignment distance of its
// last one: selects a stand at its destination and broadcasts it, unless it
// already holds one there.
void AutoAssignStand(EuroScopePlugIn::CPlugIn& plugin, const PositionUpdate& update);

// Keeps gStands.EmergencySquawks for the update's target (needs a display).
void RecordEmergencySquawk(const PositionUpdate& update);

// Shifts the target's raw-video history and, for a low aircraft near the
// airport, adds a new jittered outline of its shape (raw_video_outline.cpp).
void UpdateRawVideoOutline(const PositionUpdate& update);

// The area and runway alerts of the target (area_alerts.cpp): each check
// erases the callsign from its maps and sets them again while its
// condition holds. Nothing while no display is current or the maps'
// geometry is not resolved.
void EvaluateAreaAlerts(const PositionUpdate& update);

// The pieces of one run of the alert evaluation (alerts.cpp): what a run
// knows of the airport and its thresholds, what it works out once per radar
// target, and the checks that fill the alert maps, the runway working sets
// and the runway-end rows.
#pragma once

#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "settings/view_settings.h"
#include "shared/kinematics.h"

// A latitude and longitude box around a runway's area and buffer area:
// positions outside it are in neither, so the area tests pass them by.
struct RunwayBounds {
  double minLat = 0, maxLat = 0, minLon = 0, maxLon = 0;
  bool Contains(const EuroScopePlugIn::CPosition& p) const {
    return p.m_Latitude >= minLat && p.m_Latitude <= maxLat && p.m_Longitude >= minLon && p.m_Longitude <= maxLon;
  }
};
RunwayBounds BoundsOf(const AirportRunway& runway, bool lvp);

// One run: the current display's monitor switches and the airport of the
// current view settings, with the thresholds its low-visibility state picks.
struct AlertRun {
  AlertRun(EuroScopePlugIn::CPlugIn& host, ViewSettings& settings) : plugin(host), view(settings) {}

  EuroScopePlugIn::CPlugIn& plugin;
  ViewSettings& view;
  int rim = 0;  // System_RIM, System_CBM, System_ICM of the current display
  int cbm = 0;
  int icm = 0;
  bool lvp = false;
  double alertDistance = 0.0;  // NM to go
  double infoDistance = 0.0;
  int alertTime = 0;  // seconds to go
  int infoTime = 0;
  int closure = 0;  // knots of closing speed
  int infoClosure = 0;
  int bufferSpeed = 0;  // knots
  // The own connection's facility (3 ground, 4 tower).
  int facility = 0;
  // Per runway, in the order of view.Runways.
  std::vector<RunwayBounds> runwayBounds;

  const std::string& airport() const { return view.AirportIcao; }
};

// What a run works out once for one radar target.
struct AlertTarget {
  EuroScopePlugIn::CRadarTarget target;
  std::string callsign;
  EuroScopePlugIn::CRadarTargetPositionData report;
  EuroScopePlugIn::CPosition position;
  double distance = 0.0;  // NM from Airport_Refpoint
  int height = 0;         // feet above the airport
  int radarFlags = 0;
  std::string squawk;
  // The selected plan: the plan of the callsign, or in pro mode, when that
  // shows no Mode S, the target's correlated plan.
  EuroScopePlugIn::CFlightPlan plan;
  bool planValid = false;
  bool received = false;  // valid with received data
  std::string planCallsign;
  std::string origin;
  std::string destination;
  // Inside the evaluation volume (below 5000 ft, within 30 NM): the ground
  // speed, track and motion are known.
  bool inVolume = false;
  double groundSpeed = 0.0;  // knots
  double track = 0.0;        // degrees
  TargetMotion motion;

  // The plan's callsign when the plan is valid, else the squawk of a
  // secondary reply, else "----".
  std::string RowForm() const;
  // The radar callsign; the row form in pro mode.
  std::string TargetForm() const;
  bool ArrivesAt(const std::string& airport) const;
  bool DepartsFrom(const std::string& airport) const;
};

// The plan of a radar callsign for the alert checks (see AlertTarget::plan).
EuroScopePlugIn::CFlightPlan AlertPlanOf(EuroScopePlugIn::CPlugIn& plugin, const EuroScopePlugIn::CRadarTarget& target,
                                         const std::string& callsign);

// The radar callsign; in pro mode, when the plan of the callsign shows no
// Mode S, the correlated plan's callsign, else the squawk of a secondary
// reply, else "----". How runway conflicts name an aircraft.
std::string ConflictForm(EuroScopePlugIn::CPlugIn& plugin, const AlertTarget& t);

// The flags of a ground target's runway tests.
struct GroundFlags {
  bool onRunway = false;
  bool aligned = false;
  bool stationary = false;
};

// An airborne target's capture on a final or long final: distance (NM) and
// time (s) to go; its row and the arrival sets are filled on the way.
struct Capture {
  bool captured = false;
  double distanceToGo = 0.0;
  long long timeToGo = 9999;
};

// Runway occupancy and approach capture (first pass).
Capture EvaluateAirborne(AlertRun& run, const AlertTarget& t);
GroundFlags EvaluateGround(AlertRun& run, const AlertTarget& t);

// Clearance monitoring (first pass).
void CheckTransfer(const AlertRun& run, const AlertTarget& t);
void CheckNoContact(const AlertRun& run, const AlertTarget& t, const Capture& capture);
void CheckGroundClearances(const AlertRun& run, const AlertTarget& t, const GroundFlags& flags);

// Duplicate codes of every target (first pass).
void CheckDuplicateCodes(const AlertRun& run, const std::vector<AlertTarget>& targets);

// Runway conflicts and incursions (second pass).
void RunRunwayMonitor(AlertRun& run, const std::vector<AlertTarget>& targets);

// Approach paths: one record per accepted AppPath line (or per runway end of
// an airport that has none), with its approach-monitoring definition and the
// state of the display's approach path window.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "shared/geodesy.h"

struct AirportRunway;
struct DisplayData;

struct ApproachPath {
  // ---- Approach path window of a display (no settings line touches these) ----
  bool windowOpen = false;
  // While this runway is active for arrivals the window is kept open, else
  // closed; empty: the window opens and closes by hand or setting only.
  std::string autoOpenRunway;
  int windowLeft = 100;
  int windowTop = 100;
  int windowRight = -1;  // -1 until the window is first placed
  int windowBottom = -1;
  int dragOffsetX = 0;  // cursor minus the window's left edge at the start of a drag
  int dragOffsetY = 0;
  bool dragging = false;
  int dragWidth = 0;
  int dragHeight = 0;
  // Label offsets (x, y) of aircraft in this window, per callsign.
  std::unordered_map<std::string, std::pair<int, int>> labelOffsets;
  int selectedPlotX = 0;  // where the selected aircraft was last drawn
  int selectedPlotY = 0;

  // ---- The path (AppPath) ----
  std::string airport;  // ICAO code, four characters as written
  std::string runway;   // runway designator
  // Number of entries ApproachPaths held when this one was appended.
  int index = 0;
  // Reference point of the path (normally the threshold): origin of every
  // distance along the path and of the monitored area.
  EuroScopePlugIn::CPosition position;
  double course = 0.0;  // final approach course, degrees true
  // The window draws the threshold at its left edge (else its right edge).
  bool leftSide = false;
  double verticalAngle = 3.0;  // glide path angle, degrees
  int thresholdAltitude = 0;   // glide path altitude over `position`, feet
  // Corridor widths left and right of the course, seen flying it, NM.
  double widthLeft = 1.0;
  double widthRight = 1.0;
  int historyDots = 0;        // taken from the display's Track_HistoryDots_APW
  int predictionSeconds = 0;  // taken from Track_PredictionLine_APW_sec

  // ---- Approach monitoring (AppPath_APM lines) ----
  // Callsigns established in the monitored area (the window's monitoring).
  std::set<std::string> monitored;
  bool alertLateral = false;
  bool alertBelow = false;
  bool alertAbove = false;
  // Only aircraft below this altitude are monitored, feet.
  int monitorCeiling = 99999;
  // Monitored distance band from `position`, NM; rangeMin 0 means that no
  // AppPath_APM line was accepted for the path.
  double rangeMin = 0.0;
  double rangeMax = 0.0;
  // Polygon of the monitored area.
  std::vector<EuroScopePlugIn::CPosition> apmArea;
  // Track difference (degrees) up to which an aircraft becomes monitored, and
  // the further difference allowed before the lateral alert.
  int trackLimit = 20;
  int trackLimitExtra = 10;
  double angleHigh = 4.0 * DegToRad;  // radians
  double angleLow = 2.0 * DegToRad;   // radians
  // Feet below (lower path) and above (upper path) thresholdAltitude.
  int verticalTolerance = 20;
  // The below-path check applies only below this altitude, feet.
  int belowCheckCeiling = 99999;
  // The monitored area was given by AppPath_APM_Coords or AppPath_APM_Area
  // (own) rather than being AppPath_APM's default quadrilateral.
  bool apmAreaIsOwn = false;
};

// The default approach paths of an airport as its set-up makes them: two per
// runway in list order, end 1 first, from the runway's thresholds and
// headings as the sector file gave them (call before any settings line has
// moved them). The endpoint is drawn on the left for runway numbers of 19
// and above; the threshold altitude is `elevation` + 50 ft.
std::vector<ApproachPath> MakeDefaultApproachPaths(const std::string& airport,
                                                   const std::vector<AirportRunway>& runways, int elevation);

// Appends `defaults` (all of one airport) to ApproachPaths, numbering them
// on, unless ApproachPaths already holds a path of that airport. A display
// calls it at its airport set-up and again before each copy of ApproachPaths,
// so that its default paths come back after a global reload emptied the list.
void AddDefaultApproachPaths(const std::vector<ApproachPath>& defaults);

// Gives the display its approach path windows: a copy of ApproachPaths, after
// its own default paths (DisplayData::DefaultApproachPaths) were put back by
// AddDefaultApproachPaths. For the airport set-up and every settings reload.
void TakeApproachPathWindows(DisplayData& display);

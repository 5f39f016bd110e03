// The plug-in object the host loads: start-up and registration, the host
// callbacks and the one-second periodic driver.
#pragma once

#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

class CAXtags : public EuroScopePlugIn::CPlugIn {
 public:
  // Registers with the host, loads every data file (showing their problems),
  // starts the update check, registers the tag items, tag functions and the
  // display type, and installs the mouse hook.
  CAXtags();
  ~CAXtags() override;

  // The stand road: a position update frees stands, assigns arrival stands
  // and keeps the emergency squawks; the scratch-pad receiver records stand,
  // parked and ground-state broadcasts; a changed destination drops its
  // stand; the stand and ground-state menus (ids 1 to 28); the four tag items.
  void OnRadarTargetPositionUpdate(EuroScopePlugIn::CRadarTarget RadarTarget) override;
  void OnFlightPlanControllerAssignedDataUpdate(EuroScopePlugIn::CFlightPlan FlightPlan, int DataType) override;
  void OnFlightPlanFlightPlanDataUpdate(EuroScopePlugIn::CFlightPlan FlightPlan) override;
  void OnFunctionCall(int FunctionId, const char* sItemString, POINT Pt, RECT Area) override;
  void OnGetTagItem(EuroScopePlugIn::CFlightPlan FlightPlan, EuroScopePlugIn::CRadarTarget RadarTarget, int ItemCode,
                    int TagData, char sItemString[16], int* pColorCode, COLORREF* pRGB, double* pFontSize) override;

  // Forgets a disconnecting flight in every per-callsign store.
  void OnFlightPlanDisconnect(EuroScopePlugIn::CFlightPlan FlightPlan) override;
  // Creates a display for the type name "Apronis display", none otherwise.
  EuroScopePlugIn::CRadarScreen* OnRadarScreenCreated(const char* sDisplayName, bool NeedRadarContent,
                                                      bool GeoReferenced, bool CanBeSaved,
                                                      bool CanBeCreated) override;
  void OnNewMetarReceived(const char* sStation, const char* sFullMetar) override;
  void OnAirportRunwayActivityChanged() override;
  // The periodic driver, once a second.
  void OnTimer(int Counter) override;

  // Rebuilds ActiveArrivalRunways and ActiveDepartureRunways from the
  // runway elements of the host's active sector file.
  void RefreshActiveRunways();
};

// The installed font families: sorted by bytes, each once, none beginning with "@".
std::vector<std::string> EnumerateFontNames();

// The WH_MOUSE hook: wheel turns over a wheel target become a request, in
// whole notches, that the host's thread serves at its next refresh or tick;
// they never reach the host.
LRESULT MouseHookProc(int code, WPARAM wParam, LPARAM lParam);

// `CurrentTime` and `CurrentTimeUtc` from the platform clock.
void TakeCurrentTime();

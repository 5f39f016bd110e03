// Process-wide state of the plug-in that every floor reads: the plug-in
// instance, the data folder, the time of the current tick and the requests
// that the periodic driver serves. One instance, `gShared`; tests call
// ResetSharedState().
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/types.h"
#include "platform/user.h"
#include "shared/aircraft_type.h"
#include "shared/alerts.h"
#include "shared/metar.h"
#include "shared/traffic_rows.h"

namespace EuroScopePlugIn {
class CPlugIn;
}

// A value shared with a worker thread: stored with release, loaded with
// acquire. Copies take the current value, so the state stays assignable
// (the resets assign a fresh state).
template <class T>
class SharedAtomic {
 public:
  SharedAtomic(T value = T{}) : value_(value) {}
  SharedAtomic(const SharedAtomic& other) : value_(other.load()) {}
  SharedAtomic& operator=(const SharedAtomic& other) {
    store(other.load());
    return *this;
  }
  SharedAtomic& operator=(T value) {
    store(value);
    return *this;
  }
  operator T() const { return load(); }
  T load() const { return value_.load(std::memory_order_acquire); }
  void store(T value) { value_.store(value, std::memory_order_release); }
  // Sets the value and returns the one it replaced, in one step.
  T exchange(T value) { return value_.exchange(value, std::memory_order_acq_rel); }

 private:
  std::atomic<T> value_;
};

// Per airport code, runway designators.
using RunwaySetsByAirport = std::map<std::string, std::unordered_set<std::string>>;

struct SharedState {
  // The plug-in object, as the host sees it.
  EuroScopePlugIn::CPlugIn* PluginInstance = nullptr;
  // Folder of the module file, ending in the path separator.
  std::string PluginDirectory;

  // Seconds since 1970 (UTC) and the same broken down in UTC, daylight-saving
  // field -1; set at start-up and at every timer tick.
  std::int64_t CurrentTime = 0;
  std::tm CurrentTimeUtc{};

  // True only while the plug-in object's constructor runs its two settings loads.
  bool InitialSettingsLoad = false;
  // Asks the next timer tick to rebuild the current display's map content.
  bool RefreshRequested = false;

  // The installed font families, sorted, each once; filled when the plug-in
  // object is created. The font settings accept only these faces.
  std::vector<std::string> InstalledFonts;

  // Degrees; set by the display refresh at every background pass.
  double MagneticVariation = 0.0;

  // Host capability letters that mean a Mode S transponder, and those that
  // mean a transponder without altitude reporting.
  std::string Equip_ModeS = "WZLCISG";
  std::string Equip_NonAlt = "XTDBMNYCVS";
  // A target's correlated flight plan stands in when the plan of its callsign
  // shows no Mode S.
  bool Equip_ProMode = false;
  // Ground speed: take the host's reported speed when plausible; otherwise
  // average up to System_GS_Samples - 1 samples from the position history,
  // without the smallest and largest when System_GS_DeleteMinMax is set.
  bool System_UseReportedGS = true;
  std::int32_t System_GS_Samples = 5;
  bool System_GS_DeleteMinMax = false;

  // Every known aircraft type by ICAO designator.
  AircraftTypeTable AircraftTypeDb;

  // The decoded weather per station, filled from the host's METARs.
  MetarReportMap MetarReports;

  // ---- Requests and tables of the periodic driver ----
  // 1 on even timer counts, 0 on odd ones; blinking label items follow it.
  bool BlinkPhase = false;
  // Timer count after which map activation is evaluated again; -1: at the
  // next tick that can.
  std::int32_t NextMapActivationCheck = -1;
  // Timer count after which the traffic lists are rebuilt; 0: next tick.
  std::int32_t NextListRebuild = 0;
  // Stand states are recomputed at the next tick.
  bool StandStatesDirty = false;
  // Flights seen in host flight-plan state 5 at an earlier tick.
  std::unordered_set<std::string> RebroadcastWatch;
  // Per airport, runways that active maps close for arrivals and departures.
  RunwaySetsByAirport ClosedRunways;
  // Runways the host has active, per airport code (first four characters of
  // the host's airport name); airports without an active runway are absent.
  RunwaySetsByAirport ActiveArrivalRunways;
  RunwaySetsByAirport ActiveDepartureRunways;

  // Popup lists that clicks asked for, opened by the next tick, each with
  // the area it opens at (host screen coordinates).
  bool StandPopupRequest = false;
  RECT StandPopupArea{};
  bool ParkedPopupRequest = false;
  RECT ParkedPopupArea{};
  bool DepartureStandPopupRequest = false;
  RECT DepartureStandPopupArea{};
  bool InboundPopupRequest = false;
  RECT InboundPopupArea{};
  bool TransferPopupRequest = false;
  RECT TransferPopupArea{};
  // The stands whose PARKED or INBOUND field was clicked in the stands window.
  std::string ClickedStandForParked;
  std::string ClickedStandForInbound;

  // Controllers online (callsigns with runs of underscores reduced to one;
  // identified position ids) and the own connection.
  std::set<std::string> OnlineControllerCallsigns;
  std::set<std::string> OnlineControllerIds;
  std::string MyCallsign;
  std::string MyPositionId;

  // ---- Mouse wheel ----
  // What the wheel acts on: above 0 a target the wheel serves (a list's
  // wheel target or an APP or TSW window's id, host_ids.h), 0 nothing,
  // below 0 a plug-in area where the wheel does nothing.
  SharedAtomic<std::int32_t> WheelTarget{0};
  // A wheel request waits: set by the mouse hook when it leaves one,
  // cleared when the host's thread has served it (next refresh or tick).
  SharedAtomic<bool> WheelBusy{false};
  // The waiting request: the target it was made over, and its whole
  // notches (positive away from the user; 0 none). Written by the hook,
  // notches last; taken by ServeWheelRequest.
  SharedAtomic<std::int32_t> WheelRequestTarget{0};
  SharedAtomic<std::int32_t> WheelRequestNotches{0};

  // The host window whose procedure a display replaced, and that procedure;
  // put back at unload.
  HWND HostWindow = nullptr;
  WNDPROC HostWindowProc = nullptr;

  // ---- Alerts ----
  // Per alert kind, radar-target callsign to the callsign shown in the
  // Alerts window.
  AlertMap AlertMap_RMCA;
  AlertMap AlertMap_RMCA_Info;
  AlertMap AlertMap_No_Takeoff_Clr;
  AlertMap AlertMap_RIM;
  AlertMap AlertMap_Rwy_Closed;
  AlertMap AlertMap_Rwy_Type;
  AlertMap AlertMap_Twy_Type;
  AlertMap AlertMap_APM;
  AlertMap AlertMap_APW;
  AlertMap AlertMap_RVM;
  AlertMap AlertMap_Twy_Closed;
  AlertMap AlertMap_High_Speed;
  AlertMap AlertMap_Rwy_Closed_Info;
  AlertMap AlertMap_Rwy_Type_Info;
  AlertMap AlertMap_No_Contact_Info;
  AlertMap AlertMap_High_Speed_Info;
  AlertMap AlertMap_No_Taxi_Clr_Info;
  AlertMap AlertMap_No_Push_Clr_Info;
  AlertMap AlertMap_Transfer_Info;
  AlertMap AlertMap_Stationary_RPA;
  AlertMap AlertMap_ICM_Info;
  // The rows of the Alerts window, alerts before information.
  std::vector<AlertEntry> AlertList;

  // ---- Traffic lists ----
  // The rows of the arrivals and departures windows, one pair for the whole
  // plug-in; written only by the list rebuild.
  std::vector<ArrivalRow> ArrivalList;
  std::vector<DepartureRow> DepartureList;

  // ---- Approach-sequence and departed rows ----
  // One list per runway end of the current display's airport: index 2i for
  // the first direction of runway i, 2i + 1 for the second. Kept apart from
  // CurrentViewSettings so that a settings copy never drops collected rows.
  std::vector<std::vector<ApproachRow>> InboundLists;
  std::vector<std::vector<DepartedRow>> OutboundLists;
};

extern SharedState gShared;

void ResetSharedState();

// The periodic driver: once a second, in a fixed order, it brings the
// plug-in's state up to date and serves what other parts asked for.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>

#include "core/alerts.h"
#include "core/plugin.h"
#include "core/popups.h"
#include "core/stand_states.h"
#include "core/traffic_lists.h"
#include "display/display_state.h"
#include "display/screen.h"
#include "interaction/input/click_handlers.h"
#include "interaction/input/mouse_wheel.h"
#include "maps/map_activation.h"
#include "maps/map_store.h"
#include "maps/maps_download.h"
#include "maps/sector_file.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "shared/messages.h"
#include "shared/state.h"
#include "stands/scratch_pad.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;

namespace {

// Counter arithmetic without overflow: a counter near the end of its range
// schedules the end of the range.
std::int32_t CounterPlus(std::int32_t counter, std::int64_t seconds) {
  // The sum is taken in 64 bits, so it cannot wrap; with counter 2147483640 and 61 seconds, the
  // clamp gives 2147483647.
  const std::int64_t sum = std::int64_t{counter} + seconds;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

void DisplayBookkeeping(CAXtags& plugin, CAXscreen& screen, std::int32_t counter) {
  // A wheel request that no refresh has served yet.
  if (ServeWheelRequest(screen, screen)) screen.RequestRefresh();
  // A new display (TimerCounterSeen 0) counts as stale whatever the counter's
  // start value, so its first tick redraws it too.
  if (screen.TimerCounterSeen == 0 || std::int64_t{screen.TimerCounterSeen} < std::int64_t{counter} - 5) {
    // Setting -1 makes the map activation check at the end of OnTimer due on this same tick for
    // any counter from 0 up.
    gShared.NextMapActivationCheck = -1;
    screen.RefreshMapContent();
  }
  screen.TimerCounterSeen = counter;
  // No phase-1 refresh since the previous tick: the wheel acts on nothing.
  if (std::int64_t{counter} > std::int64_t{screen.TimerCounterAtRefresh} + 1) gShared.WheelTarget = 0;
  // Every 60th tick, placements are dropped for callsigns the host no longer has a valid radar
  // target for.
  if (counter % 60 == 0) {
    std::erase_if(screen.LabelPlacements,
                  [&plugin](const auto& entry) { return !plugin.RadarTargetSelect(entry.first.c_str()).IsValid(); });
  }
}

// A callsign is watched while its plan is assumed. On the first tick it is seen in any other
// state, erase removes it and its arrival stand is sent once through the scratch pad. A callsign
// that was never watched makes erase return 0 and is skipped.
void RebroadcastStands(CAXtags& plugin) {
  for (CFlightPlan plan = plugin.FlightPlanSelectFirst(); plan.IsValid(); plan = plugin.FlightPlanSelectNext(plan)) {
    const std::string callsign = plan.GetCallsign();
    if (plan.GetState() == EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED) {
      gShared.RebroadcastWatch.insert(callsign);
      continue;
    }
    if (gShared.RebroadcastWatch.erase(callsign) == 0) continue;
    auto assignment = gStands.StandAssignments.find(callsign);
    if (assignment == gStands.StandAssignments.end()) continue;
    SendScratchPadMessage(plan, ArrivalStandMessage(assignment->second.stand));
  }
}

// Evaluations return to one a minute at UTC second 2.
std::int32_t NextActivationTime(std::int32_t counter, int utcSecond) {
  // The check runs on the first tick after the returned counter. At second 0 it is counter+1 and
  // runs at second 2. At second 1 it is counter+60 and runs 61 ticks later, again at second 2. At
  // second 30 it is counter+31 and runs 32 ticks later. A leap second of 60 is treated as 60.
  if (utcSecond == 0) return CounterPlus(counter, 1);
  if (utcSecond == 1) return CounterPlus(counter, 60);
  return CounterPlus(counter, 61 - std::min(utcSecond, 60));
}

MapActivationRunways ToActivationRunways(const RunwaySetsByAirport& sets) {
  return MapActivationRunways(sets.begin(), sets.end());
}

// The host's active sector file is selected before evaluating. The inputs hold pointers to these
// locals, which live only until Evaluate returns. True means the caller asks for a display
// refresh.
bool EvaluateMapActivation(CAXtags& plugin) {
  plugin.SelectActiveSectorfile();
  const MapActivationRunways arrivals = ToActivationRunways(gShared.ActiveArrivalRunways);
  const MapActivationRunways departures = ToActivationRunways(gShared.ActiveDepartureRunways);
  const MapActivationControllers ids(gShared.OnlineControllerIds.begin(), gShared.OnlineControllerIds.end());
  const MapActivationControllers callsigns(gShared.OnlineControllerCallsigns.begin(),
                                           gShared.OnlineControllerCallsigns.end());
  MapActivationInputs inputs;
  inputs.airport = gSettings.CurrentViewSettings.AirportIcao;
  inputs.lvp = gSettings.CurrentViewSettings.lvpActive;
  inputs.arrivalRunways = &arrivals;
  inputs.departureRunways = &departures;
  inputs.onlineControllerIds = &ids;
  inputs.onlineControllerCallsigns = &callsigns;
  inputs.myPositionId = gShared.MyPositionId;
  inputs.myCallsign = gShared.MyCallsign;
  return MapActivation::Evaluate(gMaps.mapStore, inputs);
}

void PurgeRawVideo() {
  auto& tracks = gStands.RawVideoTracks;
  // The loop walks backwards. erase returns the element after the removed one, and the next --it
  // steps past it, so no track is skipped. Tracks whose times[0] is more than 30 seconds old are
  // removed.
  for (auto it = tracks.end(); it != tracks.begin();) {
    --it;
    if (gShared.CurrentTime - it->times[0] > 30) it = tracks.erase(it);
  }
}

// Rows are popped only from the back, and each list stops at its first unexpired row counted from
// the back.
void PurgeDepartedRows() {
  const std::int64_t expiry = gSettings.CurrentViewSettings.List_Outbound_ExpiryTime;
  for (auto& rows : gShared.OutboundLists) {
    while (!rows.empty() && gShared.CurrentTime - rows.back().departureTime >= expiry) rows.pop_back();
  }
}

// A runway enters ClosedRunways only when active maps close it both for
// arrivals and for departures.
void RebuildClosedRunways() {
  gShared.ClosedRunways.clear();
  std::unordered_set<std::string> arrivals;
  std::unordered_set<std::string> departures;
  auto collect = [](const std::vector<std::string>& list, std::unordered_set<std::string>& into) {
    // Element 0 of each list is the airport and the rest are its runways: {"ABCD","09","27"} adds
    // "ABCD/09" and "ABCD/27". A list with only one element adds nothing.
    for (std::size_t i = 1; i < list.size(); ++i) into.insert(list[0] + "/" + list[i]);
  };
  for (const MapRecord& map : gMaps.mapStore.maps) {
    if (!map.activeByRule && !map.activeManual) continue;
    collect(map.closedArrivalRunways, arrivals);
    collect(map.closedDepartureRunways, departures);
  }
  for (const std::string& entry : arrivals) {
    if (!departures.contains(entry)) continue;
    // The key is split at its first slash back into airport and runway.
    const std::size_t slash = entry.find('/');
    gShared.ClosedRunways[entry.substr(0, slash)].insert(entry.substr(slash + 1));
  }
}

}  // namespace

void CAXtags::OnTimer(int Counter) {
  const std::int32_t counter = Counter;
  CAXscreen* screen = gDisplay.CurrentScreen;

  TakeCurrentTime();
  // BlinkPhase is true on even counters and false on odd ones.
  gShared.BlinkPhase = (~counter & 1) != 0;
  RefreshActiveRunways();
  if (screen != nullptr) DisplayBookkeeping(*this, *screen, counter);

  ShowProblemMessages(gStands.Store.EventStandsTimerTick(counter, gSettings.System_EventStands_ReloadInterval));
  ShowProblemMessages(TakeSettingsProblemMessages());

  RebroadcastStands(*this);

  // The flag is cleared before the update, so a request raised during the update stays set for the
  // next tick.
  if (counter % 5 == 0 || gShared.StandStatesDirty) {
    gShared.StandStatesDirty = false;
    UpdateStandStates();
  }
  OpenRequestedPopups();
  // A change in the online controllers makes map activation due again.
  if (TrackOnlineControllers()) gShared.NextMapActivationCheck = -1;

  if (TakeFetchedMaps(gMaps.mapStore)) {
    ReloadLoadedSectorFile();
    gShared.NextMapActivationCheck = -1;
  }
  if (const auto messages = TakeMapsFileLoad()) {
    ShowProblemMessages(*messages);
    ReloadLoadedSectorFile();
    gShared.NextMapActivationCheck = -1;
    if (screen != nullptr) RedrawMapPictures(*screen, *screen);
  }

  // Activation is evaluated only with a display and a view airport; otherwise the check stays due
  // until both exist.
  if (counter > gShared.NextMapActivationCheck && screen != nullptr &&
      !gSettings.CurrentViewSettings.AirportIcao.empty()) {
    gShared.NextMapActivationCheck = NextActivationTime(counter, gShared.CurrentTimeUtc.tm_sec);
    if (EvaluateMapActivation(*this)) gShared.RefreshRequested = true;
  }

  PurgeRawVideo();
  PurgeDepartedRows();
  RebuildClosedRunways();

  // A rebuild at counter 10 sets 15, and because the test is strict, the next rebuild happens at
  // 16.
  if (counter > gShared.NextListRebuild) {
    gShared.NextListRebuild = CounterPlus(counter, 5);
    RebuildTrafficLists();
  }
  if (screen != nullptr) {
    EvaluateAlerts();
    // Without a display the refresh request is not consumed, so it waits for one.
    if (gShared.RefreshRequested) {
      gShared.RefreshRequested = false;
      screen->MapSelectionWindow.Rows.clear();
      screen->RefreshMapContent();
    }
  }
}

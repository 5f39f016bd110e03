// Clicks on the list windows (types 17 to 20) and on the frames of the
// runway-end windows: stacking and closing, scrolling the lists, the
// stands window's cells and the acknowledgement of area alerts. The
// arrivals and departures lists' headings and cells go on to
// HandleTrafficListClick, the tool windows (23 to 27) to
// HandleToolWindowClick.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "interaction/input/click_dispatch.h"
#include "interaction/input/click_handlers.h"
#include "shared/host_ids.h"
#include "interaction/windows/family_window_clicks.h"
#include "interaction/windows/frame_clicks.h"
#include "interaction/windows/list_rows.h"
#include "interaction/windows/tool_window_clicks.h"
#include "interaction/windows/traffic_list_columns.h"
#include "settings/display_data.h"
#include "shared/messages.h"
#include "shared/state.h"
#include "stands/scratch_pad.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarScreen;

namespace {

constexpr int Left = EuroScopePlugIn::BUTTON_LEFT;

// The text after `prefix`, when the id starts with it.
std::optional<std::string> After(std::string_view id, std::string_view prefix) {
  if (!id.starts_with(prefix)) return std::nullopt;
  return std::string(id.substr(prefix.size()));
}

// ---- Stands window ----

template <class Visit>
void ForMatchingStands(const DisplayData& d, const std::string& name, Visit visit) {
  for (Stand& stand : gStands.Store.stands) {
    if (stand.icao == d.View.AirportIcao && stand.name == name) visit(stand);
  }
}

Stand* FirstMatchingStand(const DisplayData& d, const std::string& name) {
  Stand* first = nullptr;
  ForMatchingStands(d, name, [&](Stand& s) {
    if (!first) first = &s;
  });
  return first;
}

// Releases a parked stand through the scratch pad. A release that cannot be
// sent (no flight plan, or a flight this controller may not work) leaves
// the stand parked, so that it still shows, and says why.
void ReleaseParkedStand(CPlugIn& plugin, Stand& stand) {
  const std::string callsign = stand.parkedCallsign;
  const CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  if (!plan.IsValid() || !UserMayWork(plugin, plan)) {
    const char* reason = plan.IsValid() ? "the flight is worked by another controller" : "it has no flight plan";
    ShowProblemMessage("Stand " + stand.name + " stays parked by " + callsign + ": " + reason);
    return;
  }
  SendScratchPadMessage(plan, DepartureStandClearMessage());
  stand.parkedCallsign.clear();
}

bool StandsClick(CRadarScreen& screen, DisplayData& d, const ScreenClick& click) {
  const bool known = click.Id.starts_with(StandsListIds::Stand) || click.Id.starts_with(StandsListIds::Parked) ||
                     click.Id.starts_with(StandsListIds::Inbound);
  if (!known || click.Button != Left) return known;
  if (const auto name = After(click.Id, StandsListIds::Stand)) {
    ForMatchingStands(d, *name, [](Stand& s) { s.blockedByHand = !s.blockedByHand; });
  } else if (const auto name = After(click.Id, StandsListIds::Parked)) {
    CPlugIn* plugin = screen.GetPlugIn();
    bool parked = false;
    ForMatchingStands(d, *name, [&](Stand& s) {
      if (s.parkedCallsign.empty()) return;
      parked = true;
      if (plugin) ReleaseParkedStand(*plugin, s);
    });
    const Stand* first = FirstMatchingStand(d, *name);
    if (!parked && first && !first->blockedByHand) {
      gShared.ParkedPopupRequest = true;
      gShared.ParkedPopupArea = click.Area;
      gShared.ClickedStandForParked = *name;
    }
  } else if (const auto name = After(click.Id, StandsListIds::Inbound)) {
    const Stand* first = FirstMatchingStand(d, *name);
    if (first && (!first->assigned || first->area) && !first->blocked && !first->blockedByHand) {
      gShared.InboundPopupRequest = true;
      gShared.InboundPopupArea = click.Area;
      gShared.ClickedStandForInbound = *name;
    }
  }
  return true;
}

// ---- Alerts ----

// An area-penetration or restriction alert is acknowledged: the aircraft
// leaves those alerts until it moves on.
bool AlertsClick(CRadarScreen& screen, const ScreenClick& click) {
  const auto callsign = After(click.Id, AlertsListIds::Callsign);
  if (!callsign) return false;
  CPlugIn* plugin = screen.GetPlugIn();
  if (click.Button != Left || !plugin || gStands.AcknowledgedAreaAlerts.contains(*callsign)) return true;
  if (!plugin->RadarTargetSelect(callsign->c_str()).IsValid()) return true;
  gStands.AcknowledgedAreaAlerts.insert(*callsign);
  gShared.AlertMap_APW.erase(*callsign);
  gShared.AlertMap_RVM.erase(*callsign);
  return true;
}

// A runway-end window's frame acts on every record of its family that
// carries its index.
bool RunwayEndFrameClick(DisplayData& display, std::map<std::string, RunwayEndWindow>& family, int index,
                         const ScreenClick& click) {
  bool known = false;
  for (auto& [end, window] : family) {
    if (window.Index != index) continue;
    RunwayEndWindow& w = window;
    known |= WindowFrameClick(display, click, [&] {
      w.Open = w.AutoOpen = false;
      HideWindowId(display.ZOrder, click.Type);
    });
  }
  return known;
}

}  // namespace

bool HandleListWindowClick(CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  if (click.Type >= RunwayConfigWindowId) return HandleToolWindowClick(display, click);
  FixedWindow* window = FixedWindowOf(display, click.Type);
  if (!window) return false;
  if (WindowFrameClick(display, click, [window] { window->Open = false; })) return true;
  // The scroll bar's arrows and track move the rows; the lists' own
  // objects are left to the lists.
  bool scrolled = false;
  if (const std::optional<ScrollableList> list = ScrollableListOf(display, click.Type))
    scrolled = ScrollListByClick(*list, click.Id, click.Button, click.Point.y);
  switch (click.Type) {
    case StandsWindowId: return StandsClick(screen, display, click) || scrolled;
    case ArrivalsWindowId:
    case DeparturesWindowId: return HandleTrafficListClick(screen, display, click) || scrolled;
    case AlertsWindowId: return AlertsClick(screen, click) || scrolled;
    default: return scrolled;
  }
}

bool HandleInboundWindowClick(CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  return RunwayEndFrameClick(display, display.InboundWindows, click.Type - InboundWindowIdBase, click);
}

bool HandleOutboundWindowClick(CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  return RunwayEndFrameClick(display, display.OutboundWindows, click.Type - OutboundWindowIdBase, click);
}

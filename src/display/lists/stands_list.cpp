// The stands list (window 17): one row per stand name of the display's
// airport with who is parked on it and who is inbound to it.
#include <string>
#include <unordered_set>
#include <vector>

#include "display/drawing_objects.h"
#include "display/lists/list_window_frame.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/interaction_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/host_ids.h"
#include "shared/list_texts.h"
#include "shared/state.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarTarget;

namespace {

// One row: every record of a stand name, the first one leading. A stand
// whose records are copies (COPY) stands on the list once, and an aircraft
// on any of its records is on it.
struct StandRow {
  std::vector<const Stand*> Records;

  const Stand& First() const { return *Records.front(); }
  bool Occupied() const {
    for (const Stand* s : Records) {
      if (s->occupied) return true;
    }
    return false;
  }
  std::string ParkedCallsign() const {
    for (const Stand* s : Records) {
      if (!s->parkedCallsign.empty()) return s->parkedCallsign;
    }
    return {};
  }
  bool Contains(const CRadarTarget& target) const {
    for (const Stand* s : Records) {
      if (s->ContainsTarget(target)) return true;
    }
    return false;
  }
};

// The stand names of the airport in the order of the stands store.
std::vector<StandRow> StandRows(const std::string& airport) {
  std::vector<StandRow> rows;
  for (const Stand& stand : gStands.Store.stands) {
    if (stand.icao != airport) continue;
    StandRow* row = nullptr;
    for (StandRow& r : rows) {
      if (r.First().name == stand.name) row = &r;
    }
    if (row == nullptr) row = &rows.emplace_back();
    row->Records.push_back(&stand);
  }
  return rows;
}

// The name an aircraft on a stand counts as: its callsign, or with the
// professional mode and no Mode S its flight plan's callsign; empty when it
// has neither.
std::string StandingName(CPlugIn& plugin, const CRadarTarget& target) {
  const std::string callsign = target.GetCallsign();
  if (!gShared.Equip_ProMode) return callsign;
  const CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  if (HasModeS(plan)) return callsign;
  if (plan.IsValid()) return plan.GetCallsign();
  return {};
}

// The name the PARKED cell shows: the standing name, else the squawk the
// aircraft transmits, else "----".
std::string ParkedName(CPlugIn& plugin, const CRadarTarget& target) {
  if (std::string name = StandingName(plugin, target); !name.empty()) return name;
  const auto position = target.GetPosition();
  return position.GetRadarFlags() >= 2 ? std::string(position.GetSquawk()) : std::string("----");
}

// What the PARKED and INBOUND cells of a row say, and in which colour.
struct StandCells {
  std::string Parked;
  std::string Inbound;
  COLORREF Colour = 0;
};

StandCells DescribeStand(CPlugIn* plugin, const StandRow& row, const CAXscreen& display) {
  const Stand& stand = row.First();
  StandCells cells;
  cells.Colour = display.Color_WForeground;
  std::unordered_set<std::string> onArea;
  if (const std::string parked = row.ParkedCallsign(); !parked.empty()) {
    cells.Parked = parked;
  } else if (row.Occupied()) {
    for (CRadarTarget t = plugin ? plugin->RadarTargetSelectFirst() : CRadarTarget(); t.IsValid();
         t = plugin->RadarTargetSelectNext(t)) {
      if (!row.Contains(t)) continue;
      cells.Parked = ParkedName(*plugin, t);
      break;
    }
  } else if (stand.blockedByHand) {
    cells.Parked = "-------";
    cells.Colour = display.Color_Warning;
  } else if (stand.blocked) {
    cells.Parked = "-------";
    cells.Colour = display.Color_WForeground2;
  } else if (stand.area) {
    int count = 0;
    for (CRadarTarget t = plugin ? plugin->RadarTargetSelectFirst() : CRadarTarget(); t.IsValid();
         t = plugin->RadarTargetSelectNext(t)) {
      if (!row.Contains(t)) continue;
      ++count;
      if (std::string name = StandingName(*plugin, t); !name.empty()) onArea.insert(std::move(name));
    }
    cells.Parked = "(" + std::to_string(count) + ")";
  }

  if (stand.area) {
    int inbound = 0;
    for (const auto& [callsign, a] : gStands.StandAssignments) {
      if (a.airport == stand.icao && a.stand == stand.name && !onArea.contains(callsign)) ++inbound;
    }
    cells.Inbound = "(" + std::to_string(inbound) + ")";
  } else if (stand.assigned) {
    for (const auto& [callsign, a] : gStands.StandAssignments) {
      if (a.airport != stand.icao || a.stand != stand.name) continue;
      if (callsign != cells.Parked) cells.Inbound = callsign;
      break;
    }
  }
  return cells;
}

}  // namespace

void DrawStandsList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  StandsListWindow& window = display.StandsWindow;
  if (!window.Open || !gInteraction.GroundModeActive || display.View.Airport_Refpoint.m_Latitude == 0) return;
  const std::string& airport = display.View.AirportIcao;
  const std::vector<StandRow> rows = StandRows(airport);
  window.RowCount = static_cast<int>(rows.size());
  const ListScale scale = ListScale::Current();
  const ListPass pass = LayOutList(window, window.RowCount, display.List_Stand_Items, scale.C(28), true);

  const std::string title = airport + (display.DisplayStyle == 0 ? " STANDS" : " stands");
  DrawListFrame(dc, display, display, set, windowId, title.c_str(), BodyIds::List, pass.Window, pass.StripTop,
                pass.StripBottom);
  const int captions = pass.CaptionBaseline();
  TextOutA(dc, pass.X0(), captions, "STAND");
  TextOutA(dc, pass.Column(7), captions, "PARKED");
  TextOutA(dc, pass.Column(18), captions, "INBOUND");

  CPlugIn* plugin = display.GetPlugIn();
  ForEachShownRow(pass.Rows, [&](int index, int place) {
    const StandRow& row = rows[static_cast<std::size_t>(index)];
    const std::string& name = row.First().name;
    const int y = pass.Baseline(place);
    if (place > 0) DrawRowSeparator(dc, set, scale, pass.Window.left, pass.SeparatorRight(scale.W(17)), y);
    const int top = y - scale.L(13);
    const int bottom = y + scale.L(2);
    const auto cell = [&](double from, double to) {
      return RECT{pass.X0() + scale.C(from), top, pass.X0() + scale.C(to), bottom};
    };

    SetTextColor(dc, display.Color_WForeground);
    TextOutA(dc, pass.X0(), y, ShortenedText(name, 6, 6));
    display.AddScreenObject(windowId, (StandsListIds::Stand + name).c_str(), cell(-0.5, 6.5), false, "");
    const StandCells cells = DescribeStand(plugin, row, display);
    SetTextColor(dc, cells.Colour);
    TextOutA(dc, pass.Column(7), y, cells.Parked);
    if (!row.First().area) {
      display.AddScreenObject(windowId, (StandsListIds::Parked + name).c_str(), cell(6.5, 17.5), false, "");
    }
    TextOutA(dc, pass.Column(18), y, cells.Inbound);
    display.AddScreenObject(windowId, (StandsListIds::Inbound + name).c_str(), cell(17.5, 28.5), false, "");
  });
  FinishList(dc, display, set, windowId, pass, StandsListWheel, 2);
}

// The arrivals (window 18) and departures (window 19) lists: the rows the
// timer builds, one per flight, in the columns the display switches on; the
// callsign shaded when the flight is in an alert, the runway when it is not
// active, the squawk when another code is transmitted and a changed arrival
// stand. The columns, with what clicks on them do, are those of
// traffic_list_columns.h.
#include <algorithm>
#include <string>
#include <vector>

#include "display/drawing_objects.h"
#include "display/lists/alert_shades.h"
#include "display/lists/list_window_frame.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/labels/aircraft_info.h"
#include "interaction/interaction_state.h"
#include "interaction/windows/traffic_list_columns.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// What differs between the two lists.
template <class Row>
struct TrafficList {
  // The fields are filled by position in the brace lists of DrawArrivalsList and
  // DrawDeparturesList, so a new field has to be added to both lists at the matching place.
  int WindowId;
  ListWindow& Window;
  // Number of rows the window shows at once; LayOutList takes it together with the total row count
  // when it decides which rows fit.
  int Shown;
  // Held by reference, so a TrafficList must not outlive the row vector it was built from; the two
  // draw functions keep it on the stack for a single draw.
  const std::vector<Row>& Rows;
  std::vector<TrafficColumn<Row>> Columns;
  const char* Title;
  const char* BodyId;
  // Runway ends active for the list's direction.
  const std::vector<std::string>& ActiveEnds;
  const AlertChain& Alerts;
  int WheelCode;
  // The arrivals list has its header strip a little higher and its
  // separators short of the scroll bar by the window scale; the departures
  // list by the list scale.
  bool ArrivalLayout;
};

// Decides whether a cell takes a mark colour. Squawk cells follow squawkMismatch. NewStand cells
// follow standChanged only where the row type has that member, which is checked at compile time so
// a row type without it still compiles. Every other mark, and NewStand on such a row, gives false.
template <class Row>
bool IsMarked(const Row& row, CellMark mark) {
  if (mark == CellMark::Squawk) return row.squawkMismatch;
  if constexpr (requires { row.standChanged; }) {
    if (mark == CellMark::NewStand) return row.standChanged;
  }
  return false;
}

// A runway is flagged only when System_RUM is at least 1, the list has active ends and the cell
// has text; it is then flagged when it is missing from the active ends. Example: active {"09",
// "27"} leaves "27" plain and flags "18".
bool IsInactiveRunway(const CAXscreen& d, const std::string& runway, const std::vector<std::string>& active) {
  if (d.System_RUM < 1 || active.empty() || runway.empty()) return false;
  return std::find(active.begin(), active.end(), runway) == active.end();
}

template <class Row>
void DrawTrafficList(HDC dc, CAXscreen& d, WindowDrawingSet& set, const TrafficList<Row>& list) {
  // While the window is closed or ground mode is off, neither the frame nor any screen object is
  // drawn or registered.
  if (!list.Window.Open || !gInteraction.GroundModeActive) return;
  const ListScale s = ListScale::Current();
  // Every shown column but the callsign's adds its width; the callsign
  // takes 10 characters.
  int width = s.C(10);
  for (const TrafficColumn<Row>& c : list.Columns) {
    if (c.Shown && c.Mark != CellMark::Callsign) width += s.C(c.Width);
  }
  ListPass pass = LayOutList(list.Window, static_cast<int>(list.Rows.size()), list.Shown, width, false);
  if (list.ArrivalLayout) {
    pass.StripTop = pass.Window.top + s.L(15);
    pass.StripBottom = pass.Window.top + s.L(30);
  }
  DrawListFrame(dc, d, d, set, list.WindowId, list.Title, list.BodyId, pass.Window, pass.StripTop, pass.StripBottom);

  // col adds up only the shown columns' widths, the same way the cell loops below do, so headings
  // and cells line up. Example: widths 10, 4, 6 with the middle one hidden put the headings at 0
  // and 10.
  double col = 0;
  for (const TrafficColumn<Row>& c : list.Columns) {
    if (!c.Shown) continue;
    TextOutA(dc, pass.Column(col), pass.CaptionBaseline(), c.Heading);
    if (c.HeaderId) {
      // The clickable header area starts half a character left of the heading text and spans the
      // column's width.
      const int left = pass.Column(col) - s.C(0.5);
      d.AddScreenObject(list.WindowId, c.HeaderId, RECT{left, pass.StripTop, left + s.C(c.Width), pass.StripBottom},
                        false, "");
    }
    col += c.Width;
  }

  EuroScopePlugIn::CPlugIn* plugin = d.GetPlugIn();
  const int separatorInset = list.ArrivalLayout ? s.W(17) : s.L(17);
  ForEachShownRow(pass.Rows, [&](int index, int place) {
    const Row& row = list.Rows[static_cast<std::size_t>(index)];
    const int y = pass.Baseline(place);
    if (place > 0) DrawRowSeparator(dc, set, s, pass.Window.left, pass.SeparatorRight(separatorInset), y);
    const int top = y - s.L(11);
    const int bottom = y + s.L(2);

    // Cell click areas are registered only when there is a plugin and the callsign has a valid
    // flight plan; the texts below are drawn either way. The aircraft info text is passed as each
    // area's message.
    if (plugin) {
      const EuroScopePlugIn::CFlightPlan plan = plugin->FlightPlanSelect(row.callsign.c_str());
      if (plan.IsValid()) {
        const std::string info = BuildAircraftInfoText(d, d, plan);
        double at = 0;
        for (const TrafficColumn<Row>& c : list.Columns) {
          if (!c.Shown) continue;
          if (c.CellPrefix) {
            // The id is the column's prefix plus the callsign, and CellWidth, not Width, sets the
            // area's extent.
            const int left = pass.X0() + s.C(at - 0.5);
            d.AddScreenObject(list.WindowId, (c.CellPrefix + row.callsign).c_str(),
                              RECT{left, top, left + s.C(c.CellWidth), bottom}, false, info.c_str());
          }
          at += c.Width;
        }
      }
    }

    // The alert shade is looked up once per row and used only by the callsign cell.
    const AlertShade shade = ShadeOfShownName(list.Alerts, row.callsign);
    double at = 0;
    for (const TrafficColumn<Row>& c : list.Columns) {
      if (!c.Shown) continue;
      // Each column names the row member it shows through a member pointer, which is how one loop
      // serves both row types.
      const std::string& text = row.*c.Text;
      if (c.Mark == CellMark::Callsign) {
        DrawShadedCallsign(dc, set, d, s, pass.X0(), at, y, text, shade);
      } else {
        if (c.Mark == CellMark::Runway && IsInactiveRunway(d, text, list.ActiveEnds)) {
          // The warning fill begins a third of a character left of the runway text and is 3.67
          // characters wide; the text is drawn over it.
          const int left = pass.X0() + s.C(at - 0.33);
          const RECT field{left, top, left + s.C(3.67), bottom};
          FillRect(dc, &field, set.WarningBrush);
        }
        const bool marked = IsMarked(row, c.Mark);
        if (marked) SetTextColor(dc, c.Mark == CellMark::Squawk ? d.Color_Warning : d.Color_New_Stand);
        TextOutA(dc, pass.Column(at), y, text);
        // The text colour is set back to Color_WForeground so the next cell is not drawn in the
        // mark colour.
        if (marked) SetTextColor(dc, d.Color_WForeground);
      }
      at += c.Width;
    }
  });
  FinishList(dc, d, set, list.WindowId, pass, list.WheelCode);
}

}  // namespace

void DrawArrivalsList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  // Arrivals use the arrival runway names for the inactive-runway check and the raised header
  // strip layout (last field true).
  const TrafficList<ArrivalRow> list{windowId,
                                     display.ArrivalsWindow,
                                     display.List_Arrival_Items,
                                     gShared.ArrivalList,
                                     ArrivalColumns(display),
                                     "ARR",
                                     BodyIds::Arrivals,
                                     gSettings.CurrentViewSettings.ArrivalRunwayNames,
                                     ArrivalsAlertChain(),
                                     ArrivalsListWheel,
                                     true};
  DrawTrafficList(dc, display, set, list);
}

void DrawDeparturesList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  // Departures use the departure runway names and the default strip, with separators inset by the
  // list scale (last field false).
  const TrafficList<DepartureRow> list{windowId,
                                       display.DeparturesWindow,
                                       display.List_Departure_Items,
                                       gShared.DepartureList,
                                       DepartureColumns(display),
                                       "DEP",
                                       BodyIds::Departures,
                                       gSettings.CurrentViewSettings.DepartureRunwayNames,
                                       DeparturesAlertChain(),
                                       DeparturesListWheel,
                                       false};
  DrawTrafficList(dc, display, set, list);
}

// The inbound (99100 + index) and outbound (99200 + index) windows of a
// runway end: the aircraft on approach to it, nearest first, with their time
// and distance to touchdown, and the aircraft that departed from it with the
// time since; callsigns in alerts shaded, warnings before cautions.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "display/drawing_objects.h"
#include "display/lists/alert_shades.h"
#include "display/lists/list_window_frame.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/interaction_state.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/list_texts.h"
#include "shared/host_ids.h"
#include "shared/state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CFlightPlanData;
using EuroScopePlugIn::CRadarTarget;

namespace {

// The rows of the runway end at `index`, or none when the lists hold no
// entry for it.
template <class Row>
std::vector<Row>* RowsAt(std::vector<std::vector<Row>>& lists, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= lists.size()) return nullptr;
  return &lists[static_cast<std::size_t>(index)];
}

// A runway-end window shows while it is open or follows its runway end, on a
// ground display whose airport is the current view's.
bool IsShown(const RunwayEndWindow& window, const CAXscreen& display) {
  return (window.Open || window.AutoOpen) && gInteraction.GroundModeActive &&
         gSettings.CurrentViewSettings.Runways.size() == display.View.Runways.size();
}

// One runway-end window as it is drawn: its rectangle and the sizes.
struct EndWindowPass {
  ListScale Scale = ListScale::Current();
  RECT Window{};

  int X0() const { return Window.left + Scale.W(5); }
  int Column(double chars) const { return X0() + Scale.C(chars); }
  int StripBottom() const { return Window.top + Scale.TitleHeight() + Scale.RowHeight(); }
  int Baseline(int row) const { return StripBottom() + Scale.L(12) + row * Scale.RowHeight(); }
};

// The frame with its title and body object, the header strip and the text
// colour and font of the rows. `contentWidth` is what the columns add to the
// width of the two fixed ones.
EndWindowPass DrawEndWindowFrame(HDC dc, CAXscreen& d, WindowDrawingSet& set, int windowId, const RunwayEndWindow& w,
                                 const std::string& title, const char* bodyId, int contentWidth, int rows) {
  EndWindowPass pass;
  const ListScale& s = pass.Scale;
  const int left = DrawnCorner(w.Left);
  const int top = DrawnCorner(w.Top);
  pass.Window = RECT{left, top, left + s.C(16) + s.W(10) + contentWidth,
                     top + s.TitleHeight() + (rows + 1) * s.RowHeight()};
  DrawListFrame(dc, d, d, set, windowId, title.c_str(), bodyId, pass.Window, top + s.TitleHeight(),
                pass.StripBottom());
  return pass;
}

std::string EndWindowTitle(const std::string& end, const CAXscreen& d, const char* classic, const char* rounded) {
  return end + (d.DisplayStyle == 0 ? classic : rounded);
}

// The cells right of the callsign, each from the column its predecessor left.
// A marked cell is drawn in `mark`, the others in Color_WForeground.
class CellRow {
 public:
  CellRow(HDC dc, const EndWindowPass& pass, int y, COLORREF foreground)
      : dc_(dc), pass_(pass), y_(y), foreground_(foreground) {}
  void Cell(bool shown, double width, const std::string& text, bool marked = false, COLORREF mark = 0) {
    if (!shown) return;
    if (marked) SetTextColor(dc_, mark);
    TextOutA(dc_, pass_.Column(column_), y_, text);
    if (marked) SetTextColor(dc_, foreground_);
    column_ += width;
  }

 private:
  HDC dc_;
  const EndWindowPass& pass_;
  int y_;
  COLORREF foreground_;
  double column_ = 17;
};

void DrawInbound(HDC dc, CAXscreen& d, WindowDrawingSet& set, int windowId, const std::string& end,
                 const RunwayEndWindow& w) {
  std::vector<ApproachRow>* rows = RowsAt(gShared.InboundLists, w.Index);
  if (!rows) return;
  const ListScale s = ListScale::Current();
  int width = 0;
  for (bool five : {d.List_Inbound_DTT, d.List_Inbound_TYPE, d.List_Inbound_SSR, d.List_Inbound_RULE}) {
    if (five) width += s.C(5);
  }
  if (d.List_Inbound_WTC) width += s.C(2);
  for (bool six : {d.List_Inbound_ETA, d.List_Inbound_STAND}) {
    if (six) width += s.C(6);
  }
  const EndWindowPass pass = DrawEndWindowFrame(dc, d, set, windowId, w, EndWindowTitle(end, d, " INBOUND", " Inbound"),
                                                BodyIds::Inbound, width, static_cast<int>(rows->size()));

  const int captions = pass.Window.top + s.TitleHeight() + s.L(12);
  TextOutA(dc, pass.Column(0), captions, "TTT");
  TextOutA(dc, pass.Column(6), captions, "C/S");
  double c = 17;
  if (d.List_Inbound_DTT) {
    TextOutA(dc, pass.Column(18), captions, "DTT");
    c = 22;
  }
  const std::pair<bool, std::pair<const char*, double>> headers[] = {
      {d.List_Inbound_TYPE, {"TYPE", 5}}, {d.List_Inbound_WTC, {"W", 2}},   {d.List_Inbound_SSR, {"SSR", 5}},
      {d.List_Inbound_RULE, {"RULE", 5}}, {d.List_Inbound_ETA, {"ETA", 6}}, {d.List_Inbound_STAND, {"STAND", 6}}};
  for (const auto& [shown, header] : headers) {
    if (!shown) continue;
    TextOutA(dc, pass.Column(c), captions, header.first);
    c += header.second;
  }

  std::stable_sort(rows->begin(), rows->end(),
                   [](const ApproachRow& a, const ApproachRow& b) { return a.distanceToGo < b.distanceToGo; });
  for (std::size_t n = 0; n < rows->size(); ++n) {
    const ApproachRow& row = (*rows)[n];
    const int y = pass.Baseline(static_cast<int>(n));
    if (n > 0) DrawRowSeparator(dc, set, s, pass.Window.left, pass.Window.right - 1, y);
    TextOutA(dc, pass.Column(0), y, row.timeToGo);
    DrawShadedCallsign(dc, set, d, s, pass.X0(), 6, y, row.callsign, ShadeOfTarget(InboundAlertChain(), row.targetCallsign));
    char distance[16];
    std::snprintf(distance, sizeof distance, "%4.1f", std::clamp(row.distanceToGo, 0.0, 99.9));
    CellRow cells(dc, pass, y, d.Color_WForeground);
    cells.Cell(d.List_Inbound_DTT, 5, distance);
    cells.Cell(d.List_Inbound_TYPE, 5, row.aircraftType);
    cells.Cell(d.List_Inbound_WTC, 2, row.wakeCategory);
    cells.Cell(d.List_Inbound_SSR, 5, row.squawk, row.squawkMismatch, d.Color_Warning);
    cells.Cell(d.List_Inbound_RULE, 5, row.flightRules);
    cells.Cell(d.List_Inbound_ETA, 6, row.eta);
    cells.Cell(d.List_Inbound_STAND, 6, row.stand, row.standChanged, d.Color_New_Stand);
  }
}

// A departed row follows its flight plan while the window shows it: the
// texts of the plan, the target it is correlated with and whether that
// target replies with another code than the assigned one. A row whose plan
// the host no longer has, or has not received, stays as it was.
void RefreshDepartedRow(DepartedRow& row, const CFlightPlan& plan) {
  if (!plan.IsValid()) return;
  const CFlightPlanData data = plan.GetFlightPlanData();
  if (!data.IsReceived()) return;
  const ViewSettings& view = gSettings.CurrentViewSettings;
  row.aircraftType = ListCodeText(HostText(data.GetAircraftFPType()));
  row.wakeCategory = std::string(1, GetWakeCategory(data, view.List_Outbound_WTC_Type));
  row.squawk = HostText(plan.GetControllerAssignedData().GetSquawk());
  row.squawkMismatch = false;
  const CRadarTarget target = plan.GetCorrelatedRadarTarget();
  if (target.IsValid()) {
    row.targetCallsign = HostText(target.GetCallsign());
    row.squawkMismatch = !row.squawk.empty() && row.squawk != HostText(target.GetPosition().GetSquawk());
  }
  row.flightRules = ListFlightRules(data);
  row.sid = FixedWidthText(HostText(data.GetSidName()), view.List_Outbound_SID_MaxChars);
  row.destination = ListCodeText(HostText(data.GetDestination()));
}

void DrawOutbound(HDC dc, CAXscreen& d, WindowDrawingSet& set, int windowId, const std::string& end,
                  const RunwayEndWindow& w) {
  std::vector<DepartedRow>* rows = RowsAt(gShared.OutboundLists, w.Index);
  if (!rows) return;
  const ListScale s = ListScale::Current();
  const ViewSettings& view = gSettings.CurrentViewSettings;
  const int sidChars = view.List_Outbound_SID_MaxChars;
  const double sidWidth = std::max(sidChars + 1, 4);
  int width = 0;
  for (bool five : {d.List_Outbound_TYPE, d.List_Outbound_SSR, d.List_Outbound_RULE, d.List_Outbound_ADES}) {
    if (five) width += s.C(5);
  }
  if (d.List_Outbound_WTC) width += s.C(2);
  if (d.List_Outbound_SID) width += s.C(sidChars + 1.0);
  const EndWindowPass pass =
      DrawEndWindowFrame(dc, d, set, windowId, w, EndWindowTitle(end, d, " OUTBOUND", " Outbound"), BodyIds::Outbound,
                         width, static_cast<int>(rows->size()));

  const int captions = pass.Window.top + s.TitleHeight() + s.L(12);
  TextOutA(dc, pass.Column(0), captions, "DT");
  TextOutA(dc, pass.Column(6), captions, "C/S");
  const std::pair<bool, std::pair<const char*, double>> headers[] = {
      {d.List_Outbound_TYPE, {"TYPE", 5}}, {d.List_Outbound_WTC, {"W", 2}},         {d.List_Outbound_SSR, {"SSR", 5}},
      {d.List_Outbound_RULE, {"RULE", 5}}, {d.List_Outbound_SID, {"SID", sidWidth}}, {d.List_Outbound_ADES, {"ADES", 5}}};
  double c = 17;
  for (const auto& [shown, header] : headers) {
    if (!shown) continue;
    TextOutA(dc, pass.Column(c), captions, header.first);
    c += header.second;
  }

  EuroScopePlugIn::CPlugIn* plugin = d.GetPlugIn();
  for (std::size_t n = 0; n < rows->size(); ++n) {
    DepartedRow& row = (*rows)[n];
    const CFlightPlan plan = plugin ? plugin->FlightPlanSelect(row.displayCallsign.c_str()) : CFlightPlan();
    RefreshDepartedRow(row, plan);
    const int y = pass.Baseline(static_cast<int>(n));
    if (n > 0) DrawRowSeparator(dc, set, s, pass.Window.left, pass.Window.right - 1, y);
    const int left = pass.X0() + s.C(-0.33);
    d.AddScreenObject(windowId, (OutboundListIds::Row + std::to_string(n)).c_str(),
                      RECT{left, y - s.L(11), left + s.C(5.67), y + s.L(2)}, false, "");

    const long long elapsed = gShared.CurrentTime - row.departureTime;
    char since[32];
    std::snprintf(since, sizeof since, "%02lld:%02lld", elapsed / 60, elapsed % 60);
    TextOutA(dc, pass.Column(0), y, since);
    DrawShadedCallsign(dc, set, d, s, pass.X0(), 6, y, row.callsign,
                       ShadeOfTarget(OutboundAlertChain(), row.targetCallsign));
    // Still no target after the coupling time: the code has not been seen.
    const bool uncoupled = elapsed > view.List_Outbound_CouplingTime && !plan.GetCorrelatedRadarTarget().IsValid();
    CellRow cells(dc, pass, y, d.Color_WForeground);
    cells.Cell(d.List_Outbound_TYPE, 5, row.aircraftType);
    cells.Cell(d.List_Outbound_WTC, 2, row.wakeCategory);
    cells.Cell(d.List_Outbound_SSR, 5, row.squawk, row.squawkMismatch || uncoupled, d.Color_Warning);
    cells.Cell(d.List_Outbound_RULE, 5, row.flightRules);
    cells.Cell(d.List_Outbound_SID, sidWidth, row.sid);
    cells.Cell(d.List_Outbound_ADES, 5, row.destination);
  }
}

// Every window of the family whose index the id names (a designator that
// occurs twice shares its index).
template <class Draw>
void DrawEndWindows(HDC dc, int windowId, int idBase, CAXscreen& d, const std::map<std::string, RunwayEndWindow>& family,
                    WindowDrawingSet& set, Draw draw) {
  for (const auto& [end, window] : family) {
    if (window.Index == windowId - idBase && IsShown(window, d)) draw(dc, d, set, windowId, end, window);
  }
}

}  // namespace

void DrawInboundWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  DrawEndWindows(dc, windowId, InboundWindowIdBase, display, display.InboundWindows, set, DrawInbound);
}

void DrawOutboundWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  DrawEndWindows(dc, windowId, OutboundWindowIdBase, display, display.OutboundWindows, set, DrawOutbound);
}

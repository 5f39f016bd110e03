// The tool windows of a ground display: runway configuration (23), RVR (24),
// QNH (25), METAR (26) and clock (27). Each sizes itself from its content
// (the METAR window keeps the size it was given), draws its frame and its
// values from the METAR store, the active runways and the clock.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/tool_window_drawing.h"
#include "display/weather_values.h"
#include "interaction/interaction_state.h"
#include "display/window_frame.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// Linear search; an empty list gives false.
bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// Gives null when the METAR store has no report for the airport; the pointer stays valid only
// while that entry stays in the store.
const MetarReport* FindMetar(const std::string& airport) {
  const auto it = gShared.MetarReports.find(airport);
  return it == gShared.MetarReports.end() ? nullptr : &it->second;
}

// What a list-font window shares: the scales, its edges and the header strip.
struct ToolWindowLayout {
  // H is the title height (15 window-scaled px) and RH the row height (16 list-scaled px). Both
  // read Sw and Sl, which are declared earlier and so are initialised first; moving L, T, H, RH
  // above those four fields would make H and RH read them before they are set.
  explicit ToolWindowLayout(const FixedWindow& w)
      : L(w.Frame.Left), T(w.Frame.Top), H(ScaledPixels(15 * Sw)), RH(ScaledPixels(16 * Sl)) {}
  double Sw = gSettings.System_GUI_Scale_Windows;
  double Sl = gSettings.System_GUI_Scale_Lists;
  double cL = gInteraction.ListCharWidth;
  double cW = gInteraction.WindowCharWidth;
  int L, T, H, RH;
  int W(double v) const { return ScaledPixels(v * Sw); }
  int Lpx(double v) const { return ScaledPixels(v * Sl); }
  // ListCols and WindowCols turn a count of characters into pixels using the mean character widths
  // of the list and window fonts.
  int ListCols(double v) const { return ScaledPixels(v * cL); }
  int WindowCols(double v) const { return ScaledPixels(v * cW); }
};

void DrawFrame(CAXscreen& d, HDC dc, WindowDrawingSet& set, int id, const char* title, const char* body,
               const FixedWindow& w, bool alternate) {
  SelectObject(dc, set.WindowFont);
  DrawWindowFrame(d, d, dc, id, title, id, body, w.Frame.Left, w.Frame.Top, w.Frame.Right, w.Frame.Bottom, alternate,
                  false, false);
}

// The raised header strip of the list-font windows; returns its text baseline.
int DrawHeaderStrip(HDC dc, WindowDrawingSet& set, const ToolWindowLayout& g, int right) {
  // The strip lies just under the title, one row high, and one pixel inside the left and right
  // borders.
  RECT strip{g.L + 1, g.T + g.H, right - 1, g.T + g.H + g.RH};
  FillRect(dc, &strip, set.BackgroundBrush);
  DrawEdge(dc, &strip, BDR_RAISEDOUTER, BF_RECT);
  // The baseline sits 12 list-scaled px below the strip's top, inside its 16 px height.
  return strip.top + g.Lpx(12);
}

// The separator above every row but the first.
void RowSeparator(HDC dc, const ToolWindowLayout& g, int right, int y) {
  // The line goes 13 list px above the row's baseline, near the top edge of a 16 px row, so it
  // falls between this row and the one above.
  MoveToEx(dc, g.L + 1, y - g.Lpx(13), nullptr);
  LineTo(dc, right - 1, y - g.Lpx(13));
}

// ---- Runway configuration (23) ----

std::string RunwayEndStatus(const std::string& end, const ViewSettings& current) {
  const auto closed = gShared.ClosedRunways.find(current.AirportIcao);
  // A closed end reports CLOSED even if it is also listed for arrivals or departures.
  if (closed != gShared.ClosedRunways.end() && closed->second.contains(end)) return "CLOSED";
  const bool arrival = Contains(current.ArrivalRunwayNames, end);
  const bool departure = Contains(current.DepartureRunwayNames, end);
  // An end in both lists is MIX; an end in neither is N/U.
  if (arrival && departure) return "MIX";
  if (arrival) return "ARR";
  if (departure) return "DEP";
  return "N/U";
}

void DrawRunwayConfiguration(CAXscreen& d, HDC dc, WindowDrawingSet& set) {
  FixedWindow& w = d.RunwayConfigWindow;
  const ViewSettings& current = gSettings.CurrentViewSettings;
  const ToolWindowLayout g(w);
  const int runways = static_cast<int>(current.Runways.size());
  // Width is 11 list characters plus 10 window px. Height is the title plus one row for the header
  // strip and one per runway end: with 2 runways, 2 × 2 + 1 = 5 rows.
  StoreWindowEdges(w, g.L + g.ListCols(11) + g.W(10), g.T + g.H + (2 * runways + 1) * g.RH);
  DrawFrame(d, dc, set, RunwayConfigWindowId, d.DisplayStyle == 0 ? "RWY CONF" : "RWY Conf", BodyIds::RunwayConfig, w,
            false);

  SelectObject(dc, set.ListFont);
  const int right = w.Frame.Right;
  const int header = DrawHeaderStrip(dc, set, g, right);
  SetTextColor(dc, d.Color_WForeground);
  const int x = g.L + g.W(5);
  TextOutA(dc, x, header, "RWY");
  TextOutA(dc, x + g.ListCols(4), header, "MODE");

  std::vector<std::string> rows;
  for (const AirportRunway& runway : current.Runways) {
    for (const std::string* end : {&runway.designator1, &runway.designator2}) {
      // Cutting or padding the designator to exactly 4 characters puts the status at index 4,
      // where the drawing loop splits each row.
      std::string row = end->substr(0, 4);
      row.resize(4, ' ');
      rows.push_back(row + RunwayEndStatus(*end, current));
    }
  }
  // Sorting the joined strings orders rows by designator first, so ends of different runways can
  // interleave, for example 09L, 09R, 27L.
  std::sort(rows.begin(), rows.end());
  SelectObject(dc, set.ListBackgroundPen);
  // The first row's baseline is one row below the header strip's top, offset the same 12 px as the
  // header text.
  int y = g.T + g.H + g.RH + g.Lpx(12);
  for (std::size_t i = 0; i < rows.size(); ++i, y += g.RH) {
    if (i > 0) RowSeparator(dc, g, right, y);
    TextOutA(dc, x, y, std::string_view(rows[i]).substr(0, 4));
    TextOutA(dc, x + g.ListCols(4), y, std::string_view(rows[i]).substr(4));
  }
}

// ---- RVR (24) ----

void DrawRvr(CAXscreen& d, HDC dc, WindowDrawingSet& set) {
  FixedWindow& w = d.RvrWindow;
  const ViewSettings& current = gSettings.CurrentViewSettings;
  const ToolWindowLayout g(w);
  const int runways = static_cast<int>(current.Runways.size());
  // One row per runway, showing both ends, plus the header row; 21 list characters fit STRIP and
  // two RVR columns at 0, 8 and 15 characters.
  StoreWindowEdges(w, g.L + g.ListCols(21) + g.W(10), g.T + g.H + (runways + 1) * g.RH);
  DrawFrame(d, dc, set, RvrWindowId, "RVR", BodyIds::Rvr, w, false);

  SelectObject(dc, set.ListFont);
  const int right = w.Frame.Right;
  // Shades the STRIP column from below the title to the bottom border. This runs before the header
  // strip is drawn, so the strip covers the column's top.
  RECT column{g.L + 1, g.T + g.H, g.L + g.W(5) + g.ListCols(7.5), w.Frame.Bottom - 1};
  FillRect(dc, &column, set.BackgroundBrush);
  const int header = DrawHeaderStrip(dc, set, g, right);
  SetTextColor(dc, d.Color_WForeground);
  const int x = g.L + g.W(5);
  TextOutA(dc, x, header, "STRIP");
  TextOutA(dc, x + g.ListCols(8), header, "RVR");
  TextOutA(dc, x + g.ListCols(15), header, "RVR");

  const MetarReport* metar = FindMetar(current.AirportIcao);
  // Null when there is no METAR or it has no RVR for that end, which leaves that cell blank.
  const auto value = [metar](const std::string& end) -> const std::string* {
    if (!metar) return nullptr;
    const auto it = metar->rvrRaw.find(end);
    return it == metar->rvrRaw.end() ? nullptr : &it->second;
  };
  SelectObject(dc, set.ListBackgroundPen);
  int y = g.T + g.H + g.RH + g.Lpx(12);
  for (std::size_t i = 0; i < current.Runways.size(); ++i, y += g.RH) {
    const AirportRunway& runway = current.Runways[i];
    if (i > 0) RowSeparator(dc, g, right, y);
    TextOutA(dc, x, y, runway.designator1 + "/" + runway.designator2);
    if (const std::string* v = value(runway.designator1)) TextOutA(dc, x + g.ListCols(8), y, *v);
    if (const std::string* v = value(runway.designator2)) TextOutA(dc, x + g.ListCols(15), y, *v);
  }
}

// ---- QNH (25) ----

void DrawQnh(CAXscreen& d, HDC dc, WindowDrawingSet& set) {
  FixedWindow& w = d.QnhWindow;
  const ToolWindowLayout g(w);
  const int du = d.Window_QNH_DisplayUnits;
  const int units = d.Window_QNH_Units;
  const bool qfe = d.Window_QNH_ShowQFE;
  // The width depends on the display units: 11 window characters for unit 2, otherwise 13. When
  // units are not switched and the display unit is 3 or more, all columns show side by side, so
  // the width grows to 37, 24 or 26 characters depending on the units setting.
  int extra = du == 2 ? g.WindowCols(11) : g.WindowCols(13);
  if (!d.Window_QNH_SwitchUnits && du >= 3) {
    extra = units >= 3 ? g.WindowCols(37) : units == 2 ? g.WindowCols(24) : g.WindowCols(26);
  }
  // Height is 110 window px with the QFE row and 75 without it.
  StoreWindowEdges(w, g.L + g.WindowCols(4) + extra, g.T + (qfe ? g.W(110) : g.W(75)));

  PhaseObjects own(dc);
  HFONT large = own.Font(d.System_Windows_Font, 2.0 * g.Sw);
  HFONT small = own.Font(d.System_Windows_Font, 0.8 * g.Sw);
  DrawFrame(d, dc, set, QnhWindowId, "QNH", BodyIds::Qnh, w, true);
  SetTextColor(dc, d.Color_WForeground3);
  own.Select(small);
  TextOutA(dc, g.L + g.WindowCols(1), g.T + g.W(30), "QNH");
  if (qfe) TextOutA(dc, g.L + g.WindowCols(1), g.T + g.W(70), "QFE");

  const int x1 = g.L + (du == 2 ? g.WindowCols(10) : g.WindowCols(12));
  const int y1 = g.T + g.W(55);
  // Registers the small "QNH" label as a button; the next call registers a button over the first
  // value column.
  d.AddScreenObject(QnhWindowId, ToolButtonIds::QnhQfe,
                    RECT{g.L + g.WindowCols(0.5), g.T + g.W(20), g.L + g.WindowCols(4.5), g.T + g.W(33)}, false, "");
  d.AddScreenObject(QnhWindowId, ToolButtonIds::QnhUnit,
                    RECT{x1 + g.WindowCols(0.5), y1 - g.W(15), x1 + g.WindowCols(5.5), y1 + g.W(5)}, false, "");
  // These are the right edges of up to three columns. Each number is right-aligned and its unit
  // label left-aligned at the same x, so the label follows the number.
  const std::array<int, 3> xs{x1, g.L + (units == 2 ? g.WindowCols(23) : g.WindowCols(25)), g.L + g.WindowCols(36)};
  const int y2 = g.T + g.W(95);

  const PressureColumns columns = QnhWindowColumns(du, units);
  const MetarReport* metar = FindMetar(d.View.AirportIcao);
  // The sign is dropped for display. A missing report or a QNH of 0 gives 0, which draws dashes.
  const int v = metar ? std::abs(metar->qnh) : 0;
  const double ratio = PressureRatio(d.View.Airport_Elevation);
  for (const bool qfeRow : {false, true}) {
    // Without QFE only the QNH row is drawn.
    if (qfeRow && !qfe) break;
    const int y = qfeRow ? y2 : y1;
    for (int i = 0; i < columns.Count; ++i) {
      const PressureColumn column = columns.Columns[i];
      if (v == 0) {
        own.Select(large);
        SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
        TextOutA(dc, xs[i], y, PressureDashes(column));
        continue;
      }
      own.Select(small);
      SetTextAlign(dc, TA_LEFT | TA_BASELINE);
      TextOutA(dc, xs[i], y, PressureUnitLabel(v, column));
      const int shown = PressureInColumn(v, column);
      own.Select(large);
      SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
      // QFE is the shown QNH times the elevation ratio, truncated: 1013 × 0.98 = 992.74 gives 992.
      TextOutA(dc, xs[i], y, std::to_string(qfeRow ? static_cast<int>(shown * ratio) : shown));
    }
  }
  // The text alignment is reset to left and baseline, as the other windows expect.
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
}

// ---- METAR (26) ----

void DrawMetar(CAXscreen& d, HDC dc, WindowDrawingSet& set) {
  FixedWindow& w = d.MetarWindow;
  const ToolWindowLayout g(w);
  WindowFrame& f = w.Frame;
  // Right and Bottom both at −1 mark a window that has not been sized yet. It then takes its size
  // from the settings once, and afterwards keeps whatever edges are stored.
  if (f.Right == -1 && f.Bottom == -1) {
    StoreWindowEdges(w, g.L + g.W(gSettings.Window_METAR.Width), g.T + g.W(gSettings.Window_METAR.Height));
  }
  DrawFrame(d, dc, set, MetarWindowId, "METAR", BodyIds::Metar, w, true);
  if (const MetarReport* metar = FindMetar(d.View.AirportIcao)) {
    SelectObject(dc, set.WindowFont);
    SetTextColor(dc, d.Color_WForeground3);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    // Makes the text background transparent so the text lies on the frame's own colour; the
    // previous mode is put back after drawing.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    RECT text{g.L + g.W(5), g.T + g.W(19), f.Right - g.W(5), f.Bottom - g.W(5)};
    // The report wraps at word breaks. A word that runs past the rectangle ends in an ellipsis,
    // and '&' is drawn as is.
    DrawTextA(dc, metar->rawText, &text, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_WORD_ELLIPSIS | DT_NOPREFIX);
    SetBkMode(dc, previousMode);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  }
  // The resize grip is drawn even when no report exists.
  DrawResizeGrip(d, dc, MetarWindowId, f.Right, f.Bottom, set.BorderPen, set.TitleBarBrush);
}

// ---- Clock (27) ----

void DrawClock(CAXscreen& d, HDC dc, WindowDrawingSet& set) {
  FixedWindow& w = d.ClockWindow;
  const ToolWindowLayout g(w);
  // The size is fixed: 22.5 window characters wide and 90 px high.
  StoreWindowEdges(w, g.L + g.WindowCols(22.5), g.T + g.W(90));
  PhaseObjects own(dc);
  HFONT large = own.Font(d.System_Windows_Font, 2.5 * g.Sw);
  DrawFrame(d, dc, set, ClockWindowId, "Clock", BodyIds::Clock, w, true);
  const int cx = (w.Frame.Left + w.Frame.Right) / 2;
  const std::tm& t = gShared.CurrentTimeUtc;

  SetTextColor(dc, d.Color_CW_DimText);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  TextOutA(dc, cx, g.T + g.W(33), ClockDateText(t));
  own.Select(large);
  const int y = g.T + g.W(67);
  // With centred alignment, each two-digit field is centred at −6.5, 0 and +6.5 characters from
  // the middle, and the colons sit halfway between them.
  TextOutA(dc, cx - g.WindowCols(3.25), y, ":");
  TextOutA(dc, cx + g.WindowCols(3.25), y, ":");
  // Seconds stay in the dim colour, drawn before the colour change; hours and minutes are drawn in
  // foreground 3.
  TextOutA(dc, cx + g.WindowCols(6.5), y, fmt::format("{:02d}", t.tm_sec));
  SetTextColor(dc, d.Color_WForeground3);
  TextOutA(dc, cx - g.WindowCols(6.5), y, fmt::format("{:02d}", t.tm_hour));
  TextOutA(dc, cx, y, fmt::format("{:02d}", t.tm_min));
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
}

}  // namespace

std::string ClockDateText(const std::tm& t) {
  static constexpr std::array<const char*, 7> Days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Index 0 and any out-of-range value both give "Sun"; the month index works the same way with
  // "Dec". For example, tm_wday 3 gives "Wed" and tm_mon 2 gives "Mar".
  const char* day = t.tm_wday >= 1 && t.tm_wday <= 6 ? Days[t.tm_wday] : "Sun";
  const char* month = t.tm_mon >= 0 && t.tm_mon <= 10 ? Months[t.tm_mon] : "Dec";
  // tm_year counts years from 1900, hence the offset; the day of the month is not padded.
  return fmt::format("{:s} {:d} {:s} {:d}", day, t.tm_mday, month, t.tm_year + 1900);
}

// Width and height come from the stored Left and Top, so those must be set before this call.
void StoreWindowEdges(FixedWindow& window, int right, int bottom) {
  WindowFrame& f = window.Frame;
  f.Right = right;
  f.Bottom = bottom;
  f.Width = right - f.Left;
  f.Height = bottom - f.Top;
}

void DrawResizeGrip(EuroScopePlugIn::CRadarScreen& screen, HDC dc, int windowId, int right, int bottom, HPEN border,
                    HBRUSH fill) {
  // The grip is a square, 14 window-scaled px on each side, at the bottom-right corner.
  const int g = ScaledPixels(14 * gSettings.System_GUI_Scale_Windows);
  // The DC's previous pen and brush are put back after drawing.
  HPEN previousPen = SelectObject(dc, border);
  HBRUSH previousBrush = SelectObject(dc, fill);
  Rectangle(dc, right - g, bottom - g, right, bottom);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  // The grip is the only object here registered as moveable; all the other window objects pass
  // false.
  screen.AddScreenObject(windowId, FrameIds::Resize, RECT{right - g, bottom - g, right, bottom}, true, "");
}

void DrawToolWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  // Outside ground mode no tool window is drawn, whether it is open or not.
  if (!gInteraction.GroundModeActive) return;
  switch (windowId) {
    case RunwayConfigWindowId:
      if (display.RunwayConfigWindow.Open) DrawRunwayConfiguration(display, dc, set);
      return;
    case RvrWindowId:
      if (display.RvrWindow.Open) DrawRvr(display, dc, set);
      return;
    case QnhWindowId:
      if (display.QnhWindow.Open) DrawQnh(display, dc, set);
      return;
    case MetarWindowId:
      if (display.MetarWindow.Open) DrawMetar(display, dc, set);
      return;
    case ClockWindowId:
      if (display.ClockWindow.Open) DrawClock(display, dc, set);
      return;
    // Unknown window ids draw nothing.
    default: return;
  }
}

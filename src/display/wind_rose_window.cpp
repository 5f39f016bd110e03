// The wind rose of one runway end (windows 99500 + i): the wind of the
// airport's last METAR against the runway, its direction, speed, gust and
// components, and in the wide layout a panel with visibility, runway visual
// range, weather, clouds and the QFE at the threshold.
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/weather_values.h"
#include "interaction/interaction_state.h"
#include "display/window_frame.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// Sw is read from the window GUI scale when each instance is built. The other fields are filled in
// by DrawWindRose before any drawing.
struct RoseGeometry {
  double Sw = gSettings.System_GUI_Scale_Windows;
  int L = 0, T = 0, R = 0, B = 0;
  int cx = 0, cy = 0, r = 0;
  int W(double v) const { return ScaledPixels(v * Sw); }
  // The point at a compass bearing (degrees) and radius around the centre.
  POINT At(double bearing, double radius) const {
    // Bearings are clockwise from up. Screen y grows downward, so the cosine is subtracted:
    // bearing 90 at radius 70 gives (cx + 70, cy).
    const double b = bearing * DegToRad;
    return POINT{cx + static_cast<int>(std::lround(std::sin(b) * radius)),
                 cy - static_cast<int>(std::lround(std::cos(b) * radius))};
  }
};

int TextWidth(HDC dc, std::string_view text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, &size);
  return size.cx;
}

// Right-aligned words of a component line, from the right: unit, number, word.
int DrawComponent(HDC dc, const RoseGeometry& g, HFONT large, HFONT small, int y, std::string_view unit, int uw,
                  int value, std::string_view word) {
  // Draws from a fixed right edge leftwards and relies on the caller having set TA_RIGHT. uw must
  // be the unit's width in the small font.
  int x = g.L + g.W(195);
  SelectObject(dc, small);
  TextOutA(dc, x, y, unit);
  x -= uw;
  SelectObject(dc, large);
  // Only the magnitude is printed, because the word passed in already carries the sign.
  const std::string number = std::to_string(std::abs(value));
  TextOutA(dc, x, y, number);
  SIZE size{};
  GetTextExtentPoint32A(dc, number, &size);
  x -= size.cx;
  SelectObject(dc, small);
  TextOutA(dc, x, y, word);
  // The number's height is returned so the caller can place the next component line above this
  // one.
  return size.cy;
}

std::string QfeText(const CAXscreen& d, const WindRoseWindow& rose, int qnh) {
  for (const AirportRunway& runway : d.View.Runways) {
    // The rose's end can match either end of a runway, and the matching end's threshold elevation
    // is used.
    if (runway.designator1 != rose.RunwayEnd && runway.designator2 != rose.RunwayEnd) continue;
    const int elevation = runway.designator1 == rose.RunwayEnd ? runway.thresholdElevation1 : runway.thresholdElevation2;
    if (elevation < -9999 || qnh == 0) return {};
    return WindRoseQfeText(qnh, PressureRatio(elevation), d.View.Window_WindRose_Units_QFE);
  }
  return {};
}

std::string CloudText(const CloudLayer& layer, bool metres) {
  // A negative height prints only the layer text.
  if (layer.height < 0) return layer.text;
  if (metres) {
    // Feet are converted to metres and rounded to tens: 2500 ft is 762 m, which prints 760.
    return fmt::format("{:s}{:5d} M", layer.text, 10 * static_cast<int>(std::lround(layer.height * 0.3048 / 10)));
  }
  return fmt::format("{:s}{:5d} FT", layer.text, layer.height);
}

// The weather panel of the wide layout.
void DrawWidePanel(CAXscreen& d, HDC dc, const RoseGeometry& g, const WindRoseWindow& rose, const MetarReport& m,
                   HBRUSH background, HFONT windowFont) {
  // The panel fills the width right of the rose, from 200 scaled units, and starts below the
  // 15-unit title strip.
  RECT panel{g.L + g.W(200), g.T + g.W(15) + 1, g.R - 1, g.B - 1};
  FillRect(dc, &panel, background);
  const std::string qfe = QfeText(d, rose, std::abs(m.qnh));
  const std::size_t weatherLines = std::max<std::size_t>(1, m.weather.size());
  const std::size_t cloudLines = std::max<std::size_t>(1, m.clouds.size());
  // q counts the panel's lines. Each gap below gives double spacing only while q is within its own
  // limit, so a panel that grows longer tightens its gaps one by one.
  const std::size_t q = 5 + (m.minimumVisibility.empty() ? 0 : 1) + 1 + weatherLines + cloudLines + (qfe.empty() ? 0 : 2);
  const int d1 = g.W(16);
  // With one weather line, one cloud line and nothing else, q is 8 and every gap doubles. With a
  // minimum visibility, three weather lines, three cloud lines and a QFE, q is 15 and only the QFE
  // gap still doubles.
  const auto gap = [&](std::size_t limit) { return q <= limit ? 2 * d1 : d1; };

  SelectObject(dc, windowFont);
  SetTextColor(dc, d.Color_WForeground);
  const int xl = g.L + g.W(210);
  const int xr = g.R - g.W(15);
  int y = g.T + g.W(19);
  const auto line = [&](std::string_view label, const std::string& value) {
    if (!label.empty()) {
      SetTextAlign(dc, TA_LEFT | TA_TOP);
      TextOutA(dc, xl, y, label);
    }
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    // The label is left-aligned at xl and the value right-aligned at xr. An empty value shows
    // "--". TA_RIGHT is left selected afterwards.
    TextOutA(dc, xr, y, value.empty() ? std::string("--") : value);
  };
  const auto rvr = [&m](const std::string& end) {
    const auto it = m.rvrText.find(end);
    // A runway end with no RVR entry gives an empty string, which shows as "--".
    return it == m.rvrText.end() ? std::string() : it->second;
  };

  line("Visibility", m.visibility);
  if (!m.visibility.empty() && !m.minimumVisibility.empty()) {
    y += d1;
    line({}, m.minimumVisibility);
  }
  y += gap(13);
  line("RVR TDZ", rvr(rose.RunwayEnd));
  y += d1;
  // The second RVR line looks up the opposite end, for example 27R for 09L.
  line("    END", rvr(FarRunwayEnd(rose.RunwayEnd)));
  y += gap(14);
  // At least one line is drawn, so an empty list still shows its label with "--". Only the first
  // line carries the label.
  for (std::size_t i = 0; i < weatherLines; ++i) {
    if (i > 0) y += d1;
    line(i == 0 ? "Rain" : "", i < m.weather.size() ? m.weather[i] : std::string());
  }
  y += gap(12);
  for (std::size_t i = 0; i < cloudLines; ++i) {
    if (i > 0) y += d1;
    line(i == 0 ? "Cloud" : "",
         i < m.clouds.size() ? CloudText(m.clouds[i], d.View.Window_WindRose_Units_Clouds) : std::string());
  }
  if (!qfe.empty()) {
    y += gap(15);
    line("QFE", qfe);
  }
}

void DrawWindRose(CAXscreen& d, HDC dc, WindowDrawingSet& set, int id, WindRoseWindow& rose) {
  RoseGeometry g;
  g.L = rose.Left;
  g.T = rose.Top;
  // The computed right and bottom edges are written back into the window record as well. The wide
  // layout is 200 scaled units wider for the panel.
  g.R = rose.Right = g.L + g.W(rose.Wide ? 410 : 210);
  g.B = rose.Bottom = g.T + g.W(215);
  g.cx = g.L + g.W(95);
  g.cy = g.T + g.W(110);
  g.r = g.W(70);

  PhaseObjects own(dc);
  HFONT large = own.Font(d.System_Windows_Font, 1.8 * g.Sw);
  HFONT small = own.Font(d.System_Windows_Font, 0.8 * g.Sw);
  HPEN p2 = own.Pen(g.W(2), d.Color_WBackground4);
  HPEN p4 = own.Pen(g.W(4), d.Color_WForeground3);
  HPEN p10 = own.Pen(g.W(10), d.Color_WRW_Runway);
  HPEN p6 = own.Pen(g.W(6), d.Color_WRW_WindVar);
  HBRUSH bf = own.Brush(d.Color_WForeground3);
  HBRUSH bw = own.Brush(d.Color_WRW_WindDir);
  HBRUSH bb = own.Brush(d.Color_WRW_Background);

  own.Select(set.WindowFont);
  DrawWindowFrame(d, d, dc, id, d.DisplayStyle == 0 ? "WIND ROSE" : "Wind Rose", id, BodyIds::WindRose, g.L, g.T, g.R,
                  g.B, true, false, false);

  const auto found = gShared.MetarReports.find(d.View.AirportIcao);
  // Without a report for the airport, a default-constructed report is drawn.
  const MetarReport m = found == gShared.MetarReports.end() ? MetarReport{} : found->second;
  const int magnetic = MagneticWindDirection(m.windDirection, d.View.Airport_MagVar);
  // This is the same rounded correction that MagneticWindDirection applies, and it is used here
  // for the variation arc.
  const int correction = 10 * static_cast<int>(std::lround(d.View.Airport_MagVar / 10.0));
  const double k = WindSpeedFactor(d.View.Window_WindRose_Units_Wind, m.windUnit);
  const std::string unit(WindSpeedUnit(d.View.Window_WindRose_Units_Wind, m.windUnit));
  own.Select(small);
  // The unit width is measured with the small font selected, because units are drawn in that font.
  // It is then used to lay out the speed and the components.
  const int uw = TextWidth(dc, unit);

  // Runway through the centre, wind wedge, ring and variation arc.
  own.Select(p10);
  const POINT end = g.At(rose.Heading - d.View.Airport_MagVar, g.W(20) + g.r);
  MoveToEx(dc, end.x, end.y, nullptr);
  // The runway is drawn from one end point through the centre to its mirror point, so it extends
  // 20 scaled units past the ring on both sides.
  LineTo(dc, 2 * g.cx - end.x, 2 * g.cy - end.y);
  // A direction of 0 (variable or calm) or below (unknown) draws no wedge.
  if (m.windDirection >= 1) {
    own.Select(p2);
    own.Select(bw);
    const POINT wedge[] = {{g.cx, g.cy}, g.At(magnetic - 5, g.r), g.At(magnetic + 5, g.r)};
    Polygon(dc, wedge, 3);
  }
  own.Select(p4);
  // AngleArc draws a line from the current position to the arc's start, so the pen is first moved
  // to the ring's 0 degree point, at the right.
  MoveToEx(dc, g.cx + g.r, g.cy, nullptr);
  AngleArc(dc, g.cx, g.cy, static_cast<DWORD>(g.r), 0.0f, 360.0f);
  if (m.windVariableFrom != 0) {
    // v is the variable range's end bearing, corrected to the rose's directions.
    const int v = ((m.windVariableTo + 360 - correction) % 360 + 360) % 360;
    int sweep = m.windVariableTo - m.windVariableFrom + 10;
    // A range that crosses north is wrapped. From 340 to 020 gives 20 - 340 + 10 + 360 = 50.
    if (m.windVariableTo < m.windVariableFrom) sweep += 360;
    own.Select(p6);
    const POINT start = g.At(v + 3, g.r);
    MoveToEx(dc, start.x, start.y, nullptr);
    // GDI angles run counterclockwise from the right, so bearing v+3 is 87 - v. With sweep - 4 the
    // arc runs back from 3 degrees past the range's end to 3 degrees past its start; the 340 to
    // 020 range spans bearings 023 to 337.
    AngleArc(dc, g.cx, g.cy, static_cast<DWORD>(g.r), static_cast<float>(87 - v), static_cast<float>(sweep - 4));
  }
  own.Select(p2);
  const int w = g.W(2);
  // There are 36 ticks at 5, 15, … 355, each crossing the ring by the pen width plus one pixel on
  // both sides.
  for (int b = 5; b < 360; b += 10) {
    const POINT inner = g.At(b, g.r - w - 1);
    const POINT outer = g.At(b, g.r + w + 1);
    MoveToEx(dc, inner.x, inner.y, nullptr);
    LineTo(dc, outer.x, outer.y);
  }
  own.Select(bb);
  // The disc is drawn after the wedge, so the wedge shows only between the disc and the ring. This
  // leaves the centre clear for the direction and speed text.
  const int disc = static_cast<int>(std::lround(0.6 * g.r));
  Ellipse(dc, g.cx - disc, g.cy - disc, g.cx + disc, g.cy + disc);

  // Ring labels and the runway end.
  SetTextColor(dc, d.Color_WForeground3);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  const int rl = g.W(57);
  for (int b = 30; b <= 360; b += 30) {
    const POINT p = g.At(b, rl);
    // The labels run 30 to 360, so north reads 360. The +5 offset lowers each baseline toward the
    // label radius.
    TextOutA(dc, p.x, p.y + g.W(5), std::to_string(b));
  }
  SelectObject(dc, set.WindowFont);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  TextOutA(dc, g.L + g.W(5), g.T + g.W(19), rose.RunwayEnd);

  // Gust, then the components from the bottom up.
  if (m.windGust >= 1) {
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    int x = g.L + g.W(5);
    const int y = g.B - g.W(5);
    SelectObject(dc, small);
    TextOutA(dc, x, y, "MAX");
    x += TextWidth(dc, "MAX");
    SelectObject(dc, large);
    const std::string gust = std::to_string(std::lround(m.windGust * k));
    TextOutA(dc, x, y, gust);
    x += TextWidth(dc, gust);
    SelectObject(dc, small);
    TextOutA(dc, x, y, unit);
  }
  // Components need both a direction and a speed. The crosswind takes the bottom line, and the
  // headwind sits above it, raised by 0.9 of the number height. A zero component is left out, so a
  // lone headwind takes the bottom line.
  if (m.windDirection >= 1 && m.windSpeed >= 1) {
    const WindComponents c = RunwayWindComponents(rose.Heading, m.windDirection, m.windSpeed, k);
    SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
    int y = g.B - g.W(5);
    if (c.Cross != 0) {
      const int height = DrawComponent(dc, g, large, small, y, unit, uw, c.Cross, c.Cross > 0 ? "RIGHT" : "LEFT");
      y -= static_cast<int>(0.9 * height);
    }
    if (c.Head != 0) DrawComponent(dc, g, large, small, y, unit, uw, c.Head, c.Head > 0 ? "HEAD" : "TAIL");
  }

  // Direction in the centre, speed below it.
  SelectObject(dc, large);
  const std::string speed = m.windSpeed < 1 ? std::string("--") : std::to_string(std::lround(m.windSpeed * k));
  SIZE speedSize{};
  GetTextExtentPoint32A(dc, speed, &speedSize);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  if (m.windDirection >= 1) {
    // A magnetic direction of 0 is shown as 360.
    TextOutA(dc, g.cx, g.cy, fmt::format("{:03d}\xB0", magnetic == 0 ? 360 : magnetic));
  } else if (m.windDirection < 0) {
    TextOutA(dc, g.cx, g.cy, "---\xB0");
  } else if (m.windSpeed >= 1) {
    TextOutA(dc, g.cx, g.cy, "VRB");
  } else {
    // CALM is lowered by half the speed text's height, because no speed line is drawn under it.
    TextOutA(dc, g.cx, g.cy + speedSize.cy / 2, "CALM");
  }
  if (m.windSpeed != 0) {
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    // The speed ends 5 scaled units right of the centre. The unit is then right-aligned uw further
    // right, so it fills the slot next to the number.
    TextOutA(dc, g.cx + g.W(5), g.cy + g.W(2), speed);
    SelectObject(dc, small);
    TextOutA(dc, g.cx + g.W(5) + uw, g.cy + g.W(4), unit);
  }

  if (rose.Wide) DrawWidePanel(d, dc, g, rose, m, set.Background2Brush, set.WindowFont);

  // The layout button: an arrow towards the other layout.
  RECT mode{g.R - g.W(10), g.T + g.W(15) + 1, g.R - 1, g.B - 1};
  FillRect(dc, &mode, bb);
  d.AddScreenObject(id, ToolButtonIds::WindRoseLayout, mode, false, "");
  // In the narrow layout the arrow's tip is at R-2 and its base at R-8, so it points right. In the
  // wide layout the two swap, so it points left.
  const int a = rose.Wide ? g.W(2) : g.W(8);
  const int b = rose.Wide ? g.W(8) : g.W(2);
  // The null pen fills the arrow with bf without an outline.
  own.Select(static_cast<HPEN>(GetStockObject(NULL_PEN)));
  own.Select(bf);
  const POINT arrow[] = {{g.R - a, g.T + g.W(105)}, {g.R - b, g.T + g.W(110)}, {g.R - a, g.T + g.W(115)}};
  Polygon(dc, arrow, 3);
  // Left-baseline alignment is set for whatever is drawn next on this context.
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
}

}  // namespace

void DrawWindRoseWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  // A window id below the base turns into a huge index, which the bounds check rejects.
  const std::size_t index = static_cast<std::size_t>(windowId - WindRoseWindowIdBase);
  if (index >= display.WindRoseWindows.size() || !gInteraction.GroundModeActive) return;
  WindRoseWindow& rose = display.WindRoseWindows[index];
  // A rose is drawn when it is open or raised automatically for arrivals or departures, and only
  // in ground mode.
  if (rose.Open || rose.AutoArrival || rose.AutoDeparture) DrawWindRose(display, dc, set, windowId, rose);
}

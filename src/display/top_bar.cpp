// The top bar of a display: the strip across the top of the radar area with
// the pin, the SETTINGS, WINDOW and FUNCTIONS openers, the alerts icon, the
// QNH and LVP boxes, the monitor switches, the clock and the DEV opener.
// Drawn in phase 2 after the aircraft, so it lies over them; every element
// is a top-bar screen object (the bar itself, "TopBarArea", a background one).
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/top_bar_clicks.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// The switches in each style's order; the flat style puts a separator
// after RIM and RVM.
constexpr std::array<const MonitorSwitch*, 2> kFlatRunwaySwitches{&RimSwitch, &RvmSwitch};
constexpr std::array<const MonitorSwitch*, 7> kFlatOtherSwitches{&RumSwitch, &ApmSwitch, &ApwSwitch, &IcmSwitch,
                                                                 &OsmSwitch, &CbmSwitch, &EcmSwitch};

// The openers left of the alerts icon.
constexpr std::array<const MenuOpener*, 3> kOpeners{&SettingsOpener, &WindowOpener, &FunctionsOpener};

bool AnyMenuOpen(const DisplayData& d) { return d.SetMenuOpen || d.WinMenuOpen || d.FuncMenuOpen || d.DevMenuOpen; }

double GlobalMenuScale() { return gSettings.System_GUI_Scale_GlobalMenu; }

// One drawing of the bar. t(k) is int(k x GM).
class TopBarPainter {
 public:
  TopBarPainter(CAXscreen& display, PhaseObjects& objects)
      : d_(display), objects_(objects), dc_(objects.Dc()), ui_(gInteraction), gm_(GlobalMenuScale()) {
    const RECT& area = ui_.RadarArea;
    left_ = area.left;
    top_ = area.top;
    right_ = area.right;
    bar_ = {left_ - 10, top_, right_ + 10, top_ + t(21)};
    bandTop_ = bar_.top + t(2);
    bandBottom_ = bar_.bottom - t(2);
    baseline_ = top_ + t(14);
    radius_ = t(6);
  }

  void Draw() {
    SetUp();
    DrawPin();
    Separator(left_ + t(20));
    DrawOpeners(left_ + t(22));
    int x = DrawAlertsIcon();
    if (d_.System_GlobalMenu_QNH) x = DrawQnhBox(x + t(2));
    SelectObject(dc_, smallFont_);
    if (d_.View.Airport_LVP) x = DrawLvpBox(x + t(2));
    const int switchesRight = DrawMonitorSwitches(x + t(2));
    // What only the switches used goes back; the clock draws with the rest.
    if (objects_.SavedPen()) SelectObject(dc_, objects_.SavedPen());
    if (objects_.SavedBrush()) SelectObject(dc_, objects_.SavedBrush());
    DrawClockAndDevOpener(switchesRight);
    if (objects_.SavedFont()) SelectObject(dc_, objects_.SavedFont());
    if (objects_.SavedPen()) SelectObject(dc_, objects_.SavedPen());
    SetTextAlign(dc_, TA_LEFT | TA_BASELINE);
  }

 private:
  int t(double k) const { return ScaledPixels(k * gm_); }
  int Sw(double k) const { return ScaledPixels(k * smallWidth_); }
  int Cw(double k) const { return ScaledPixels(k * charWidth_); }

  void Register(const char* id, RECT area, int type = TopBarObjectType) {
    d_.AddScreenObject(type, id, area, false, "");
  }
  // A rectangle over the bar's height or over its box band.
  RECT BarSpan(int from, int to) const { return {from, bar_.top, to, bar_.bottom}; }
  RECT Band(int from, int to) const { return {from, bandTop_, to, bandBottom_}; }

  void SetUp() {
    const FontSpec& font = d_.System_GlobalMenu_Font;
    menuFont_ = objects_.Font(font, gm_);
    smallFont_ = objects_.Font(font, gm_ * 0.8);
    foregroundPen_ = objects_.Pen(t(1), d_.Color_WForeground);
    foreground2Pen_ = objects_.Pen(t(1), d_.Color_WForeground2);
    warningPen_ = objects_.Pen(t(1), d_.Color_Warning);
    backgroundBrush_ = objects_.Brush(d_.Color_WBackground);
    cautionBrush_ = objects_.Brush(d_.Color_Caution);
    informationBrush_ = objects_.Brush(d_.Color_Information);
    background3Brush_ = objects_.Brush(d_.Color_WBackground3);
    foregroundBrush_ = objects_.Brush(d_.Color_WForeground);
    foreground2Brush_ = objects_.Brush(d_.Color_WForeground2);
    warningBrush_ = objects_.Brush(d_.Color_Warning);

    objects_.Select(menuFont_);
    charWidth_ = ui_.MenuCharWidth = MeanCharWidth(dc_);
    objects_.Select(smallFont_);
    smallWidth_ = ui_.MenuSmallCharWidth = MeanCharWidth(dc_);

    FillRect(dc_, &bar_, backgroundBrush_);
    DrawEdge(dc_, &bar_, BDR_RAISEDOUTER, BF_BOTTOM);
    Register(BackgroundIds::TopBarArea, bar_, BackgroundObjectType);
    if (ui_.TopBarHoverCleared && !PtInRect(&bar_, ui_.CursorPoint)) ui_.TopBarHoverCleared = false;
    SetTextColor(dc_, d_.Color_WForeground);
    SetTextAlign(dc_, TA_LEFT | TA_BASELINE);
  }

  // A sunken groove two pixels wide over the box band; gives its right edge.
  int Separator(int x) {
    RECT groove = Band(x, x + 2);
    DrawEdge(dc_, &groove, BDR_SUNKENINNER, BF_RECT);
    return x + 2;
  }

  void RoundBox(int from, int to) { RoundRect(dc_, from, bandTop_, to, bandBottom_, radius_, radius_); }

  void DrawPin() {
    Register(PinButtonId, RECT{left_ + t(2), bandTop_, left_ + t(18), bandBottom_ - 1});
    if (d_.System_GlobalMenu_Pin) {
      SelectObject(dc_, foreground2Pen_);
      SelectObject(dc_, backgroundBrush_);
      RoundRect(dc_, left_ + t(2), bandTop_, left_ + t(18), bandBottom_ - 1, radius_, radius_);
    }
    SelectObject(dc_, foregroundPen_);
    SelectObject(dc_, backgroundBrush_);
    MoveToEx(dc_, left_ + t(10), top_ + t(10), nullptr);
    LineTo(dc_, left_ + t(6), top_ + t(14));
    Ellipse(dc_, left_ + t(8), top_ + t(8), left_ + t(12) + 1, top_ + t(12) + 1);
    Ellipse(dc_, left_ + t(10), top_ + t(6), left_ + t(14) + 1, top_ + t(10) + 1);
  }

  // The three menu openers from x, and the separator after them.
  void DrawOpeners(int x) {
    for (const MenuOpener* opener : kOpeners) {
      const int right = x + Sw(opener->Chars);
      RECT area = BarSpan(x, right);
      if (d_.DisplayStyle == 0 && d_.*opener->Open) DrawEdge(dc_, &area, BDR_RAISEDOUTER, BF_RECT);
      Register(opener->Id, area);
      TextOutA(dc_, x, baseline_, d_.DisplayStyle == 0 ? opener->Classic : opener->Flat);
      x = right;
    }
    openersRight_ = x;
    Separator(x);
  }

  // The warning triangle, filled while an alert is listed; gives the
  // separator's right after it.
  int DrawAlertsIcon() {
    const int xs = openersRight_;
    const POINT corners[3] = {{xs + t(6), top_ + t(15)}, {xs + t(11), top_ + t(5)}, {xs + t(16), top_ + t(15)}};
    SelectObject(dc_, warningPen_);
    if (gShared.AlertList.empty()) {
      SelectObject(dc_, GetStockObject(NULL_BRUSH));
    } else {
      SelectObject(dc_, warningBrush_);
    }
    Polygon(dc_, corners, 3);
    SelectObject(dc_, foregroundPen_);
    const int mark = xs + t(11);
    const int tip = top_ + t(5);
    MoveToEx(dc_, mark, tip + t(3), nullptr);
    LineTo(dc_, mark, tip + t(6) + 1);
    SetPixelV(dc_, mark, tip + t(8), d_.Color_WForeground);
    Register(AlertsButtonId, BarSpan(xs + t(6) - t(4), xs + t(16) + t(4)));
    return Separator(xs + t(16) + t(6));
  }

  // The QNH of the display's airport, caution-coloured while a change waits
  // for its acknowledgement.
  int DrawQnhBox(int x) {
    TextOutA(dc_, x, baseline_, "QNH:");
    const int b0 = x + Sw(4);
    const int b1 = b0 + Cw(5.5);
    const auto report = gShared.MetarReports.find(d_.View.AirportIcao);
    const int qnh = report == gShared.MetarReports.end() ? 0 : report->second.qnh;
    SelectObject(dc_, foreground2Pen_);
    SelectObject(dc_, backgroundBrush_);
    RoundBox(b0, b1 + t(10));
    if (qnh < 0) {
      SelectObject(dc_, cautionBrush_);
      SetTextColor(dc_, d_.Color_CautionText);
    } else {
      SelectObject(dc_, background3Brush_);
    }
    RoundBox(b0, b1);
    const int middle = (bandTop_ + bandBottom_) / 2;
    MoveToEx(dc_, b1, middle, nullptr);
    LineTo(dc_, b1 + t(10), middle);
    SelectObject(dc_, menuFont_);
    TextOutA(dc_, b0 + Cw(0.5), baseline_ + 1, qnh != 0 ? std::to_string(std::abs(qnh)) : std::string("----"));
    SetTextColor(dc_, d_.Color_WForeground);
    SelectObject(dc_, foreground2Brush_);
    const POINT up[3] = {{b1 + t(4), bandTop_ + t(2)}, {b1 + t(1), bandTop_ + t(6)}, {b1 + t(7), bandTop_ + t(6)}};
    Polygon(dc_, up, 3);
    const POINT down[3] = {
        {b1 + t(4), bandBottom_ - t(2) - 1}, {b1 + t(1), bandBottom_ - t(6) - 1}, {b1 + t(7), bandBottom_ - t(6) - 1}};
    Polygon(dc_, down, 3);
    Register(QnhButtonId, Band(b0, b1 + t(10)));
    return Separator(b1 + t(10) + t(2));
  }

  // LVP or NORMAL for the display's airport.
  int DrawLvpBox(int b0) {
    const int b1 = b0 + Sw(9);
    SelectObject(dc_, backgroundBrush_);
    RoundBox(b0, b1 + t(10));
    if (d_.View.lvpActive) {
      SelectObject(dc_, cautionBrush_);
      RoundBox(b0, b1);
      SetTextColor(dc_, d_.Color_CautionText);
      TextOutA(dc_, b0 + Sw(0.5), baseline_, "LVP");
    } else {
      SelectObject(dc_, background3Brush_);
      RoundBox(b0, b1);
      TextOutA(dc_, b0 + Sw(0.5), baseline_, "NORMAL");
    }
    SelectObject(dc_, foregroundPen_);
    SelectObject(dc_, foregroundBrush_);
    const POINT down[3] = {{b1 + t(4), bandTop_ + t(11)}, {b1 + t(1), bandTop_ + t(6)}, {b1 + t(7), bandTop_ + t(6)}};
    Polygon(dc_, down, 3);
    Register(LvpButtonId, Band(b0, b1 + t(10)));
    return Separator(b1 + t(10) + t(2));
  }

  // One switch in the current rectangle.
  void DrawSwitch(const MonitorSwitch& s, RECT box) {
    const int value = d_.*s.Value;
    if (d_.DisplayStyle == 0) {
      if (value == 1) FillRect(dc_, &box, informationBrush_);
      DrawEdge(dc_, &box, EDGE_BUMP, BF_RECT);
    } else {
      SelectObject(dc_, value == 1 ? informationBrush_ : cautionBrush_);
      SetTextColor(dc_, value == 1 ? d_.Color_InformationText : d_.Color_CautionText);
      RoundRect(dc_, box.left, box.top, box.right, box.bottom, radius_, radius_);
    }
    TextOutA(dc_, (box.left + box.right) / 2, baseline_, s.Caption);
    Register(s.Id, box);
  }

  // Draws the shown switches of `order` from `box`; the box moves on after
  // each but the order's last. True when one was drawn.
  template <std::size_t N>
  bool DrawSwitches(const std::array<const MonitorSwitch*, N>& order, RECT& box, bool moveAfterLast) {
    bool drawn = false;
    for (std::size_t i = 0; i < N; ++i) {
      if (d_.*order[i]->Value < 0) continue;
      DrawSwitch(*order[i], box);
      drawn = true;
      if (i + 1 < N || moveAfterLast) OffsetRect(&box, Sw(4) + t(1), 0);
    }
    return drawn;
  }

  // The monitor switches from x; gives the right edge of the rectangle the
  // next switch would take.
  int DrawMonitorSwitches(int x) {
    SetTextAlign(dc_, TA_CENTER | TA_BASELINE);
    RECT box = Band(x, x + Sw(4));
    if (d_.DisplayStyle == 0) {
      SetTextColor(dc_, d_.Color_WForeground);
      DrawSwitches(ClassicMonitorOrder, box, false);
    } else {
      box.bottom += t(1);
      SelectObject(dc_, GetStockObject(NULL_PEN));
      if (DrawSwitches(kFlatRunwaySwitches, box, true)) {
        Separator(box.left + t(3) - 2);
        OffsetRect(&box, t(3) + 2, 0);
      }
      DrawSwitches(kFlatOtherSwitches, box, false);
    }
    return box.right;
  }

  // The clock and the DEV opener at the right end, as far as the room after
  // the switches allows: the clock goes first.
  void DrawClockAndDevOpener(int switchesRight) {
    const int end = right_ - t(20);
    const int n = d_.DisplayStyle == 0 ? 4 : 2;
    const double x = switchesRight;
    if (!(x < end - (n + 1) * charWidth_)) return;
    SelectObject(dc_, menuFont_);
    SetTextAlign(dc_, TA_RIGHT | TA_BASELINE);
    SelectObject(dc_, foregroundPen_);
    const bool clockShown = d_.System_GlobalMenu_Time || !d_.ClockWindow.Open;
    if (clockShown && x < end - (n + 10) * charWidth_ - 6 * gm_) DrawClock(end, n, x);
    Separator(end - Cw(n + 1));
    RECT opener = BarSpan(end - Cw(n + 0.5), end + Cw(0.5));
    if (d_.DisplayStyle == 0 && d_.*DevOpener.Open) DrawEdge(dc_, &opener, BDR_RAISEDOUTER, BF_RECT);
    Register(DevOpener.Id, opener);
    SelectObject(dc_, foregroundPen_);
    MoveToEx(dc_, right_ - t(8), top_ + t(6), nullptr);
    LineTo(dc_, right_ - t(14) - 1, top_ + t(12) + 1);
    MoveToEx(dc_, right_ - t(14), top_ + t(6), nullptr);
    LineTo(dc_, right_ - t(8) + 1, top_ + t(12) + 1);
    DrawDevMark(opener);
  }

  void DrawClock(int end, int n, double x) {
    const std::tm& now = gShared.CurrentTimeUtc;
    std::string text;
    int left = 0;
    if (d_.System_GlobalMenu_Date && x < end - (n + 18) * charWidth_ - 6 * gm_) {
      text = fmt::format("{:02d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", now.tm_mday, now.tm_mon + 1, now.tm_year % 100,
                         now.tm_hour, now.tm_min, now.tm_sec);
      left = end - Cw(n + 18) - t(6);
    } else {
      text = fmt::format("{:02d}:{:02d}:{:02d}", now.tm_hour, now.tm_min, now.tm_sec);
      left = end - Cw(n + 9) - t(6);
    }
    Separator(left);
    SetTextColor(dc_, d_.Color_WForeground);
    TextOutA(dc_, end - Cw(n + 1) - t(3), baseline_, text);
    Register(ClockButtonId, BarSpan(left, end + Cw(0.5)));
  }

  // What the DEV opener shows: its name in the classic style, a small
  // emblem in the flat style.
  void DrawDevMark(RECT opener) {
    const int middle = (opener.left + opener.right) / 2;
    if (d_.DisplayStyle == 0) {
      SelectObject(dc_, smallFont_);
      SetTextAlign(dc_, TA_CENTER | TA_BASELINE);
      TextOutA(dc_, middle, baseline_, DevOpener.Classic);
      return;
    }
    constexpr COLORREF kLightGrey = RGB(192, 192, 192);
    HPEN pen = objects_.Pen(t(1), kLightGrey);
    SelectObject(dc_, pen);
    SelectObject(dc_, objects_.Brush(kLightGrey));
    const int y = top_ + t(10);
    Ellipse(dc_, middle - t(3), y - t(3), middle + t(3) + 1, y + t(3) + 1);
    SelectObject(dc_, backgroundBrush_);
    Ellipse(dc_, middle - t(1), y - t(1), middle + t(1) + 1, y + t(1) + 1);
    MoveToEx(dc_, middle + t(2), y + t(2), nullptr);
    LineTo(dc_, middle + t(5), y + t(5));
  }

  CAXscreen& d_;
  PhaseObjects& objects_;
  HDC dc_;
  InteractionState& ui_;
  double gm_;
  int left_ = 0, top_ = 0, right_ = 0;
  RECT bar_{};
  int bandTop_ = 0, bandBottom_ = 0, baseline_ = 0, radius_ = 0;
  int openersRight_ = 0;
  double charWidth_ = 0.0, smallWidth_ = 0.0;
  HFONT menuFont_ = nullptr, smallFont_ = nullptr;
  HPEN foregroundPen_ = nullptr, foreground2Pen_ = nullptr, warningPen_ = nullptr;
  HBRUSH backgroundBrush_ = nullptr, cautionBrush_ = nullptr, informationBrush_ = nullptr, background3Brush_ = nullptr,
         foregroundBrush_ = nullptr, foreground2Brush_ = nullptr, warningBrush_ = nullptr;
};

// The hidden bar: a thin raised strip along the top.
void DrawHiddenTopBar(CAXscreen& display, PhaseObjects& objects) {
  const RECT& area = gInteraction.RadarArea;
  RECT strip{area.left - 10, area.top, area.right + 10, area.top + ScaledPixels(3 * GlobalMenuScale())};
  HDC dc = objects.Dc();
  FillRect(dc, &strip, objects.Brush(display.Color_WBackground));
  DrawEdge(dc, &strip, BDR_RAISEDOUTER, BF_BOTTOM);
}

}  // namespace

void PrepareTopBar(CAXscreen& display) {
  InteractionState& ui = gInteraction;
  const RECT& area = ui.RadarArea;
  const double gm = GlobalMenuScale();
  if (!display.System_GlobalMenu_Pin && !display.TopBarOpen) {
    display.AddScreenObject(TopBarObjectType, HiddenBarId,
                            RECT{area.left, area.top, area.right, area.top + ScaledPixels(10 * gm)}, false, "");
  }
  if (display.TopBarOpen && !AnyMenuOpen(display) && ui.CursorPoint.y > area.top + ScaledPixels(21 * gm))
    display.TopBarOpen = false;
}

void DrawTopBar(CAXscreen& display, PhaseObjects& objects) {
  if (display.System_GlobalMenu_Pin || display.TopBarOpen || AnyMenuOpen(display)) {
    // Captions lie on the bar's own colours.
    const int previousMode = SetBkMode(objects.Dc(), TRANSPARENT);
    TopBarPainter(display, objects).Draw();
    SetBkMode(objects.Dc(), previousMode);
  } else {
    gInteraction.TopBarHoverCleared = false;
    DrawHiddenTopBar(display, objects);
  }
}

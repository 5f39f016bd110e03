// The fonts, pens and brushes one refresh phase makes: each is made once,
// the objects that the phase's first selections replace are kept, and at the
// end of the phase those are selected back and everything made is deleted.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gdi.h"
#include "settings/display_windows.h"
#include "settings/setting_types.h"

class PhaseObjects {
 public:
  explicit PhaseObjects(HDC dc) : dc_(dc) {}
  ~PhaseObjects();
  PhaseObjects(const PhaseObjects&) = delete;
  PhaseObjects& operator=(const PhaseObjects&) = delete;

  // A font with the face, weight and style of `look` and its size times
  // `scale` (integer part), ANSI, default precision, quality and pitch.
  HFONT Font(const FontSpec& look, double scale);
  HPEN Pen(int width, COLORREF colour);
  HBRUSH Brush(COLORREF colour);

  // Selects into the phase's context; the first selection of each kind keeps
  // what it replaced.
  void Select(HFONT font);
  void Select(HPEN pen);
  void Select(HBRUSH brush);

  HDC Dc() const { return dc_; }
  // What the phase's first selections replaced (null before them).
  HFONT SavedFont() const { return savedFont_; }
  HPEN SavedPen() const { return savedPen_; }
  HBRUSH SavedBrush() const { return savedBrush_; }

 private:
  HDC dc_;
  HFONT savedFont_ = nullptr;
  HPEN savedPen_ = nullptr;
  HBRUSH savedBrush_ = nullptr;
  bool fontSaved_ = false;
  bool penSaved_ = false;
  bool brushSaved_ = false;
  std::vector<HGDIOBJ> made_;
};

struct DisplayData;

// The mean width of the characters of `sample` in the font selected into
// `dc`; with "XXXXXXXXXX", the column unit of menus, lists and windows.
double MeanCharWidth(HDC dc, std::string_view sample = "XXXXXXXXXX");

// The drawing set of phase 3, shared by every window and menu of the pass.
struct WindowDrawingSet {
  WindowDrawingSet(HDC dc, const DisplayData& display);

  PhaseObjects Objects;
  HFONT MenuFont, ListFont, WindowFont, ApwLabelFont;
  // Extent of "X" in ApwLabelFont: the label line unit of approach-path windows.
  SIZE ApwLabelExtent{};
  HPEN ForegroundPen, Foreground2Pen, ListBackgroundPen, BorderPen, ThinBackgroundPen;
  HPEN ArrivalPen, DeparturePen, UnknownPen;
  HPEN MenuForegroundPen, MenuForeground2Pen;
  HPEN WindowForegroundPen, WindowForeground2Pen;
  HBRUSH CautionBrush, SelectedItemBrush, WarningBrush, BackgroundBrush, Background2Brush, Background4Brush,
      ForegroundBrush, TitleBarBrush, TitleButtonBrush, SliderBrush;
  // Integer parts of the scaled sizes the windows use.
  int WindowLineWidth;    // System_GUI_Scale_Windows
  int TrackLineWidth;     // System_GUI_Scale_Tracks
  int Tracks4, Tracks5;   // 4 and 5 x System_GUI_Scale_Tracks
  int ListRowHeight;      // 16 x System_GUI_Scale_Lists
  int MenuRowHeight;      // 15 x System_GUI_Scale_GlobalMenu
  int TitleHeight;        // 15 x System_GUI_Scale_Windows
};

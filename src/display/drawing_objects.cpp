/*
 * PhaseObjects keeps every font, pen and brush it makes in one list and deletes them all when it
 * is destroyed, after selecting back the font, pen and brush that the phase's first selections
 * replaced, so nothing is deleted while still selected. Only the first Select of each kind records
 * what it replaced, so later selections never overwrite the object to restore. WindowDrawingSet
 * builds the phase-3 set in its constructor: it makes the fonts and measures column widths into
 * gInteraction, then makes the pens, brushes and integer sizes. Its Objects member does the
 * clean-up when the set goes out of scope.
 */
#include "display/drawing_objects.h"

#include <string_view>

#include "interaction/interaction_state.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"

// Selecting the saved objects back comes before the deletes, because a font, pen or brush still
// selected into the context must not be deleted.
PhaseObjects::~PhaseObjects() {
  if (fontSaved_) SelectObject(dc_, savedFont_);
  if (penSaved_) SelectObject(dc_, savedPen_);
  if (brushSaved_) SelectObject(dc_, savedBrush_);
  for (HGDIOBJ object : made_) DeleteObject(object);
}

// The handle goes into made_, so the destructor deletes it; callers must not delete it themselves.
HFONT PhaseObjects::Font(const FontSpec& look, double scale) {
  HFONT font = CreateFontA(ScaledPixels(look.size * scale), 0, 0, 0, look.weight, look.italic, look.underline,
                           look.strikeout, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH, look.face.c_str());
  made_.push_back(font);
  return font;
}

HPEN PhaseObjects::Pen(int width, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  made_.push_back(pen);
  return pen;
}

HBRUSH PhaseObjects::Brush(COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  made_.push_back(brush);
  return brush;
}

void PhaseObjects::Select(HFONT font) {
  HFONT previous = SelectObject(dc_, font);
  // The comma expression records the replaced font only on the first call, so the destructor
  // returns the context to its state before the phase, not to some font selected in between.
  if (!fontSaved_) savedFont_ = previous, fontSaved_ = true;
}

void PhaseObjects::Select(HPEN pen) {
  HPEN previous = SelectObject(dc_, pen);
  if (!penSaved_) savedPen_ = previous, penSaved_ = true;
}

void PhaseObjects::Select(HBRUSH brush) {
  HBRUSH previous = SelectObject(dc_, brush);
  if (!brushSaved_) savedBrush_ = previous, brushSaved_ = true;
}

double MeanCharWidth(HDC dc, std::string_view sample) {
  SIZE extent{};
  GetTextExtentPoint32A(dc, sample, &extent);
  // This divides the total extent by the character count; for example, ten X's that measure 70
  // pixels give 7.0.
  return extent.cx / static_cast<double>(sample.size());
}

// Each font is selected before it is measured, because GetTextExtentPoint32A measures with the
// font currently selected into dc.
WindowDrawingSet::WindowDrawingSet(HDC dc, const DisplayData& d) : Objects(dc) {
  const SettingsState& s = gSettings;
  MenuFont = Objects.Font(d.System_GlobalMenu_Font, s.System_GUI_Scale_GlobalMenu);
  ListFont = Objects.Font(d.System_Lists_Font, s.System_GUI_Scale_Lists);
  WindowFont = Objects.Font(d.System_Windows_Font, s.System_GUI_Scale_Windows);
  ApwLabelFont = Objects.Font(d.ApwLabel_Font, s.System_GUI_Scale_Tracks);
  Objects.Select(ListFont);
  // The column units go into gInteraction, so code outside this set can lay out list and window
  // columns from them.
  gInteraction.ListCharWidth = MeanCharWidth(dc, "XXXXXXXXXX");
  Objects.Select(WindowFont);
  gInteraction.WindowCharWidth = MeanCharWidth(dc, "XXXXXXXXXX");
  Objects.Select(ApwLabelFont);
  // ApwLabelFont is selected last, so it stays selected after construction.
  GetTextExtentPoint32A(dc, "X", &ApwLabelExtent);

  // Most pens share the window line width w; list, menu and thin pens use their own widths.
  const int w = ScaledPixels(s.System_GUI_Scale_Windows);
  const int menuWidth = ScaledPixels(s.System_GUI_Scale_GlobalMenu);
  ForegroundPen = Objects.Pen(w, d.Color_WForeground);
  Foreground2Pen = Objects.Pen(w, d.Color_WForeground2);
  ListBackgroundPen = Objects.Pen(ScaledPixels(s.System_GUI_Scale_Lists), d.Color_WBackground);
  BorderPen = Objects.Pen(w, d.Color_WBorder);
  // This pen is always 1 pixel wide, whatever the scale.
  ThinBackgroundPen = Objects.Pen(1, d.Color_WBackground);
  ArrivalPen = Objects.Pen(w, d.Color_Arrival);
  DeparturePen = Objects.Pen(w, d.Color_Departure);
  UnknownPen = Objects.Pen(w, d.Color_Unknown);
  MenuForegroundPen = Objects.Pen(menuWidth, d.Color_WForeground);
  MenuForeground2Pen = Objects.Pen(menuWidth, d.Color_WForeground2);
  WindowForegroundPen = Objects.Pen(w, d.Color_WForeground);
  WindowForeground2Pen = Objects.Pen(w, d.Color_WForeground2);
  // This is the first pen selection, so it records the pen that was selected before the phase.
  Objects.Select(ForegroundPen);

  CautionBrush = Objects.Brush(d.Color_Caution);
  SelectedItemBrush = Objects.Brush(d.Color_SelectedItemFill);
  WarningBrush = Objects.Brush(d.Color_Warning);
  BackgroundBrush = Objects.Brush(d.Color_WBackground);
  Background2Brush = Objects.Brush(d.Color_WBackground2);
  Background4Brush = Objects.Brush(d.Color_WBackground4);
  ForegroundBrush = Objects.Brush(d.Color_WForeground);
  TitleBarBrush = Objects.Brush(d.Color_WTitleBar);
  TitleButtonBrush = Objects.Brush(d.Color_WTitleButton);
  SliderBrush = Objects.Brush(d.Color_WSlider_Bg);
  // This is the first brush selection, so it records the brush that was selected before the phase.
  Objects.Select(CautionBrush);

  WindowLineWidth = w;
  TrackLineWidth = ScaledPixels(s.System_GUI_Scale_Tracks);
  // The multiplication happens before the conversion, so at scale 1.5 Tracks4 is the integer part
  // of 6.0, which is 6, not 4 times the integer part of 1.5.
  Tracks4 = ScaledPixels(4 * s.System_GUI_Scale_Tracks);
  Tracks5 = ScaledPixels(5 * s.System_GUI_Scale_Tracks);
  ListRowHeight = ScaledPixels(16 * s.System_GUI_Scale_Lists);
  MenuRowHeight = ScaledPixels(15 * s.System_GUI_Scale_GlobalMenu);
  TitleHeight = ScaledPixels(15 * s.System_GUI_Scale_Windows);
}

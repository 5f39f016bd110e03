// What the list windows of a display share: the frame with its title and
// header strip, the separators between rows, the vertical scroll bar, the
// wheel target and the clamp of the first row shown. The stands, arrivals,
// departures and alerts lists are built on it; the map selection window uses
// its scroll bar.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"
#include "platform/types.h"

struct DisplayData;
struct WindowDrawingSet;

// The sizes of the lists at the current GUI scales: every product is cut
// toward zero on its own.
struct ListScale {
  double Windows = 1.0;  // System_GUI_Scale_Windows
  double Lists = 1.0;    // System_GUI_Scale_Lists
  double Char = 0.0;     // mean character width of the list font

  // The scales of the settings and the list font's width of the last
  // phase-3 measurement.
  static ListScale Current();

  int W(double pixels) const;    // pixels at the window scale
  int L(double pixels) const;    // pixels at the list scale
  int C(double chars) const;     // pixels of `chars` list characters
  int TitleHeight() const { return W(15); }
  int RowHeight() const { return L(16); }
};

// The first row shown, pulled back so that the last `shown` rows (or all of
// them) fill the window: max(0, min(firstRow, rows - shown)).
int ClampFirstRow(int firstRow, int rows, int shown);

// The frame of list window `windowId` at `window` with its title and body
// object (type windowId), then the header strip from `stripTop` to
// `stripBottom` in the list font. Leaves the list font selected, the text
// colour Color_WForeground and the alignment left and baseline.
void DrawListFrame(HDC dc, EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, WindowDrawingSet& set,
                   int windowId, const char* title, const char* bodyId, const RECT& window, int stripTop,
                   int stripBottom);

// The thin line above the row whose baseline is `baseline`, from the left
// edge to `right` (the scroll bar's edge or the window's).
void DrawRowSeparator(HDC dc, WindowDrawingSet& set, const ListScale& scale, int left, int right, int baseline);

// Which rows a scroll bar shows: the first, how many there are, how many
// the window shows at once.
struct ScrollRows {
  int FirstRow = 0;
  int Rows = 0;
  int Shown = 0;
};

// The vertical scroll bar along the right edge of `window`, its track from
// `trackTop` to the bottom, with the objects "up", "down", "sliderup",
// "vslider" and "sliderdown" of type `windowId`. `thumbShrink` pixels come
// off the thumb's travel.
void DrawScrollBar(HDC dc, EuroScopePlugIn::CRadarScreen& screen, WindowDrawingSet& set, int windowId,
                   const RECT& window, int trackTop, const ScrollRows& rows, int thumbShrink = 0);

// Under the cursor the window offers the wheel `wheelCode` when it can
// scroll and swallows the wheel (minus the code) when it cannot.
void OfferWheelTarget(int windowId, int wheelCode, bool scrollable);


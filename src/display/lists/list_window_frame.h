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
struct ListWindow;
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

// A window corner from the settings may lie anywhere; one far off the
// screen is drawn nearer (within 2^24 pixels), so that no edge of the
// drawing leaves the int range.
int DrawnCorner(int coordinate);

// The first row shown, pulled back so that the last `shown` rows (or all of
// them) fill the window: max(0, min(firstRow, rows - shown)).
int ClampFirstRow(int firstRow, int rows, int shown);

// The frame of list window `windowId` at `window` with its title and body
// object (type windowId), then the header strip from `stripTop` to
// `stripBottom` in the list font. Leaves the list font selected, the text
// colour Color_WForeground, the alignment left and baseline and texts drawn
// on a transparent background.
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

// The rows a list window shows: from the first row while the index is below
// the number of rows and below the first row plus the rows shown. `draw` is
// called with the row's index and its place in the window (0 the top row).
template <class Draw>
void ForEachShownRow(const ScrollRows& rows, Draw draw) {
  for (int index = rows.FirstRow, place = 0; index < rows.Rows && index - rows.FirstRow < rows.Shown;
       ++index, ++place) {
    draw(index, place);
  }
}

// The vertical scroll bar along the right edge of `window`, its track from
// `trackTop` to the bottom, with its objects (ScrollBarIds) of type
// `windowId`. `thumbShrink` pixels come
// off the thumb's travel.
void DrawScrollBar(HDC dc, EuroScopePlugIn::CRadarScreen& screen, WindowDrawingSet& set, int windowId,
                   const RECT& window, int trackTop, const ScrollRows& rows, int thumbShrink = 0);

// Under the cursor the window offers the wheel `wheelCode` when it can
// scroll and swallows the wheel (minus the code) when it cannot.
void OfferWheelTarget(int windowId, int wheelCode, bool scrollable);


// One list window of the stands, arrivals, departures or alerts list as it
// is drawn: its rows, rectangle and header strip.
struct ListPass {
  ListScale Scale;
  ScrollRows Rows;
  RECT Window{};
  int StripTop = 0;
  int StripBottom = 0;

  bool Scrollable() const { return Rows.Shown < Rows.Rows; }
  // Where the texts of the rows start.
  int X0() const { return Window.left + Scale.W(5); }
  // The x of a column `chars` list characters from the left of the text.
  int Column(double chars) const { return X0() + Scale.C(chars); }
  int CaptionBaseline() const { return StripTop + Scale.L(12); }
  // The baseline of the row at `place` (0 the top row shown).
  int Baseline(int place) const { return StripBottom + Scale.L(12) + place * Scale.RowHeight(); }
  // The right end of the separators: short of the scroll bar by `inset`
  // pixels while it is shown, else 1.
  int SeparatorRight(int inset) const { return Window.right - (Scrollable() ? inset : 1); }
};

// Clamps the window's first row to `rows`, sizes the window to its content
// (`contentWidth` pixels beside the room for the scroll bar, one header row
// and the rows shown, at least one when `atLeastOneRow`) and stores its right
// and bottom edges. The header strip lies under the title.
ListPass LayOutList(ListWindow& window, int rows, int shown, int contentWidth, bool atLeastOneRow);

// The scroll bar while there are more rows than the window shows, and the
// window's wheel target.
void FinishList(HDC dc, EuroScopePlugIn::CRadarScreen& screen, WindowDrawingSet& set, int windowId,
                const ListPass& pass, int wheelCode, int thumbShrink = 0);

// Geographic positions to pixels, for every surface the plug-in draws on:
// the main display (the host's own conversion) and the APP and TSW inset
// windows (an azimuthal equidistant picture around the window's centre, at
// its own scale and rotation).
//
// A surface is named by its drawing kind: 0 to 99 the main display, 100 + n
// the APP window numbered n, 200 + n the TSW window numbered n.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;
struct DisplayWindow;

inline constexpr int DrawingKindApproachBase = 100;
inline constexpr int DrawingKindTowerBase = 200;

inline bool IsMainDisplayKind(int kind) { return kind < DrawingKindApproachBase; }

// What an inset window's picture is drawn around.
struct InsetWindowView {
  EuroScopePlugIn::CPosition centre;
  // Pixels per nautical mile, the window GUI scale included.
  double pixelsPerNm = 1.0;
  // Degrees added to every bearing: the picture turns clockwise.
  double rotation = 0.0;
};

// The window a kind names among the display's APP (kind 100 to 199) or TSW
// (200 and above) windows: the first whose Number is kind modulo 100; null
// for the main display or a window that no longer exists.
const DisplayWindow* FindDrawingWindow(const DisplayData& display, int kind);

// The view of such a window, with System_GUI_Scale_Windows applied.
InsetWindowView InsetViewOf(const DisplayWindow& window);

// The pixel of `position` in an inset picture whose centre is pixel (cx, cy).
POINT ProjectToInsetWindow(const InsetWindowView& view, const EuroScopePlugIn::CPosition& position, int cx, int cy);

// The projection of one surface, worked out once for a whole drawing: the
// window is looked up only when the projection is made.
class SurfaceProjection {
 public:
  SurfaceProjection(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, int kind, int cx, int cy);

  POINT operator()(const EuroScopePlugIn::CPosition& position) const;

  // The inset window of the kind; null on the main display and for a window
  // that no longer exists (every position then projects to (0, 0)).
  const DisplayWindow* Window() const { return window_; }

 private:
  EuroScopePlugIn::CRadarScreen* screen_;
  const DisplayWindow* window_ = nullptr;
  InsetWindowView view_;
  bool main_ = true;
  int cx_ = 0;
  int cy_ = 0;
};

// The pixel of `position` on the surface of `kind`; (cx, cy) is the centre
// pixel of an inset picture, ignored on the main display.
POINT PositionToPixel(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                      const EuroScopePlugIn::CPosition& position, int kind, int cx, int cy);

// The aircraft passes of the main display (phase 2) and of the APP and TSW
// inset windows (phase 3): their drawing set, the surface they draw on and
// what a pass knows of one target, shared by the symbols and the labels.
#pragma once

#include <array>
#include <string>

#include "display/label_lines.h"
#include "host/api/EuroScopePlugIn.h"
#include "interaction/labels/label_items.h"
#include "maps/projection.h"
#include "platform/gdi.h"
#include "settings/setting_types.h"

class CAXscreen;
class PhaseObjects;
struct DisplayWindow;

// Colour kinds of the pass: 0 the selection colour, then the categories.
inline constexpr int SelectedColourKind = 0;

// Made once for a pass through `objects`, released with them: the label
// font is selected, the colour kinds' first colour is `selectedColour`.
struct TrafficDrawingSet {
  TrafficDrawingSet(CAXscreen& display, PhaseObjects& objects, const FontSpec& labelFont, COLORREF selectedColour);

  HDC Dc;
  HFONT LabelFont;
  // Height of the label character cell: the line unit of labels.
  int CellHeight = 0;
  // System_GUI_Scale_Tracks and its truncated multiples.
  double Scale = 1.0;
  int S1 = 1, S3 = 3, S4 = 4, S5 = 5;
  // Per colour kind (selected, departure, arrival, other).
  std::array<COLORREF, 4> Colours{};
  std::array<HPEN, 4> WidePens{};
  std::array<HPEN, 4> ThinPens{};
  std::array<HBRUSH, 4> Brushes{};
  // Selected for the whole phase: the top bar fills with it.
  HBRUSH BackgroundBrush = nullptr;
  // The text alignment the refresh found: the emphasised label's
  // translucent fill is drawn with it.
  UINT EntryTextAlign = 0;
};

// One radar target as the pass draws it.
struct TrafficTarget {
  EuroScopePlugIn::CRadarTarget Target;
  std::string Callsign;
  EuroScopePlugIn::CFlightPlan Plan;
  EuroScopePlugIn::CRadarTargetPositionData Position;
  int RadarFlags = 0;
  POINT Pixel{};
  TrafficCategory Category = TrafficCategory::Other;
  // Ground drawing: the sources that are shown; tower drawing: Mode A always
  // and Mode S when the target is Mode S capable.
  bool ModeAShown = false;
  bool ModeSShown = false;
  // The aircraft under the pointer, drawn last.
  bool Emphasised = false;
  // The information text of the target's symbol object and the callsign it
  // was built for (none: "Unassociated track"), which the label takes over
  // when its own rule names the same flight; no text when the symbol has no
  // object. The pass keeps both until its next target.
  const std::string* ObjectMessage = nullptr;
  const std::string* ObjectMessageFor = nullptr;
};

// What the labels of one pass share, kept from label to label: the pass's
// look-ups and the room of the measured label.
struct TrafficLabelScratch {
  LabelPassMemo Memo;
  MeasuredLabel Label;
};

// Where and how a label is drawn: its family (ground, tower, APP), offset,
// screen object, and on an inset window the area its object is clipped to.
struct TrafficLabelFrame {
  LabelKind Kind = LabelKind::Gnd;
  POINT Offset{};
  // The label's object type; its fields' objects get `FieldObjectType`
  // (0 on the main display, the label's type in an inset window).
  int ObjectType = 0;
  int FieldObjectType = 0;
  const RECT* ClipArea = nullptr;
  // Width of the emphasised label's border.
  int BorderWidth = 1;
};

// The label of a drawn target, after its symbol, with the pen the symbol
// left selected and the text colour of its colour kind.
void DrawTrafficLabel(CAXscreen& display, const TrafficDrawingSet& set, const TrafficTarget& target,
                      const TrafficLabelFrame& frame, TrafficLabelScratch& scratch);

// The filters that hide labels of stationary ground traffic, in the order
// standby, squawk error, no ground state, on frequency, parked.
using GroundLabelFilters = std::array<bool, 5>;
// Whether those filters leave the label of a ground target shown.
bool GroundLabelShown(const GroundLabelFilters& filters, const TrafficTarget& target);
// Whether a tower target's label lies in the display's altitude window.
bool TowerLabelShown(const CAXscreen& display, const TrafficTarget& target);

// An inset window as its aircraft pass sees it.
struct InsetTrafficSurface {
  const DisplayWindow& Window;
  int WindowId = 0;
  SurfaceProjection Project;
  // Aircraft of an APP window stand below its title strip; those of a TSW
  // window anywhere in its rectangle.
  RECT AircraftArea{};
  // What a label object is clipped to.
  RECT LabelArea{};
};

// The aircraft of an APP (`approach`) or TSW window.
void DrawInsetTraffic(CAXscreen& display, const TrafficDrawingSet& set, InsetTrafficSurface& surface,
                      bool approach);

// The raw-video values of a surface: the display's own or a TSW window's.
struct RawVideoLook {
  int Brightness = 100;
  int Afterglow = 30;
  int MaxHistory = 0;
};
// The fading outlines of the raw-video tracks, projected by `project`.
void DrawRawVideoOutlines(const CAXscreen& display, HDC dc, const RawVideoLook& look,
                          const SurfaceProjection& project);

// Inside phase 2 of the refresh: the drawing set of the aircraft pass and
// what the pass knows of one target, shared by the symbols and the labels.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "interaction/label_items.h"
#include "platform/gdi.h"

class CAXscreen;
class PhaseObjects;

// Colour kinds of the pass: 0 the selection colour, then the categories.
inline constexpr int SelectedColourKind = 0;

// Made once at the start of phase 2, released with the phase.
struct TrafficDrawingSet {
  TrafficDrawingSet(CAXscreen& display, PhaseObjects& objects);

  HDC Dc;
  HFONT GroundLabelFont;
  HFONT TowerLabelFont;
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
  // object.
  std::optional<std::string> ObjectMessage;
  std::optional<std::string> ObjectMessageFor;
};

// The label of a drawn target, after its symbol, with the pen the symbol
// left selected and the text colour of its colour kind.
void DrawTrafficLabel(CAXscreen& display, const TrafficDrawingSet& set, const TrafficTarget& target, bool ground);

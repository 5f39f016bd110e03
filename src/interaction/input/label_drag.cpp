/*
 * Turns each move of a label drag into a new offset of the label from its aircraft. DragLabel
 * finds the radar target and takes its pixel on the main picture, an APP or TSW window's picture
 * or an approach-path plot as the anchor. On the first call it selects the aircraft as ASEL and
 * records in gInteraction.DragSide which side of the aircraft the cursor is on. MoveEntry then
 * writes the offset into the matching table, using the grab kept in gInteraction.LabelDragGrab. A
 * release call resets DragSide to 0, so the next call starts a new drag.
 */
#include "interaction/input/label_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "interaction/input/click_dispatch.h"
#include "interaction/windows/inset_view_moves.h"
#include "interaction/interaction_state.h"
#include "maps/projection.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarScreen;
using EuroScopePlugIn::CRadarTarget;

namespace {

// A default offset at the tracks' GUI scale, truncated toward zero.
int TrackPixels(int length) { return ScaledPixels(length * gSettings.System_GUI_Scale_Tracks); }
POINT TrackOffset(const LabelOffset& offset) { return POINT{TrackPixels(offset.dx), TrackPixels(offset.dy)}; }

// One call of a label drag, with the aircraft's pixel as anchor.
struct LabelDragStep {
  std::string Callsign;
  POINT Point{};
  POINT Anchor{};
  // Begins is true only on the first call of a drag, when the grab is measured.
  bool Begins = false;
};

// Moves the callsign's entry of `table`; `fresh` is the entry a callsign
// without one starts from, `xy` gives the entry's x and y.
template <class Table, class Entry, class Xy>
void MoveEntry(Table& table, const LabelDragStep& step, const Entry& fresh, Xy xy) {
  InteractionState& ui = gInteraction;
  auto entry = table.find(step.Callsign);
  // A callsign without an entry gets a copy of fresh, and a table over MaxLabelOffsetEntries is
  // emptied first.
  if (step.Begins) {
    if (entry == table.end()) {
      if (table.size() > MaxLabelOffsetEntries) table.clear();
      entry = table.emplace(step.Callsign, fresh).first;
    }
    // The grab is where in the label the cursor took hold: anchor (100,100), offset (20,-30) and
    // cursor (130,75) give grab (10,5).
    const auto [x, y] = xy(entry->second);
    ui.LabelDragGrab = POINT{SaturateToInt(std::int64_t{step.Point.x} - x - step.Anchor.x),
                             SaturateToInt(std::int64_t{step.Point.y} - y - step.Anchor.y)};
  }
  // A later call with no entry changes nothing.
  if (entry == table.end()) return;
  // Across the aircraft the label changes sides, its grab mirrored.
  const int side = ui.DragSide;
  const POINT grab = ui.LabelDragGrab;
  // The offset keeps the label on the cursor's side, at least 0 to the right and at most -1 to the
  // left. With the example, side 1 and cursor x 140 give 30, and cursor x 90 gives min(-1, -10+10)
  // = -1.
  const std::int64_t dx = std::int64_t{step.Point.x} - step.Anchor.x;
  const std::int64_t newX = dx >= 0 ? std::max<std::int64_t>(0, dx - std::int64_t{side} * grab.x)
                                    : std::min<std::int64_t>(-1, dx + std::int64_t{side} * grab.x);
  const std::int64_t newY = std::int64_t{step.Point.y} - step.Anchor.y - grab.y;
  // xy returns std::tie references, so these assignments write into the table entry.
  auto [x, y] = xy(entry->second);
  x = SaturateToInt(newX);
  y = SaturateToInt(newY);
}

// The pixel of the target on the surface of kind `kind` (0 the main
// display) around the window's picture centre.
POINT TargetPixel(CRadarScreen& screen, const DisplayData& display, const CRadarTarget& target, int kind,
                  const DisplayWindow* window) {
  // Without a window, the host converts the position; a window's picture is projected around its
  // content centre.
  const EuroScopePlugIn::CPosition position = target.GetPosition().GetPosition();
  if (!window) return screen.ConvertCoordFromPositionToPixel(position);
  const POINT centre = InsetContentCentre(*window);
  return PositionToPixel(screen, display, position, kind, centre.x, centre.y);
}


}  // namespace

void DragLabel(CRadarScreen& screen, DisplayData& display, int type, const LabelSource& source, std::string_view id,
               POINT point, bool released) {
  InteractionState& ui = gInteraction;
  CPlugIn* plugin = screen.GetPlugIn();
  if (!plugin) return;
  LabelDragStep step{std::string(LabelObjectCallsign(id)), point};
  const CRadarTarget target = plugin->RadarTargetSelect(step.Callsign.c_str());
  if (!target.IsValid()) return;
  // A window label whose index is outside the source's window count is ignored.
  if (source.InWindow && (source.WindowIndex < 0 || static_cast<std::size_t>(source.WindowIndex) >= source.WindowCount))
    return;
  const std::size_t index = static_cast<std::size_t>(source.WindowIndex);

  // The anchor: the aircraft on the main picture, in an APP or TSW window's
  // picture, or where an approach-path window drew it.
  DisplayWindow* inset = nullptr;
  ApproachPath* path = nullptr;
  const std::optional<WindowObject> window = DecodeWindowObject(type);
  if (window && window->Family == WindowFamily::ApproachPath) {
    path = &display.ApproachPathWindows[index];
    step.Anchor = POINT{path->selectedPlotX, path->selectedPlotY};
  } else if (window) {
    const bool approach = window->Family == WindowFamily::ApproachInset;
    inset = &(approach ? display.ApproachWindows : display.TowerWindows)[index];
    // The main display is kind 0, an APP window 100 plus its Number, and a TSW window 200 plus its
    // Number.
    step.Anchor = TargetPixel(screen, display, target, (approach ? 100 : 200) + inset->Number, inset);
  } else {
    step.Anchor = TargetPixel(screen, display, target, 0, nullptr);
  }

  // DragSide is 0 only between drags, so only the first non-release call begins one.
  step.Begins = !released && ui.DragSide == 0;
  if (step.Begins) {
    const CFlightPlan plan = LabelFlightPlan(*plugin, source, step.Callsign);
    if (plan.IsValid()) {
      plugin->SetASELAircraft(plan);
    } else {
      plugin->SetASELAircraft(target);
    }
    // A cursor at or right of the anchor sets side 1, and one to its left sets -1.
    ui.DragSide = point.x >= step.Anchor.x ? 1 : -1;
  }

  const LabelOffsetSet& defaults = display.LabelOffsets;
  if (path) {
    // The approach-path default x is rounded and mirrored for a left-side path, while y is
    // truncated.
    const LabelOffset& apw = defaults[3];
    const int x = static_cast<int>(std::lround(apw.dx * gSettings.System_GUI_Scale_Tracks));
    const std::pair<int, int> fresh{path->leftSide ? -x : x, TrackPixels(apw.dy)};
    MoveEntry(path->labelOffsets, step, fresh, [](std::pair<int, int>& e) { return std::tie(e.first, e.second); });
  } else if (inset) {
    const POINT fresh = TrackOffset(defaults[type < TowerInsetWindowIdBase ? 1 : 0]);
    MoveEntry(inset->LabelOffsetMap, step, fresh, [](POINT& e) { return std::tie(e.x, e.y); });
  } else {
    const LabelPlacementPair fresh{TrackOffset(defaults[0]), TrackOffset(defaults[2])};
    // A main-picture entry holds two offsets: ground label types move [0] and the others move [1].
    const std::size_t side = IsGroundLabelObjectType(type) ? 0 : 1;
    MoveEntry(display.LabelPlacements, step, fresh,
              [side](LabelPlacementPair& e) { return std::tie(e[side].x, e[side].y); });
  }
  if (released) ui.DragSide = 0;
}

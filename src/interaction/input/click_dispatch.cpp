#include "interaction/input/click_dispatch.h"

#include <algorithm>
#include <optional>
#include <string>

#include "interaction/input/click_handlers.h"
#include "interaction/menus/display_function_ids.h"
#include "interaction/interaction_state.h"
#include "interaction/labels/label_item_clicks.h"
#include "settings/display_data.h"
#include "settings/setting_forms.h"
#include "shared/builtin.h"
#include "shared/state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarScreen;
using EuroScopePlugIn::CRadarTarget;

namespace {

constexpr int NoteObjectType = 5;
constexpr int TopBarObjectType = 15;
constexpr int TargetObjectType = 1001;
constexpr int AircraftObjectType = 1002;
constexpr int FolderRowObjectType = 2101;
constexpr int MapRowObjectType = 2102;

bool InRange(int value, int first, int last) { return value >= first && value <= last; }

// The right-click menu that a right click on this object opens or closes:
// "APW" of an approach-path window, "offset" (the picture) of an APP or TSW
// window. 0 for any other click.
int ToggledWindowMenu(const ScreenClick& click) {
  if (click.Button != EuroScopePlugIn::BUTTON_RIGHT) return 0;
  if (InRange(click.Type, ApproachPathWindowIdBase, ApproachPathWindowIdBase + 99) && click.Id == "APW")
    return click.Type + 900;
  if ((InRange(click.Type, ApproachInsetWindowIdBase, ApproachInsetWindowIdBase + 9) ||
       InRange(click.Type, TowerInsetWindowIdBase, TowerInsetWindowIdBase + 9)) &&
      click.Id == "offset")
    return click.Type + 90;
  return 0;
}

bool IsWindowMenuEntry(int type) {
  return InRange(type, 99390, 99399) || InRange(type, 99490, 99499) || InRange(type, 99900, 99999);
}

// Opens the menu at the click, or closes it when it is open already; any
// other click closes an open menu, except on the menu's own entries and on
// the label flags that its Labels page borrows from the SETTINGS menu.
void UpdateWindowMenu(const ScreenClick& click) {
  InteractionState& ui = gInteraction;
  if (const int owner = ToggledWindowMenu(click)) {
    if (ui.WindowMenuOwner == owner) {
      ui.WindowMenuOwner = 0;
    } else {
      ui.WindowMenuPos = click.Point;
      ui.DisplaySubmenuOpen = false;
      ui.LabelsSubmenuOpen = false;
      ui.RawVideoSubmenuOpen = false;
      ui.WindowMenuOwner = owner;
    }
    return;
  }
  if (IsWindowMenuEntry(click.Type)) return;
  if (ui.LabelsSubmenuOpen && click.Id.starts_with("TopBarSETmenuLabels")) return;
  ui.WindowMenuOwner = 0;
}

// Left click on a text note while the delete mode is on: the note goes, and
// with it the mode; the notes are part of the background picture.
void DeleteNoteClick(CRadarScreen& screen, const ScreenClick& click) {
  if (click.Button != EuroScopePlugIn::BUTTON_LEFT) return;
  std::vector<TextNote>& notes = gInteraction.TextNotes;
  const int index = ReadLenientInteger(click.Id);
  if (index >= 0 && static_cast<std::size_t>(index) < notes.size()) notes.erase(notes.begin() + index);
  gInteraction.NoteDeleteMode = false;
  screen.RefreshMapContent();
}

// A target symbol (1001: no flight plan, id names the target; 1002: id is
// the callsign) becomes the selected aircraft; on a ground display a right
// click also switches the heading lines.
void TargetClick(CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  if (CPlugIn* plugin = screen.GetPlugIn()) {
    if (click.Type == TargetObjectType) {
      const CRadarTarget target = plugin->RadarTargetSelect(click.Id.c_str());
      if (target.IsValid()) plugin->SetASELAircraft(target);
    } else {
      const CFlightPlan plan = plugin->FlightPlanSelect(click.Id.c_str());
      if (plan.IsValid()) plugin->SetASELAircraft(plan);
    }
  }
  if (gInteraction.GroundModeActive && click.Button == EuroScopePlugIn::BUTTON_RIGHT)
    display.Track_Heading_Line = !display.Track_Heading_Line;
}

// A label item: its aircraft becomes the selected one and the field's
// action runs; a label without a flight plan only selects its target, and
// a left click on its callsign offers to correlate it.
void LabelClick(CRadarScreen& screen, const ScreenClick& click, const LabelSource& source) {
  if (source.InWindow) {
    if (source.WindowIndex < 0 || static_cast<std::size_t>(source.WindowIndex) >= source.WindowCount) return;
    if (click.Button != EuroScopePlugIn::BUTTON_LEFT && click.Button != EuroScopePlugIn::BUTTON_RIGHT) return;
  }
  CPlugIn* plugin = screen.GetPlugIn();
  if (!plugin) return;
  const LabelObjectId id = SplitLabelObjectId(click.Id);
  const CFlightPlan plan = LabelFlightPlan(*plugin, source, id.Callsign);
  if (plan.IsValid()) {
    plugin->SetASELAircraft(plan);
    LabelItemClick(screen, id.Callsign, id.Code, plan, click.Button, source.FlightPlanOnly, click.Point, click.Area);
    return;
  }
  const CRadarTarget target = plugin->RadarTargetSelect(id.Callsign.c_str());
  if (!target.IsValid()) return;
  plugin->SetASELAircraft(target);
  if (click.Button == EuroScopePlugIn::BUTTON_LEFT && id.Code == 1) {
    const std::string pluginName(PluginName);
    screen.StartTagFunction(target.GetSystemID(), nullptr, 0, "-", pluginName.c_str(), CorrelateMenuFunction,
                            click.Point, click.Area);
  }
}

bool IsFamilyWindowObject(int type) {
  return InRange(type, ApproachPathWindowIdBase, OutboundWindowIdBase + 99) ||
         InRange(type, ApproachInsetWindowIdBase, ApproachInsetWindowIdBase + 9) ||
         InRange(type, TowerInsetWindowIdBase, TowerInsetWindowIdBase + 9) ||
         InRange(type, WindRoseWindowIdBase, WindRoseWindowIdBase + 99) || IsWindowMenuEntry(type);
}

void DispatchByType(CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  switch (click.Type) {
    case NoteObjectType: return DeleteNoteClick(screen, click);
    case TopBarObjectType: return HandleTopBarClick(screen, display, click);
    case StandsWindowId:
    case ArrivalsWindowId:
    case DeparturesWindowId:
    case AlertsWindowId:
    case RunwayConfigWindowId:
    case RvrWindowId:
    case QnhWindowId:
    case MetarWindowId:
    case ClockWindowId: return HandleListWindowClick(screen, display, click);
    case MapSelectionWindowId:
    case FolderRowObjectType:
    case MapRowObjectType: return HandleMapSelectionClick(screen, display, click);
    case TargetObjectType:
    case AircraftObjectType: return TargetClick(screen, display, click);
    default: break;
  }
  if (const std::optional<LabelSource> source = LabelSourceOf(click.Type, display))
    return LabelClick(screen, click, *source);
  if (IsFamilyWindowObject(click.Type)) HandleInsetWindowClick(screen, display, click);
}

}  // namespace

std::optional<LabelSource> LabelSourceOf(int type, const DisplayData& display) {
  switch (type) {
    case 1101:
    case 1201: return LabelSource{};
    case 1102:
    case 1202: return LabelSource{LabelPlan::Correlated};
    case 1203: return LabelSource{LabelPlan::ByCallsign, true};
    default: break;
  }
  // Per family the three kinds of label object: no flight plan, the
  // correlated one, the one of the callsign.
  constexpr LabelPlan kinds[] = {LabelPlan::None, LabelPlan::Correlated, LabelPlan::ByCallsign};
  if (InRange(type, 99310, 99319)) {
    const LabelPlan plan = gShared.Equip_ProMode ? LabelPlan::Correlated : LabelPlan::ByCallsign;
    return LabelSource{plan, false, true, type % 10, display.ApproachWindows.size()};
  }
  if (InRange(type, 99410, 99439)) {
    const int kind = (type - 99410) / 10;
    return LabelSource{kinds[kind], kind == 2, true, type % 10, display.TowerWindows.size()};
  }
  if (InRange(type, 99600, 99899)) {
    const int kind = (type - 99600) / 100;
    return LabelSource{kinds[kind], kind == 2, true, type % 100, display.ApproachPathWindows.size()};
  }
  return std::nullopt;
}

CFlightPlan LabelFlightPlan(CPlugIn& plugin, const LabelSource& source, const std::string& callsign) {
  switch (source.Plan) {
    case LabelPlan::Correlated: return plugin.RadarTargetSelect(callsign.c_str()).GetCorrelatedFlightPlan();
    case LabelPlan::ByCallsign: return plugin.FlightPlanSelect(callsign.c_str());
    case LabelPlan::None: break;
  }
  return CFlightPlan();
}

void DispatchScreenObjectClick(CRadarScreen& screen, DisplayData& display, int objectType, const char* objectId,
                               POINT point, RECT area, int button) {
  const ScreenClick click{objectType, objectId ? objectId : "", point, area, button};
  UpdateWindowMenu(click);
  DispatchByType(screen, display, click);
  screen.RequestRefresh();
}

void BringWindowToFront(DisplayWindowState& display, int windowId) {
  std::vector<int>& order = display.ZOrder;
  const auto at = std::find(order.begin(), order.end(), windowId);
  if (at != order.end()) order.erase(at);
  order.push_back(windowId);
}

void SendWindowToBack(DisplayWindowState& display, int windowId) {
  std::vector<int>& order = display.ZOrder;
  const auto at = std::find(order.begin(), order.end(), windowId);
  if (at != order.end()) order.erase(at);
  order.insert(order.begin(), windowId);
}

LabelObjectId SplitLabelObjectId(std::string_view id) {
  const std::size_t colon = id.find(':');
  if (colon == std::string_view::npos) return {std::string(id), 0};
  return {std::string(id.substr(0, colon)), ReadLenientInteger(id.substr(colon + 1))};
}

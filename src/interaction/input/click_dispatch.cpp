#include "interaction/input/click_dispatch.h"

#include <algorithm>
#include <optional>
#include <string>

#include "interaction/input/click_handlers.h"
#include "interaction/interaction_state.h"
#include "interaction/labels/label_item_clicks.h"
#include "interaction/menus/label_fields_menu.h"
#include "settings/display_data.h"
#include "settings/setting_forms.h"
#include "shared/builtin.h"
#include "shared/host_ids.h"
#include "shared/label_fields.h"
#include "shared/state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarScreen;
using EuroScopePlugIn::CRadarTarget;

namespace {

// The right-click menu that a right click on this object opens or closes:
// the body of an approach-path window, the picture of an APP or TSW window.
// 0 for any other click.
int ToggledWindowMenu(const ScreenClick& click) {
  if (click.Button != EuroScopePlugIn::BUTTON_RIGHT) return 0;
  const std::optional<WindowObject> object = DecodeWindowObject(click.Type);
  if (!object || object->Part != WindowPart::Window) return 0;
  const bool opens = object->Family == WindowFamily::ApproachPath
                         ? click.Id == BodyIds::ApproachPath
                         : (object->Family == WindowFamily::ApproachInset ||
                            object->Family == WindowFamily::TowerInset) &&
                               click.Id == BodyIds::InsetPicture;
  return opens ? WindowMenuObjectType(click.Type) : 0;
}

// Opens the menu at the click, or closes it when it is open already; any
// other click closes an open menu, except on the menu's own entries and on
// the label flags that its Labels page borrows from the SETTINGS menu. True
// when the click opened or closed the menu.
bool UpdateWindowMenu(const ScreenClick& click) {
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
    return true;
  }
  if (IsWindowMenuObjectType(click.Type)) return false;
  if (ui.LabelsSubmenuOpen && click.Id.starts_with(LabelsPageIdPrefix)) return false;
  ui.WindowMenuOwner = 0;
  return false;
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
  if (click.Button == EuroScopePlugIn::BUTTON_LEFT && id.Code == LabelField::CALLSIGN) {
    const std::string pluginName(PluginName);
    screen.StartTagFunction(target.GetSystemID(), nullptr, 0, "-", pluginName.c_str(), DisplayFunction::CorrelateMenu,
                            click.Point, click.Area);
  }
}

bool DispatchByType(CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  switch (click.Type) {
    case NoteObjectType: DeleteNoteClick(screen, click); return true;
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
    case AircraftObjectType: TargetClick(screen, display, click); return true;
    default: break;
  }
  if (const std::optional<LabelSource> source = LabelSourceOf(click.Type, display)) {
    LabelClick(screen, click, *source);
    return true;
  }
  return DecodeWindowObject(click.Type) && HandleInsetWindowClick(screen, display, click);
}

}  // namespace

std::optional<LabelSource> LabelSourceOf(int type, const DisplayData& display) {
  if (const std::optional<LabelPlan> plan = MainLabelPlan(type))
    return LabelSource{*plan, *plan == LabelPlan::ByCallsign};
  const std::optional<WindowObject> label = DecodeWindowObject(type);
  if (!label || label->Part != WindowPart::Label) return std::nullopt;
  switch (label->Family) {
    case WindowFamily::ApproachInset: {
      const LabelPlan plan = gShared.Equip_ProMode ? LabelPlan::Correlated : LabelPlan::ByCallsign;
      return LabelSource{plan, false, true, label->Index, display.ApproachWindows.size()};
    }
    case WindowFamily::TowerInset:
      return LabelSource{label->Plan, label->Plan == LabelPlan::ByCallsign, true, label->Index,
                         display.TowerWindows.size()};
    default:
      return LabelSource{label->Plan, label->Plan == LabelPlan::ByCallsign, true, label->Index,
                         display.ApproachPathWindows.size()};
  }
}

CFlightPlan LabelFlightPlan(CPlugIn& plugin, const LabelSource& source, const std::string& callsign) {
  switch (source.Plan) {
    case LabelPlan::Correlated: return plugin.RadarTargetSelect(callsign.c_str()).GetCorrelatedFlightPlan();
    case LabelPlan::ByCallsign: return plugin.FlightPlanSelect(callsign.c_str());
    case LabelPlan::None: break;
  }
  return CFlightPlan();
}

bool DispatchScreenObjectClick(CRadarScreen& screen, DisplayData& display, int objectType, const char* objectId,
                               POINT point, RECT area, int button) {
  const ScreenClick click{objectType, objectId ? objectId : "", point, area, button};
  const bool toggled = UpdateWindowMenu(click);
  const bool handled = DispatchByType(screen, display, click);
  screen.RequestRefresh();
  return toggled || handled;
}

LabelObjectId SplitLabelObjectId(std::string_view id) {
  const std::size_t colon = id.find(LabelFieldSeparator);
  if (colon == std::string_view::npos) return {std::string(id), 0};
  return {std::string(id.substr(0, colon)), ReadLenientInteger(id.substr(colon + 1))};
}

std::string_view LabelObjectCallsign(std::string_view id) { return id.substr(0, id.find(LabelFieldSeparator)); }

// The plug-in's tag items in the host's own tags and lists: the departure
// stand, the arrival stand with its warning colours, and the ground state.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/plugin.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/host_values.h"
#include "stands/aircraft_size.h"
#include "stands/ground_state.h"
#include "stands/stand_lookup.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CRadarTarget;

namespace {

// The host colour code of a tag by the flight's state towards this controller.
void ColourByState(const CFlightPlan& plan, int* colourCode, COLORREF* rgb) {
  const COLORREF own = gSettings.System_TagColor.Colour;
  // Tags in the notified state, and coordinated ones that are not simulated, get the colour from
  // System_TagColor as an RGB-defined code; every other branch sets only the colour code and
  // leaves *rgb untouched.
  auto ownColour = [&] {
    *colourCode = EuroScopePlugIn::TAG_COLOR_RGB_DEFINED;
    *rgb = own;
  };
  using namespace EuroScopePlugIn;
  // The host's state picks the colour: transfer to me shows as notified, transfer from me shows
  // like an assumed flight, and any state not listed falls to non-concerned.
  switch (plan.GetState()) {
    case FLIGHT_PLAN_STATE_NOTIFIED:
      return ownColour();
    case FLIGHT_PLAN_STATE_COORDINATED:
      if (plan.GetFPState() == FP_STATE_SIMULATED) {
        *colourCode = EuroScopePlugIn::TAG_COLOR_NOTIFIED;
        return;
      }
      return ownColour();
    case FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED:
      *colourCode = EuroScopePlugIn::TAG_COLOR_NOTIFIED;
      return;
    case FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED:
    case FLIGHT_PLAN_STATE_ASSUMED:
      *colourCode = EuroScopePlugIn::TAG_COLOR_ASSUMED;
      return;
    case FLIGHT_PLAN_STATE_REDUNDANT:
      *colourCode = EuroScopePlugIn::TAG_COLOR_REDUNDANT;
      return;
    default:
      *colourCode = EuroScopePlugIn::TAG_COLOR_NON_CONCERNED;
      return;
  }
}

// The stand the aircraft stands on.
std::string DepartureStand(CAXtags& plugin, const CFlightPlan& plan) {
  // The stand is found from the radar target selected by the plan's callsign, not from any
  // assignment, so a flight with no stand under it gets empty text.
  const Stand* stand = StandOfTarget(plugin.RadarTargetSelect(plan.GetCallsign()));
  return stand ? stand->name : std::string();
}

// The stand assigned at the destination; 12 when it is blocked or another
// aircraft stands on it, 7 while another controller's change is not
// acknowledged.
std::string ArrivalStand(const CFlightPlan& plan, const CRadarTarget& target, int* colourCode) {
  // Nothing is shown without an assignment, or when the assignment names an airport other than the
  // plan's current destination.
  auto it = gStands.StandAssignments.find(plan.GetCallsign());
  if (it == gStands.StandAssignments.end()) return {};
  const StandAssignment& assignment = it->second;
  const std::string destination = plan.GetFlightPlanData().GetDestination();
  if (assignment.airport != destination) return {};
  const auto& stands = gStands.Store.stands;
  auto stand = std::find_if(stands.begin(), stands.end(),
                            [&](const Stand& s) { return s.icao == destination && s.name == assignment.stand; });
  // An occupied stand turns red only when the occupant is some other aircraft: with a valid target
  // that the stand contains, the aircraft is on its own stand. A stand name missing from the store
  // leaves the colour alone but still returns the name.
  if (stand != stands.end() &&
      (stand->blocked || (stand->occupied && target.IsValid() && !stand->ContainsTarget(target)))) {
    *colourCode = EuroScopePlugIn::TAG_COLOR_EMERGENCY;
  }
  // Set after the red check, so an unacknowledged change wins over a blocked or occupied stand.
  if (assignment.changed) *colourCode = EuroScopePlugIn::TAG_COLOR_INFORMATION;
  return assignment.stand;
}

}  // namespace

void CAXtags::OnGetTagItem(CFlightPlan FlightPlan, CRadarTarget RadarTarget, int ItemCode, int, char sItemString[16],
                           int* pColorCode, COLORREF* pRGB, double*) {
  // The state colour is set first only when the switch is on; ArrivalStand may then overwrite the
  // code for its own warnings.
  if (gSettings.System_TagColor.Switch > 0) ColourByState(FlightPlan, pColorCode, pRGB);
  std::string text;
  switch (ItemCode) {
    case TagItem::DepartureStand:
      text = DepartureStand(*this, FlightPlan);
      break;
    case TagItem::ArrivalStand:
      text = ArrivalStand(FlightPlan, RadarTarget, pColorCode);
      break;
    case TagItem::GroundStateCaps:
      text = StandUpperCase(GroundStateText(CurrentGroundState(FlightPlan)));
      break;
    case TagItem::GroundState:
      text = GroundStateText(CurrentGroundState(FlightPlan));
      break;
    default:
      break;
  }
  // At most TAG_ITEM_TEXT_SIZE - 1 bytes are copied, so the terminator always fits and longer text
  // is cut off.
  const std::size_t length = std::min<std::size_t>(text.size(), TAG_ITEM_TEXT_SIZE - 1);
  std::memcpy(sItemString, text.data(), length);
  sItemString[length] = '\0';
}

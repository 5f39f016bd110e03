/*
 * Keeps each list's alert chain as tables of pointers to SharedState's alert-map members and turns
 * them into a shade for a callsign. Shade checks the emergency squawks and the warning maps before
 * the cautions, so a warning always wins over a caution. The two public lookups differ only in
 * where they search: ShadeOfShownName searches the maps' values and the squawk entries'
 * second.first, ShadeOfTarget searches the keys. DrawShadedCallsign then paints the cell in the
 * chosen shade.
 */
#include "display/lists/alert_shades.h"

#include <algorithm>

#include "display/drawing_objects.h"
#include "display/lists/list_window_frame.h"
#include "settings/display_data.h"
#include "stands/stands_state.h"

namespace {

using Map = const AlertMap SharedState::*;
using S = SharedState;

// Member pointers keep the tables constexpr while every lookup reads the current gShared through
// gShared.*map.
constexpr Map kArrivalWarnings[] = {&S::AlertMap_RMCA,       &S::AlertMap_Rwy_Closed, &S::AlertMap_Rwy_Type,
                                    &S::AlertMap_Twy_Type,   &S::AlertMap_APW,        &S::AlertMap_RVM,
                                    &S::AlertMap_Twy_Closed, &S::AlertMap_High_Speed, &S::AlertMap_Stationary_RPA};
constexpr Map kArrivalCautions[] = {&S::AlertMap_RMCA_Info,       &S::AlertMap_Rwy_Closed_Info,
                                    &S::AlertMap_Rwy_Type_Info,   &S::AlertMap_No_Contact_Info,
                                    &S::AlertMap_High_Speed_Info, &S::AlertMap_ICM_Info};
constexpr Map kDepartureWarnings[] = {&S::AlertMap_RMCA,       &S::AlertMap_No_Takeoff_Clr, &S::AlertMap_RIM,
                                      &S::AlertMap_Rwy_Closed, &S::AlertMap_Rwy_Type,       &S::AlertMap_Twy_Type,
                                      &S::AlertMap_APW,        &S::AlertMap_RVM,            &S::AlertMap_Twy_Closed,
                                      &S::AlertMap_High_Speed};
constexpr Map kDepartureCautions[] = {&S::AlertMap_RMCA_Info,       &S::AlertMap_Rwy_Closed_Info,
                                      &S::AlertMap_Rwy_Type_Info,   &S::AlertMap_Transfer_Info,
                                      &S::AlertMap_High_Speed_Info, &S::AlertMap_No_Taxi_Clr_Info,
                                      &S::AlertMap_No_Push_Clr_Info, &S::AlertMap_ICM_Info};
constexpr Map kInboundWarnings[] = {&S::AlertMap_RMCA, &S::AlertMap_APM};
constexpr Map kInboundCautions[] = {&S::AlertMap_RMCA_Info, &S::AlertMap_Rwy_Closed_Info, &S::AlertMap_Rwy_Type_Info,
                                    &S::AlertMap_No_Contact_Info, &S::AlertMap_ICM_Info};
constexpr Map kOutboundWarnings[] = {&S::AlertMap_RMCA,     &S::AlertMap_No_Takeoff_Clr, &S::AlertMap_RIM,
                                     &S::AlertMap_Rwy_Closed, &S::AlertMap_Rwy_Type,     &S::AlertMap_APW,
                                     &S::AlertMap_RVM,       &S::AlertMap_Stationary_RPA};
constexpr Map kOutboundCautions[] = {&S::AlertMap_RMCA_Info, &S::AlertMap_Rwy_Closed_Info, &S::AlertMap_Rwy_Type_Info,
                                     &S::AlertMap_Transfer_Info, &S::AlertMap_ICM_Info};

// The spans view the namespace-scope arrays above, so the references the accessors return stay
// valid for the whole program.
constexpr AlertChain kArrivals{kArrivalWarnings, kArrivalCautions};
constexpr AlertChain kDepartures{kDepartureWarnings, kDepartureCautions};
constexpr AlertChain kInbound{kInboundWarnings, kInboundCautions};
constexpr AlertChain kOutbound{kOutboundWarnings, kOutboundCautions};

template <class Holds, class EmergencyHolds>
AlertShade Shade(const AlertChain& chain, Holds holds, EmergencyHolds emergencyHolds) {
  // any_of stops at the first map that holds the callsign.
  const auto any = [&](std::span<const Map> maps) {
    return std::any_of(maps.begin(), maps.end(), [&](Map map) { return holds(gShared.*map); });
  };
  // The emergency test runs first and || short-circuits, so an emergency gives Warning without
  // scanning the warning maps; cautions are scanned only when no warning holds.
  if (emergencyHolds() || any(chain.Warnings)) return AlertShade::Warning;
  if (any(chain.Cautions)) return AlertShade::Caution;
  return AlertShade::None;
}

}  // namespace

const AlertChain& ArrivalsAlertChain() { return kArrivals; }
const AlertChain& DeparturesAlertChain() { return kDepartures; }
const AlertChain& InboundAlertChain() { return kInbound; }
const AlertChain& OutboundAlertChain() { return kOutbound; }

AlertShade ShadeOfShownName(const AlertChain& chain, const std::string& callsign) {
  return Shade(
      chain, [&](const AlertMap& map) { return HasMappedValue(map, callsign); },
      [&] {
        const auto& squawks = gStands.EmergencySquawks;
        // A linear scan over every squawk entry, comparing the first element of each mapped pair
        // with the shown name.
        return std::any_of(squawks.begin(), squawks.end(),
                           [&](const auto& entry) { return entry.second.first == callsign; });
      });
}

AlertShade ShadeOfTarget(const AlertChain& chain, const std::string& targetCallsign) {
  // Here the callsign must be a key, both in the alert maps and in the emergency squawks.
  return Shade(
      chain, [&](const AlertMap& map) { return map.contains(targetCallsign); },
      [&] { return gStands.EmergencySquawks.contains(targetCallsign); });
}

void DrawShadedCallsign(HDC dc, WindowDrawingSet& set, const DisplayData& display, const ListScale& scale, int x0,
                        double column, int y, const std::string& text, AlertShade shade) {
  if (shade != AlertShade::None) {
    const bool warning = shade == AlertShade::Warning;
    // The field starts a third of a character left of the text; with Char 8 and column 6, C(5.67)
    // gives 45 pixels after truncation and the width C(10.67) gives 85.
    const int left = x0 + scale.C(column - 0.33);
    const RECT field{left, y - scale.L(11), left + scale.C(10.67), y + scale.L(2)};
    FillRect(dc, &field, warning ? set.WarningBrush : set.CautionBrush);
    SetTextColor(dc, warning ? display.Color_WarningText : display.Color_CautionText);
  }
  TextOutA(dc, x0 + scale.C(column), y, text);
  // Reset even when no shade was drawn, so callers can rely on the foreground colour afterwards.
  SetTextColor(dc, display.Color_WForeground);
}

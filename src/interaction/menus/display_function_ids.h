// The display's function ids that clicks and popups start, and the airport
// test that the aircraft menus share.
#pragma once

#include <string>
#include <string_view>

#include "interaction/interaction_state.h"

inline constexpr int AircraftMenuFunction = 112;
inline constexpr int CorrelateMenuFunction = 113;
inline constexpr int CorrelateEntryFunction = 114;
inline constexpr int CorrelateEditFunction = 115;
inline constexpr int UncorrelateFunction = 116;
inline constexpr int StandMenuFunction = 117;
inline constexpr int AircraftEntryFunction = 120;
inline constexpr int ManualTransferFunction = 121;
inline constexpr int DepartureStateFunction = 135;
inline constexpr int ArrivalStateFunction = 137;
inline constexpr int FlightPlanDialogFunction = 143;
inline constexpr int RemarkEditFunction = 144;

// The airport code is not empty and is part of the display's airport text
// (which may name more than one airport).
inline bool IsDisplayAirportCode(std::string_view airport) {
  return !airport.empty() && gInteraction.CurrentScreenAirport.find(airport) != std::string::npos;
}

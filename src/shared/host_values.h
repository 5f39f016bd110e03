// Values of the host's interface that the host documents without naming them
// in its header; the plug-in names them here.
#pragma once

// CFlightPlan::GetFPState. The plug-in reads NOT_STARTED as a flight that has
// not yet left its origin, SIMULATED as one airborne towards its destination
// and TERMINATED as one that has landed there.
constexpr int FP_STATE_NOT_STARTED = 0;
constexpr int FP_STATE_SIMULATED = 1;
constexpr int FP_STATE_TERMINATED = 2;

// CController::GetFacility.
constexpr int FACILITY_OBSERVER = 0;
constexpr int FACILITY_FLIGHT_SERVICE = 1;
constexpr int FACILITY_DELIVERY = 2;
constexpr int FACILITY_GROUND = 3;
constexpr int FACILITY_TOWER = 4;
constexpr int FACILITY_APPROACH = 5;
constexpr int FACILITY_CENTRE = 6;

// Size of the text buffer of CPlugIn::OnGetTagItem, terminating zero included.
constexpr int TAG_ITEM_TEXT_SIZE = 16;

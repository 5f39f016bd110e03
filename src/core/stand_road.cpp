// The plug-in object's host callbacks of the stand road; the work is done in
// the stands folder.
#include "core/plugin.h"
#include "display/display_state.h"
#include "display/screen.h"
#include "stands/position_processing.h"
#include "stands/scratch_pad.h"
#include "stands/stand_menus.h"

void CAXtags::OnRadarTargetPositionUpdate(EuroScopePlugIn::CRadarTarget RadarTarget) {
  ProcessRadarTargetPosition(*this, RadarTarget, gDisplay.CurrentScreen);
}

void CAXtags::OnFlightPlanControllerAssignedDataUpdate(EuroScopePlugIn::CFlightPlan FlightPlan, int DataType) {
  ReceiveScratchPadUpdate(FlightPlan, DataType);
}

void CAXtags::OnFlightPlanFlightPlanDataUpdate(EuroScopePlugIn::CFlightPlan FlightPlan) {
  DropAssignmentForOldDestination(FlightPlan);
}

void CAXtags::OnFunctionCall(int FunctionId, const char* sItemString, POINT Pt, RECT Area) {
  RunStandMenuFunction(*this, FunctionId, sItemString, Pt, Area);
}

// The host interface as the real host sees it: a 32-bit Windows module with
// the MSVC ABI. Compiled (not linked) for i686-pc-windows-msvc by
// interface_layout_i686.cmake, which also compares the virtual tables and the
// entry points' linker names in the assembly with interface_layout_i686.txt.
#include "host/api/EuroScopePlugIn.h"

using namespace EuroScopePlugIn;

// Every handle passed by value has the host's size.
static_assert(sizeof(CPosition) == 16);
static_assert(__builtin_offsetof(CPosition, m_Latitude) == 0);
static_assert(__builtin_offsetof(CPosition, m_Longitude) == 8);
static_assert(sizeof(CPlugIn) == 8);
static_assert(sizeof(CRadarScreen) == 12);
static_assert(sizeof(CController) == 8);
static_assert(sizeof(CSectorElement) == 8);
static_assert(sizeof(CRadarTargetPositionData) == 8);
static_assert(sizeof(CRadarTarget) == 4);
static_assert(sizeof(CFlightPlan) == 4);
static_assert(sizeof(CFlightPlanData) == 4);
static_assert(sizeof(CFlightPlanControllerAssignedData) == 4);
static_assert(sizeof(CFlightPlanExtractedRoute) == 4);
static_assert(sizeof(CFlightPlanPositionPredictions) == 4);
static_assert(sizeof(CFlightPlanList) == 4);
static_assert(sizeof(CGrountToAirChannel) == 4);

// Classes that override nothing the base has a body for, so that their
// virtual tables list the base classes' callbacks slot by slot.
struct PlugInProbe final : CPlugIn {
  PlugInProbe() : CPlugIn(COMPATIBILITY_CODE, "", "", "", "") {}
};
struct ScreenProbe final : CRadarScreen {
  void OnAsrContentToBeClosed() override {}
};

CPlugIn* MakePlugIn() { return new PlugInProbe; }
CRadarScreen* MakeScreen() { return new ScreenProbe; }

// The entry points as the host looks them up, named through the header's
// declarations.
void* EntryPoints[] = {reinterpret_cast<void*>(&EuroScopePlugInInit),
                       reinterpret_cast<void*>(&EuroScopePlugInExit)};

// A service whose const the host's linker name carries.
CController Myself(const CPlugIn& plugin) { return plugin.ControllerMyself(); }

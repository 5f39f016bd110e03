// Texts of other controllers and of the controller: the first byte chooses
// whether the rest arrives in a flight's scratch pad from another controller,
// or is typed into the arrival or the departure stand edit.
#include <memory>

#include "fuzz_support.h"
#include "host/sim/simulator.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/scratch_pad.h"
#include "stands/stand_menus.h"
#include "stands/stands_state.h"

namespace {

using EuroScopePlugIn::CFlightPlan;

// Hands the host's reports to the receiver and the function ids to the
// menus, as the plug-in object does.
class StandRoadPlugin : public EuroScopePlugIn::CPlugIn {
 public:
  StandRoadPlugin() : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "fuzz", "", "") {}
  void OnFlightPlanControllerAssignedDataUpdate(CFlightPlan plan, int dataType) override {
    ReceiveScratchPadUpdate(plan, dataType);
  }
};

void Init(EuroScopePlugIn::CPlugIn** out) {
  auto* plugin = new StandRoadPlugin;
  gShared.PluginInstance = plugin;
  *out = plugin;
}

void Exit() {
  delete gShared.PluginInstance;
  gShared.PluginInstance = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const std::string text(apronis_fuzz::AsText(data + 1, size - 1));
  ResetSharedState();
  ResetSettingsState();
  ResetStandsState();
  Stand stand;
  stand.icao = "EHAM";
  stand.name = "B12";
  gStands.Store.stands.push_back(stand);
  {
    hostsim::Simulator sim;
    sim.Attach(&Init, &Exit);
    hostsim::FlightPlanRecord& plan = sim.AddFlightPlan("KLM123");
    plan.origin = "EDDF";
    plan.destination = "EHAM";
    plan.trackingCallsign = sim.world().myself.callsign;
    switch (data[0] % 3) {
      case 0:
        sim.ScratchPadFromOther("KLM123", text);
        break;
      default:
        gStands.StandEditPending = true;
        sim.Select("KLM123");
        RunStandMenuFunction(*gShared.PluginInstance, data[0] % 3 == 1 ? 26 : 12, text.c_str(), POINT{}, RECT{});
        break;
    }
  }
  ResetStandsState();
  return 0;
}

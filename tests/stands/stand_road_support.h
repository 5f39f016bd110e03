// Tests of the stand road run its functions inside the host simulator: a
// small plug-in object hands the scratch-pad reports to the receiver and the
// function ids to the menus, as the real plug-in object does, so every
// broadcast comes back the way the host reports it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/sim/access.h"
#include "host/sim/simulator.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/scratch_pad.h"
#include "stands/stand_menus.h"
#include "stands/stands_state.h"
#include "support/stand_records.h"

namespace stand_road_test {

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;

class RoadPlugin : public CPlugIn {
 public:
  RoadPlugin() : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "test", "", "") {}
  void OnFlightPlanControllerAssignedDataUpdate(CFlightPlan plan, int dataType) override {
    ReceiveScratchPadUpdate(plan, dataType);
  }
  void OnFunctionCall(int id, const char* item, POINT point, RECT area) override {
    RunStandMenuFunction(*this, id, item, point, area);
  }
};

inline void InitRoadPlugin(CPlugIn** out) {
  auto* plugin = new RoadPlugin;
  gShared.PluginInstance = plugin;
  *out = plugin;
}

inline void ExitRoadPlugin() {
  delete gShared.PluginInstance;
  gShared.PluginInstance = nullptr;
}

using apronis_test::AddStand;
using apronis_test::At;

class StandRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    ResetSettingsState();
    ResetStandsState();
    sim_ = std::make_unique<hostsim::Simulator>();
    sim_->Attach(&InitRoadPlugin, &ExitRoadPlugin);
  }

  void TearDown() override {
    sim_.reset();
    ResetStandsState();
    ResetSettingsState();
    ResetSharedState();
  }

  hostsim::Simulator& sim() { return *sim_; }
  CPlugIn& plugin() { return *gShared.PluginInstance; }

  // An arriving A320 from EDDF to EHAM, tracked by this controller.
  hostsim::FlightPlanRecord& AddArrival(const std::string& callsign, const std::string& type = "A320") {
    hostsim::FlightPlanRecord& p = sim_->AddFlightPlan(callsign);
    p.aircraftType = type;
    p.origin = "EDDF";
    p.destination = "EHAM";
    p.trackingCallsign = sim_->world().myself.callsign;
    return p;
  }

  // A radar target with one report, already received by the host.
  hostsim::RadarReport& AddTarget(const std::string& callsign, double lat, double lon, int groundSpeed = 0) {
    hostsim::RadarTargetRecord& t = sim_->AddRadarTarget(callsign);
    hostsim::RadarReport& r = sim_->AddReport(t, 0, lat, lon);
    r.groundSpeed = groundSpeed;
    t.received = t.reports.size();
    return r;
  }

  CFlightPlan Plan(const std::string& callsign) {
    return EuroScopePlugIn::CPlugInHost::ForPlan<CFlightPlan>(sim_->world().FindPlan(callsign));
  }

  // Texts of the transcript's events of one kind, from the event `from` on.
  std::vector<std::string> Texts(const std::string& ev, const std::string& key = "text", std::size_t from = 0) const {
    std::vector<std::string> out;
    const auto& events = sim_->transcript().Events();
    for (std::size_t i = from; i < events.size(); ++i) {
      if (events[i].ev == ev) out.push_back(events[i].Text(key));
    }
    return out;
  }
  std::size_t Mark() const { return sim_->transcript().Events().size(); }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
};

}  // namespace stand_road_test

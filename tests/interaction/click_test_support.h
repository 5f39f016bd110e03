// Click and function-id tests run inside the host simulator: a small plug-in
// object opens a display that registers the objects a test names and hands
// its clicks and function ids to the interaction code, as the display
// object does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/sim/simulator.h"
#include "interaction/input/click_dispatch.h"
#include "interaction/menus/display_functions.h"
#include "interaction/interaction_state.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace click_test {

class ClickScreen final : public EuroScopePlugIn::CRadarScreen, public DisplayData {
 public:
  // Registered at every refresh, each at the same area.
  std::vector<std::pair<int, std::string>> Objects;

  void OnRefresh(HDC, int phase) override {
    if (phase != EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS) return;
    for (const auto& [type, id] : Objects) AddScreenObject(type, id.c_str(), RECT{100, 100, 160, 120}, false, "");
  }
  void OnClickScreenObject(int type, const char* id, POINT pt, RECT area, int button) override {
    DispatchScreenObjectClick(*this, *this, type, id, pt, area, button);
  }
  void OnFunctionCall(int id, const char* text, POINT pt, RECT area) override {
    RunDisplayFunction(*this, *this, id, text, pt, area);
  }
  void OnAsrContentToBeClosed() override { delete this; }
};

class ClickTestPlugin : public EuroScopePlugIn::CPlugIn {
 public:
  ClickTestPlugin() : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "test", "", "") {
    RegisterDisplayType("Apronis display", false, true, true, true);
    gShared.PluginInstance = this;
  }
  ~ClickTestPlugin() override { gShared.PluginInstance = nullptr; }
  EuroScopePlugIn::CRadarScreen* OnRadarScreenCreated(const char*, bool, bool, bool, bool) override {
    return new ClickScreen;
  }
};

inline ClickTestPlugin* gClickPlugin = nullptr;
inline void ClickPluginInit(EuroScopePlugIn::CPlugIn** plugin) { *plugin = gClickPlugin = new ClickTestPlugin; }
inline void ClickPluginExit() {
  delete gClickPlugin;
  gClickPlugin = nullptr;
}

inline void ResetClickState() {
  ResetSharedState();
  ResetSettingsState();
  ResetStandsState();
  ResetInteractionState();
}

class ClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClickState();
    gInteraction.CurrentScreenAirport = "EHAM";
    sim_ = std::make_unique<hostsim::Simulator>();
    sim_->Attach(&ClickPluginInit, &ClickPluginExit);
    sim_->AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  }
  void TearDown() override {
    sim_.reset();
    ResetClickState();
  }

  hostsim::Simulator& Sim() { return *sim_; }
  ClickScreen& Screen() {
    if (!Sim().started()) Sim().Start();
    return *static_cast<ClickScreen*>(Sim().world().displays[0].screen);
  }

  // A flight plan with a target at Schiphol, correlated unless `correlated`
  // is false.
  hostsim::FlightPlanRecord& AddFlight(const std::string& callsign, bool correlated = true) {
    hostsim::FlightPlanRecord& plan = Sim().AddFlightPlan(callsign);
    AddTarget(callsign);
    if (!correlated) Sim().world().Uncorrelate(plan);
    return *Sim().world().FindPlan(callsign);
  }
  hostsim::RadarTargetRecord& AddTarget(const std::string& callsign, const std::string& systemId = {}) {
    hostsim::RadarTargetRecord& target = Sim().AddRadarTarget(callsign, systemId);
    Sim().AddReport(target, 0, 52.30, 4.75);
    return target;
  }
  hostsim::FlightPlanRecord& Plan(const std::string& callsign) { return *Sim().world().FindPlan(callsign); }

  // Registers the object, forgets what happened so far and clicks it.
  void ClickOn(int type, const std::string& id, int button = 1) {
    Screen().Objects = {{type, id}};
    Sim().Refresh(0);
    Sim().transcript().Clear();
    ASSERT_TRUE(Sim().Click(0, type, id, button));
  }

  // Calls a display function as the host does, after forgetting what
  // happened so far.
  void Function(int id, const std::string& text, RECT area = {10, 20, 110, 40}) {
    Screen();
    Sim().transcript().Clear();
    Screen().OnFunctionCall(id, text.c_str(), POINT{60, 30}, area);
  }

  std::vector<hostsim::TranscriptEvent> Events(const char* ev) { return Sim().transcript().Events(ev); }
  std::size_t Count(const char* ev) { return Events(ev).size(); }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
};

}  // namespace click_test

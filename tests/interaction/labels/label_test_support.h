// Label-item tests run inside the host simulator: a small plug-in object
// opens a display whose object is a plain CRadarScreen with DisplayData, and
// the tests take the host's handles of their targets and plans from it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/sim/simulator.h"
#include "interaction/interaction_state.h"
#include "interaction/labels/label_items.h"
#include "platform/surface.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace label_test {

class LabelScreen final : public EuroScopePlugIn::CRadarScreen, public DisplayData {
 public:
  // As the plug-in's displays do, the object goes when the host closes it.
  void OnAsrContentToBeClosed() override { delete this; }
};

class LabelTestPlugin : public EuroScopePlugIn::CPlugIn {
 public:
  LabelTestPlugin() : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "test", "", "") {
    RegisterDisplayType("Apronis display", false, true, true, true);
    gShared.PluginInstance = this;
  }
  ~LabelTestPlugin() override { gShared.PluginInstance = nullptr; }
  EuroScopePlugIn::CRadarScreen* OnRadarScreenCreated(const char*, bool, bool, bool, bool) override {
    return new LabelScreen;
  }
};

inline LabelTestPlugin* gLabelPlugin = nullptr;
inline void LabelPluginInit(EuroScopePlugIn::CPlugIn** plugin) { *plugin = gLabelPlugin = new LabelTestPlugin; }
inline void LabelPluginExit() {
  delete gLabelPlugin;
  gLabelPlugin = nullptr;
}

inline void ResetLabelState() {
  ResetSharedState();
  ResetSettingsState();
  ResetStandsState();
  ResetInteractionState();
}

// The per-label arguments of the label items under test.
struct LabelOptions {
  LabelKind kind = LabelKind::Gnd;
  TrafficCategory category = TrafficCategory::Other;
  bool hovered = false;
  bool secondary = true;
  bool identified = true;
  int objectType = 0;
};

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLabelState();
    sim_ = std::make_unique<hostsim::Simulator>();
    sim_->Attach(&LabelPluginInit, &LabelPluginExit);
    sim_->AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  }
  void TearDown() override {
    if (dc_) DeleteDC(dc_);
    if (font_) DeleteObject(font_);
    sim_.reset();
    ResetLabelState();
  }

  hostsim::Simulator& Sim() { return *sim_; }

  // A target at Schiphol with reports at seconds -60 and 0, and a
  // correlated flight plan (or none).
  hostsim::RadarReport& AddTraffic(const std::string& callsign, bool withPlan = true) {
    if (withPlan) Sim().AddFlightPlan(callsign);
    hostsim::RadarTargetRecord& target = Sim().AddRadarTarget(callsign);
    Sim().AddReport(target, -60, 52.30, 4.75);
    return Sim().AddReport(target, 0, 52.30, 4.75);
  }
  hostsim::FlightPlanRecord& Plan(const std::string& callsign) { return *Sim().world().FindPlan(callsign); }
  // The latest report of a target, and the one before it.
  hostsim::RadarReport& Report(const std::string& callsign) { return Reports(callsign).back(); }
  hostsim::RadarReport& EarlierReport(const std::string& callsign) {
    auto& reports = Reports(callsign);
    return reports[reports.size() - 2];
  }
  std::deque<hostsim::RadarReport>& Reports(const std::string& callsign) {
    for (auto& t : Sim().world().targets) {
      if (t.callsign == callsign) return t.reports;
    }
    throw std::runtime_error("no target " + callsign);
  }

  void Start() {
    if (!Sim().started()) Sim().Start();
  }
  LabelScreen& Screen() {
    Start();
    return *static_cast<LabelScreen*>(Sim().world().displays[0].screen);
  }

  struct Label {
    EuroScopePlugIn::CRadarTarget target;
    EuroScopePlugIn::CFlightPlan plan;
  };
  Label Handles(const std::string& callsign) {
    Start();
    return {gLabelPlugin->RadarTargetSelect(callsign.c_str()), gLabelPlugin->FlightPlanSelect(callsign.c_str())};
  }

  using Options = LabelOptions;
  LabelItemContext Context(const std::string& callsign, Options o) {
    const Label h = Handles(callsign);
    return LabelItemContext(Screen(), Screen(), o.kind, o.category, h.target, h.plan, o.hovered, o.secondary,
                            o.identified, o.objectType);
  }
  LabelItemContext Context(const std::string& callsign) { return Context(callsign, Options{}); }

  // The text of one item of `callsign`'s label.
  std::string Field(const std::string& callsign, LabelItem item, Options o = {}) {
    return EvaluateLabelField(Context(callsign, o), item).Text;
  }

  // A recording surface with a 13-pixel font: characters 8 pixels wide,
  // text cells 16 high.
  HDC Surface() {
    if (!dc_) {
      dc_ = platform::CreateSurfaceDC(800, 600, platform::Backend::Recording);
      font_ = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "EuroScope");
      SelectObject(dc_, font_);
      SetTextAlign(dc_, TA_LEFT | TA_BASELINE);
    }
    return dc_;
  }

  std::vector<hostsim::ScreenObject>& Objects() { return Sim().world().displays[0].objects; }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace label_test

// Display tests run the display object inside the host simulator: a small
// plug-in object linked into the test registers the display type and
// creates a CAXscreen for it; every process-wide state is reset around each
// test, and the data folder is a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/display_state.h"
#include "display/screen.h"
#include "host/sim/simulator.h"
#include "interaction/interaction_state.h"
#include "maps/map_store.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "support/data_folder_test.h"

namespace display_test {

class DisplayTestPlugin : public EuroScopePlugIn::CPlugIn {
 public:
  DisplayTestPlugin()
      : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "test", "", "") {
    RegisterDisplayType("Apronis display", false, true, true, true);
    gShared.PluginInstance = this;
  }
  ~DisplayTestPlugin() override { gShared.PluginInstance = nullptr; }
  EuroScopePlugIn::CRadarScreen* OnRadarScreenCreated(const char* name, bool, bool, bool, bool) override {
    return std::string_view(name) == "Apronis display" ? new CAXscreen : nullptr;
  }
};

inline DisplayTestPlugin* gTestPlugin = nullptr;
inline void TestPluginInit(EuroScopePlugIn::CPlugIn** plugin) { *plugin = gTestPlugin = new DisplayTestPlugin; }
inline void TestPluginExit() {
  // The host window gets its own procedure back.
  if (gShared.HostWindowProc) {
    SetWindowLongPtrA(gShared.HostWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(gShared.HostWindowProc));
    gShared.HostWindowProc = nullptr;
  }
  delete gTestPlugin;
  gTestPlugin = nullptr;
}

inline EuroScopePlugIn::CPosition At(double latitude, double longitude) {
  return hostsim::MakePosition(latitude, longitude);
}

class DisplayTest : public apronis_test::DataFolderTestBase {
 protected:
  DisplayTest() : DataFolderTestBase("display") {}
  void ResetState() override {
    ResetSettingsState();
    ResetMapsState();
    ResetDisplayState();
    ResetInteractionState();
  }
  void TearDown() override {
    sim_.reset();
    DataFolderTestBase::TearDown();
  }

  hostsim::Simulator& Sim(hostsim::SimOptions options = {}) {
    if (!sim_) {
      sim_ = std::make_unique<hostsim::Simulator>(std::move(options));
      sim_->Attach(&TestPluginInit, &TestPluginExit);
    }
    return *sim_;
  }

  // EHAM with two runways crossing at their middles: 09/27 and 18/36.
  void AddAirport() {
    Sim().AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {At(52.30, 4.75)};
    Sim().AddRunway("EHAM Schiphol", "09", "27", At(52.30, 4.70), At(52.30, 4.80));
    Sim().AddRunway("EHAM Schiphol", "18", "36", At(52.33, 4.75), At(52.27, 4.75));
  }

  CAXscreen& Screen(int display = 0) {
    auto* screen = static_cast<CAXscreen*>(Sim().world().displays[display].screen);
    EXPECT_NE(screen, nullptr);
    return *screen;
  }

  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& e : Sim().transcript().Events("message")) texts.push_back(e.Text("text"));
    return texts;
  }

  bool HasObject(int display, int type, const std::string& id) {
    for (const auto& o : Sim().world().displays[display].objects) {
      if (o.type == type && o.id == id) return true;
    }
    return false;
  }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
};

}  // namespace display_test

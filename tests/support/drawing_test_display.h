// A display of a small test plug-in inside the host simulator, for tests of
// code that draws on a display or registers screen objects: the display
// object is a CRadarScreen with its DisplayData, created when the simulator
// starts.
//
// The display is 400 x 300 pixels around latitude 0, longitude 0 at 10000
// pixels a degree, so a position (lat, lon) lands on pixel
// (200 + lon * 10000, 150 - lat * 10000). Its airport is "ABCD".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "host/sim/simulator.h"
#include "platform/surface.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"

namespace drawing_test {

using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CRadarScreen;

inline constexpr const char* kDisplayType = "Drawing test display";

class TestScreen final : public CRadarScreen, public DisplayData {
 public:
  void OnAsrContentToBeClosed() override { delete this; }
};

class TestPlugin : public CPlugIn {
 public:
  TestPlugin() : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "test", "", "") {
    RegisterDisplayType(kDisplayType, false, true, false, false);
  }
  CRadarScreen* OnRadarScreenCreated(const char*, bool, bool, bool, bool) override {
    screen = new TestScreen;
    return screen;
  }
  TestScreen* screen = nullptr;
};

inline void InitTestPlugin(CPlugIn** out) {
  auto* plugin = new TestPlugin;
  gShared.PluginInstance = plugin;
  *out = plugin;
}

inline void ExitTestPlugin() {
  delete gShared.PluginInstance;
  gShared.PluginInstance = nullptr;
}

inline CPosition At(double lat, double lon) {
  CPosition p;
  p.m_Latitude = lat;
  p.m_Longitude = lon;
  return p;
}

class DrawingDisplayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    ResetSettingsState();
    sim_ = std::make_unique<hostsim::Simulator>();
    sim_->Attach(&InitTestPlugin, &ExitTestPlugin);
    hostsim::DisplayRecord& display = sim_->AddDisplay(kDisplayType, {{"GroundMode", "ABCD"}});
    display.width = 400;
    display.height = 300;
    display.centre = At(0.0, 0.0);
    display.scale = 10000.0 / 60.0;
    record_ = &display;
  }

  void TearDown() override {
    if (dc_) DeleteDC(dc_);
    sim_.reset();
    ResetSettingsState();
    ResetSharedState();
  }

  // Opens the display (once) and gives its display object.
  TestScreen& Screen() {
    if (!sim_->started()) {
      sim_->Start();
      Screen().View.AirportIcao = "ABCD";
    }
    return *static_cast<TestPlugin*>(gShared.PluginInstance)->screen;
  }

  hostsim::DisplayRecord& Record() { return *record_; }
  hostsim::Simulator& Sim() { return *sim_; }

  // A fresh 400 x 300 recording surface (the last one is released).
  HDC NewSurface() {
    if (dc_) DeleteDC(dc_);
    dc_ = platform::CreateSurfaceDC(400, 300, platform::Backend::Recording);
    return dc_;
  }
  HDC Dc() const { return dc_; }

  // One line per object registered since the last clear: type, id, area
  // and " movable" for a movable one.
  std::vector<std::string> ObjectLines() const {
    std::vector<std::string> out;
    for (const auto& o : record_->objects) {
      out.push_back(std::to_string(o.type) + " " + std::string(o.id) + " [" + std::to_string(o.area.left) + "," +
                    std::to_string(o.area.top) + "," + std::to_string(o.area.right) + "," +
                    std::to_string(o.area.bottom) + "]" + (o.moveable ? " movable" : ""));
    }
    return out;
  }

  // One line per record drawn on the surface.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> lines;
    if (!dc_) return lines;
    for (const platform::DrawRecord& r : platform::Records(dc_)) lines.push_back(platform::DescribeRecord(r));
    return lines;
  }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
  hostsim::DisplayRecord* record_ = nullptr;
  HDC dc_ = nullptr;
};

}  // namespace drawing_test

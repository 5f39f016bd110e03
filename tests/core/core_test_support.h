// Tests of the plug-in object run it inside the host simulator: the entry
// functions linked into the test program are attached to a fresh simulator
// after every process-wide state has been reset.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/plugin.h"
#include "display/display_state.h"
#include "display/screen.h"
#include "host/sim/simulator.h"
#include "maps/map_store.h"
#include "platform/module.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace core_test {

inline void ResetAllState() {
  ResetSharedState();
  ResetSettingsState();
  ResetMapsState();
  ResetStandsState();
  ResetDisplayState();
  ResetCoreState();
}

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }

  void TearDown() override {
    sim_.reset();
    ResetAllState();
  }

  // Creates the simulator and loads the plug-in into it. The plug-in's data
  // folder is the folder of the test program; its settings switch the
  // update check off.
  hostsim::Simulator& Load(hostsim::SimOptions options = {}) {
    const std::string folder = platform::ModuleFolder(reinterpret_cast<const void*>(&MouseHookProc));
    // Written beside and renamed into place: test programs may run side by side.
    const std::string temporary = folder + "AXpluginSettings.txt." + std::to_string(getpid());
    std::ofstream(temporary, std::ios::binary) << "HTTP_UpdateCheckURL=\r\n";
    std::filesystem::rename(temporary, folder + "AXpluginSettings.txt");
    sim_ = std::make_unique<hostsim::Simulator>(std::move(options));
    sim_->Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
    // Start-up problems of the data folder (the test program's own folder)
    // are not what these tests look at.
    TakeSettingsProblemMessages();
    return *sim_;
  }

  hostsim::Simulator& sim() { return *sim_; }
  CAXtags& plugin() { return *static_cast<CAXtags*>(gShared.PluginInstance); }

  // Opens a display of the plug-in's type and makes it current.
  CAXscreen& OpenDisplay() {
    sim_->AddDisplay("Apronis display");
    sim_->Start();
    EXPECT_NE(gDisplay.CurrentScreen, nullptr);
    return *gDisplay.CurrentScreen;
  }

  // Texts of the transcript's events of one kind from `first` on.
  std::vector<std::string> Texts(const std::string& ev, std::size_t first = 0) const {
    std::vector<std::string> out;
    const auto& events = sim_->transcript().Events();
    for (std::size_t i = first; i < events.size(); ++i) {
      if (events[i].ev == ev) out.push_back(events[i].Text("text"));
    }
    return out;
  }
  std::size_t Count(const std::string& ev, std::size_t first = 0) const {
    std::size_t n = 0;
    const auto& events = sim_->transcript().Events();
    for (std::size_t i = first; i < events.size(); ++i) n += events[i].ev == ev;
    return n;
  }
  std::size_t Mark() const { return sim_->transcript().Events().size(); }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
};

}  // namespace core_test

// Every object that a display registers reaches code that knows it: the
// whole plug-in runs on the demo's airport and traffic (its data lies beside
// this program), every menu, submenu and window is opened in turn, and each
// object registered then is clicked. An object drawn under an id or type no
// handler knows would otherwise fail silently in the controller's hands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/plugin.h"
#include "display/screen.h"
#include "host/sim/scenario.h"
#include "host/sim/simulator.h"
#include "interaction/input/click_dispatch.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/top_bar_clicks.h"
#include "interaction/menus/window_menu_clicks.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

using Objects = std::set<std::pair<int, std::string>>;

// Objects that take no click by design: areas that only keep clicks from
// what lies below them (backgrounds, menu panels, window bodies), and
// objects of other gestures (the hidden bar's hover, the resize corner's
// and the thumb's drag, a departed row's double click).
bool TakesNoClick(int type, const std::string& id) {
  if (type == BackgroundObjectType || id == HiddenBarId || id == WindowMenuPanelId) return true;
  for (const char* body : {BodyIds::InsetPicture, BodyIds::ApproachPath, BodyIds::Arrivals, BodyIds::Departures,
                           BodyIds::Inbound, BodyIds::Outbound, BodyIds::WindRose, BodyIds::RunwayConfig,
                           BodyIds::Rvr, BodyIds::Qnh, BodyIds::Metar, BodyIds::Clock, BodyIds::List})
    if (id == body) return true;
  return id == FrameIds::Resize || id == FrameIds::SettingsLines || id == ScrollBarIds::Thumb ||
         id.starts_with(OutboundListIds::Row);
}

// One state of the display to click through: which menus and pages are open.
struct Setting {
  std::string Name;
  std::function<void(CAXscreen&)> Open;
};

// Every window the display has, open, and the top bar shown.
void OpenEveryWindow(CAXscreen& d) {
  for (FixedWindow* w : {static_cast<FixedWindow*>(&d.StandsWindow), static_cast<FixedWindow*>(&d.ArrivalsWindow),
                         static_cast<FixedWindow*>(&d.DeparturesWindow), static_cast<FixedWindow*>(&d.AlertsWindow),
                         static_cast<FixedWindow*>(&d.MapSelectionWindow), &d.RunwayConfigWindow, &d.RvrWindow,
                         &d.QnhWindow, &d.MetarWindow, &d.ClockWindow})
    w->Open = true;
  for (DisplayWindow& w : d.ApproachWindows) w.Open = true;
  for (DisplayWindow& w : d.TowerWindows) w.Open = true;
  for (ApproachPath& path : d.ApproachPathWindows) path.windowOpen = true;
  for (auto& [end, w] : d.InboundWindows) w.Open = true;
  for (auto& [end, w] : d.OutboundWindows) w.Open = true;
  for (WindRoseWindow& w : d.WindRoseWindows) w.Open = true;
  d.TopBarOpen = true;
  d.SetMenuOpen = d.WinMenuOpen = d.FuncMenuOpen = d.DevMenuOpen = false;
  d.SetDisplayPageOpen = d.SetLabelsPageOpen = d.SetListsPageOpen = d.SetRawVideoPageOpen = false;
  d.WinApproachPathPageOpen = d.WinInboundPageOpen = d.WinDepTimerPageOpen = d.WinListsPageOpen =
      d.WinWindRosePageOpen = d.FuncTextNotesPageOpen = false;
  InteractionState& ui = gInteraction;
  ui.WindowMenuOwner = 0;
  ui.DisplaySubmenuOpen = ui.LabelsSubmenuOpen = ui.RawVideoSubmenuOpen = false;
  ui.NoteDeleteMode = true;
  if (ui.TextNotes.empty()) ui.TextNotes.push_back(TextNote{});
}

template <class Change>
Setting With(std::string name, Change change) {
  return {std::move(name), [change](CAXscreen& d) {
            OpenEveryWindow(d);
            change(d);
          }};
}

std::vector<Setting> Settings(const CAXscreen& d) {
  std::vector<Setting> settings{With("every window", [](CAXscreen&) {})};
  using D = DisplayData;
  const auto topBarPage = [&settings](const char* name, bool D::*menu, bool D::*page) {
    settings.push_back(With(name, [menu, page](CAXscreen& s) { s.*menu = s.*page = true; }));
  };
  topBarPage("SETTINGS Display", &D::SetMenuOpen, &D::SetDisplayPageOpen);
  topBarPage("SETTINGS Labels", &D::SetMenuOpen, &D::SetLabelsPageOpen);
  topBarPage("SETTINGS Raw Video", &D::SetMenuOpen, &D::SetRawVideoPageOpen);
  for (int page = 1; page <= 7; ++page) {
    settings.push_back(With("SETTINGS Lists " + std::to_string(page), [page](CAXscreen& s) {
      s.SetMenuOpen = s.SetListsPageOpen = true;
      s.SetListsPage = page;
    }));
  }
  topBarPage("WINDOW Approach Path", &D::WinMenuOpen, &D::WinApproachPathPageOpen);
  topBarPage("WINDOW TTT", &D::WinMenuOpen, &D::WinInboundPageOpen);
  topBarPage("WINDOW Dep Timer", &D::WinMenuOpen, &D::WinDepTimerPageOpen);
  topBarPage("WINDOW Lists", &D::WinMenuOpen, &D::WinListsPageOpen);
  topBarPage("WINDOW Wind Rose", &D::WinMenuOpen, &D::WinWindRosePageOpen);
  topBarPage("FUNCTIONS Text notes", &D::FuncMenuOpen, &D::FuncTextNotesPageOpen);
  topBarPage("DEV", &D::DevMenuOpen, &D::DevMenuOpen);
  // The right-click menu of every APP, TSW and approach-path window, with
  // each of its submenus (Raw Video only in TSW windows).
  using I = InteractionState;
  const auto windowMenus = [&settings](int idBase, std::size_t windows, std::vector<bool I::*> pages) {
    for (std::size_t i = 0; i < windows; ++i) {
      const int owner = WindowMenuObjectType(idBase + static_cast<int>(i));
      for (bool I::*page : pages) {
        settings.push_back(With("window menu " + std::to_string(owner), [owner, page](CAXscreen&) {
          gInteraction.WindowMenuOwner = owner;
          gInteraction.*page = true;
        }));
      }
    }
  };
  windowMenus(ApproachInsetWindowIdBase, d.ApproachWindows.size(), {&I::DisplaySubmenuOpen, &I::LabelsSubmenuOpen});
  windowMenus(TowerInsetWindowIdBase, d.TowerWindows.size(),
              {&I::DisplaySubmenuOpen, &I::LabelsSubmenuOpen, &I::RawVideoSubmenuOpen});
  windowMenus(ApproachPathWindowIdBase, d.ApproachPathWindows.size(), {&I::DisplaySubmenuOpen, &I::LabelsSubmenuOpen});
  return settings;
}

class EveryObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = std::filesystem::temp_directory_path() / ("apronis_objects_" + std::to_string(::getpid()));
    sim_.options().outputFolder = output_.string();
    hostsim::LoadScenario("examples/demo/scenario.json", sim_);
    sim_.AddDisplay("Apronis display", {{"TowerMode", "EHAM"}});
    sim_.Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
    sim_.Start();
    sim_.RunUntil(40);
  }
  void TearDown() override {
    sim_.Unload();
    std::filesystem::remove_all(output_);
  }

  CAXscreen& Screen(int display) { return *static_cast<CAXscreen*>(sim_.world().displays[display].screen); }

  Objects Registered(int display) {
    Objects objects;
    for (const auto& o : sim_.world().displays[display].objects) objects.emplace(o.type, std::string(o.id));
    return objects;
  }

  // Clicks every object the display registers in `setting`, the setting
  // restored before each click; gives the objects that reached no handler.
  std::vector<std::string> Unhandled(int display, const Setting& setting, std::size_t& clicked) {
    CAXscreen& d = Screen(display);
    setting.Open(d);
    sim_.Refresh(display);
    std::vector<std::string> unhandled;
    for (const auto& [type, id] : Registered(display)) {
      if (TakesNoClick(type, id)) continue;
      setting.Open(d);
      sim_.ClosePopup();
      ++clicked;
      if (!DispatchScreenObjectClick(d, d, type, id.c_str(), POINT{500, 400}, RECT{490, 390, 510, 410},
                                     EuroScopePlugIn::BUTTON_LEFT))
        unhandled.push_back(setting.Name + ": " + std::to_string(type) + " \"" + id + "\"");
    }
    return unhandled;
  }

  std::filesystem::path output_;
  hostsim::Simulator sim_;
};

TEST_F(EveryObjectTest, EveryRegisteredObjectReachesAHandler) {
  for (int display = 0; display < 2; ++display) {
    std::size_t clicked = 0;
    std::vector<std::string> unhandled;
    for (const Setting& setting : Settings(Screen(display))) {
      for (std::string& object : Unhandled(display, setting, clicked)) unhandled.push_back(std::move(object));
    }
    EXPECT_GT(clicked, 100u) << "display " << display;
    EXPECT_TRUE(unhandled.empty()) << "display " << display << ":\n" << ::testing::PrintToString(unhandled);
  }
}

// The pictures of the inset windows and the approach-path windows' bodies
// take a right click: it opens their right-click menu.
TEST_F(EveryObjectTest, WindowBodiesOpenTheirMenuOnARightClick) {
  CAXscreen& d = Screen(0);
  OpenEveryWindow(d);
  sim_.Refresh(0);
  std::size_t bodies = 0;
  for (const auto& [type, id] : Registered(0)) {
    if (id != BodyIds::InsetPicture && id != BodyIds::ApproachPath) continue;
    ++bodies;
    gInteraction.WindowMenuOwner = 0;
    EXPECT_TRUE(DispatchScreenObjectClick(d, d, type, id.c_str(), POINT{500, 400}, RECT{490, 390, 510, 410},
                                          EuroScopePlugIn::BUTTON_RIGHT))
        << type << " " << id;
    EXPECT_EQ(gInteraction.WindowMenuOwner, WindowMenuObjectType(type)) << type;
  }
  EXPECT_GE(bodies, 3u);  // the demo's APP, TSW and approach-path windows
}

}  // namespace

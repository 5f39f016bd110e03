/*
 * Checks what the plug-in does when the host loads and unloads it. Load() from the shared fixture
 * starts the plug-in inside the simulator. The tests then inspect the plugin record, the
 * transcript of registration events, and the globals set during start-up. Unloading is checked for
 * removing the mouse hook and putting back the host window procedure. It is also checked for
 * stopping a running update-check worker quickly.
 */
#include <chrono>
#include <thread>

#include "core/update_check.h"
#include "core_test_support.h"
#include "platform/module.h"
#include "platform/user.h"
#include "platform/worker.h"
#include "support/http_test_server.h"

namespace {

using core_test::PluginTest;
using StartupTest = PluginTest;

TEST_F(StartupTest, RegistersNameTagItemsFunctionsAndDisplayTypeInOrder) {
  Load();
  const hostsim::PluginRecord& record = *sim().plugin();
  // The compatibility number, name and version are those the plug-in passes when it registers.
  EXPECT_EQ(record.compatibility, 16);
  EXPECT_EQ(record.name, "Apronis plugin");
  EXPECT_EQ(record.version, "1.6 beta 3");
  using Pairs = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(record.tagItemTypes,
            (Pairs{{"Departure stand", 1}, {"Arrival stand", 2}, {"Ground state", 4}, {"Ground state (CAPS)", 3}}));
  EXPECT_EQ(record.tagFunctions,
            (Pairs{{"Open Stand menu", 1}, {"Open Ground state menu", 27}, {"Open Ground state menu (CAPS)", 13}}));
  ASSERT_EQ(record.displayTypes.size(), 1u);
  const auto& type = record.displayTypes[0];
  EXPECT_EQ(type.name, "Apronis display");
  EXPECT_FALSE(type.needRadarContent);
  EXPECT_TRUE(type.geoReferenced);
  EXPECT_TRUE(type.canBeSaved);
  EXPECT_FALSE(type.canBeCreated);

  // The registrations come in the order tag items, tag functions, display type.
  std::vector<std::string> order;
  // Only the four registration event kinds are kept, so any other event in the transcript does not
  // disturb the order check.
  for (const auto& e : sim().transcript().Events()) {
    if (e.ev == "register" || e.ev == "tagItemType" || e.ev == "tagFunction" || e.ev == "displayType")
      order.push_back(e.ev);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"register", "tagItemType", "tagItemType", "tagItemType",
                                             "tagItemType", "tagFunction", "tagFunction", "tagFunction",
                                             "displayType"}));
}

TEST_F(StartupTest, StateAfterStartUp) {
  hostsim::SimOptions options;
  // The duplicate "Arial", the "@" names and the empty entry test the dedup, filtering and
  // empty-name rules stated below.
  options.fonts = {"Tahoma", "@Arial Unicode MS", "Arial", "Arial", "@Tahoma", ""};
  Load(options);
  // Sorted, each once, no "@" names; an empty name is kept.
  EXPECT_EQ(gShared.InstalledFonts, (std::vector<std::string>{"", "Arial", "Tahoma"}));
  EXPECT_EQ(gShared.PluginInstance, sim().plugin()->object);
  // The address of MouseHookProc lies inside the loaded module, so ModuleFolder can locate the
  // module's folder from it.
  EXPECT_EQ(gShared.PluginDirectory, platform::ModuleFolder(reinterpret_cast<const void*>(&MouseHookProc)));
  EXPECT_EQ(gShared.CurrentTime, sim().world().startEpoch);
  // The broken-down UTC time comes from the simulator's start epoch; tm_isdst stays -1.
  EXPECT_EQ(gShared.CurrentTimeUtc.tm_isdst, -1);
  EXPECT_EQ(gShared.CurrentTimeUtc.tm_hour, 12);
  EXPECT_FALSE(gShared.InitialSettingsLoad);
  // The maps load asks for a map rebuild, served once a display exists.
  EXPECT_TRUE(gShared.RefreshRequested);
  EXPECT_EQ(gMaps.StartMapsFetch != nullptr, true);
  EXPECT_EQ(gSettings.TowerLabel_Font, (FontSpec{"EuroScope", -13}));
  EXPECT_EQ(gSettings.TextNotes_Font, (FontSpec{"Lucida Sans Unicode", -10}));
  EXPECT_EQ(gSettings.Maps_Font, (FontSpec{"EuroScope", -11}));
}

TEST_F(StartupTest, HookIsInstalledAtStartAndRemovedAtExit) {
  Load();
  gShared.WheelTarget = -1;  // a plug-in area where the wheel does nothing
  // While the hook is installed this wheel call returns false. After Unload the same call returns
  // true, which shows the hook is gone.
  EXPECT_FALSE(platform::DeliverMouseWheel(120, POINT{10, 10}, nullptr));
  sim().Unload();
  EXPECT_EQ(gShared.PluginInstance, nullptr);
  EXPECT_TRUE(platform::DeliverMouseWheel(120, POINT{10, 10}, nullptr));
}

TEST_F(StartupTest, ExitPutsBackTheWindowProcedureOnlyWhenReplaced) {
  Load();
  auto original = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 7; };
  auto replacement = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 9; };
  HWND window = platform::CreateHostWindow("EuroScope v3", RECT{0, 0, 10, 10}, original);
  // The unary plus turns the captureless lambda into a plain function pointer that
  // SetWindowLongPtrA can store.
  SetWindowLongPtrA(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+replacement));
  gShared.HostWindow = window;
  gShared.HostWindowProc = original;
  sim().Unload();
  // A key message answered with 7 shows that exit restored the saved procedure over the
  // replacement, which answers 9.
  EXPECT_EQ(platform::SendKeyMessage(window, WM_KEYDOWN, 'A', platform::KeyLParam(false, false)), 7);
  EXPECT_EQ(gShared.HostWindowProc, nullptr);
  platform::DestroyHostWindow(window);
}

// Unload must not leave a worker of the module running into freed code or
// a cleaned-up transfer library.
TEST_F(StartupTest, ExitStopsRunningWorkersBeforeCleanUp) {
  apronis_test::HttpTestServer server;
  // The server holds its reply for 20 seconds. Exit must stop the worker rather than wait out the
  // response.
  server.ServeSlow("/version", "{}", std::chrono::seconds(20));
  Load();
  const void* module = reinterpret_cast<const void*>(&MouseHookProc);
  ASSERT_TRUE(StartUpdateCheck(server.Url("/version")));
  while (server.Requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto begin = std::chrono::steady_clock::now();
  EuroScopePlugInExit();
  EXPECT_EQ(platform::RunningModuleWorkers(module), 0u);
  // Well under the 20-second reply delay, so the worker was stopped, not waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
  EXPECT_EQ(gShared.PluginInstance, nullptr);
}

}  // namespace

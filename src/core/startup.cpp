// Loading and unloading the module: the entry and exit functions and the
// plug-in object's start-up sequence.
#include <algorithm>
#include <chrono>

#include "core/core_state.h"
#include "core/plugin.h"
#include "core/update_check.h"
#include "display/display_state.h"
#include "maps/map_store.h"
#include "maps/maps_download.h"
#include "maps/maps_setting_keys.h"
#include "maps/sector_file.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/gdiplus.h"
#include "platform/module.h"
#include "platform/random.h"
#include "platform/user.h"
#include "platform/worker.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "shared/builtin.h"
#include "shared/host_ids.h"
#include "shared/http_download.h"
#include "shared/messages.h"
#include "shared/state.h"
#include "stands/reference_tables.h"

CoreState gCore;

void ResetCoreState() { gCore = CoreState{}; }

namespace {

// Any address inside this module: workers and the data folder are found by it.
const void* ThisModule() { return reinterpret_cast<const void*>(&MouseHookProc); }

// How long unload waits for the module's workers to end.
constexpr std::chrono::milliseconds kWorkerStopWait{5000};

int CollectFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  auto* names = reinterpret_cast<std::vector<std::string>*>(data);
  names->emplace_back(font->lfFaceName);
  return 1;
}

void ShowIfAny(const std::string& problem) {
  if (!problem.empty()) ShowProblemMessage(problem);
}

}  // namespace

void TakeCurrentTime() {
  gShared.CurrentTime = platform::CurrentSeconds();
  gShared.CurrentTimeUtc = platform::UtcTime(gShared.CurrentTime);
  gShared.CurrentTimeUtc.tm_isdst = -1;
}

std::vector<std::string> EnumerateFontNames() {
  std::vector<std::string> names;
  HDC dc = GetDC(nullptr);
  LOGFONTA filter{};
  EnumFontFamiliesExA(dc, &filter, &CollectFontName, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, dc);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::erase_if(names, [](const std::string& name) { return !name.empty() && name.front() == '@'; });
  return names;
}

CAXtags::CAXtags()
    : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, PluginName.data(), PluginVersion.data(), "Apronis developers",
              "Apronis developers, all rights reserved") {
  gShared.PluginInstance = this;
  TakeCurrentTime();
  // The data files lie beside the module file, whatever the module is called.
  gShared.PluginDirectory = platform::ModuleFolder(ThisModule());
  gShared.InstalledFonts = EnumerateFontNames();

  const SettingsState builtin;
  gSettings.GroundLabel_Font = builtin.GroundLabel_Font;
  gSettings.AppLabel_Font = builtin.AppLabel_Font;
  gSettings.ApwLabel_Font = builtin.ApwLabel_Font;
  gSettings.TowerLabel_Font = builtin.TowerLabel_Font;
  gSettings.TextNotes_Font = builtin.TextNotes_Font;
  gSettings.Maps_Font = builtin.Maps_Font;
  gSettings.System_GlobalMenu_Font = builtin.System_GlobalMenu_Font;
  gSettings.System_Lists_Font = builtin.System_Lists_Font;
  gSettings.System_Windows_Font = builtin.System_Windows_Font;

  platform::SeedRandom(static_cast<std::uint32_t>(platform::CurrentSeconds()));

  gMaps.StartMapsFetch = &StartMapsDownload;
  // The data files, each loader's problems shown as soon as it has ended;
  // the settings are read between the maps and the sector files that the
  // maps file names.
  ShowProblemMessages(LoadReferenceTables());
  ShowProblemMessages(LoadMapsFile());
  gShared.RefreshRequested = true;
  RegisterMapsSettingKeys();
  gShared.InitialSettingsLoad = true;
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
  SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  gShared.InitialSettingsLoad = false;
  ReloadLoadedSectorFile();
  ShowIfAny(LoadStandsFile());
  ShowIfAny(LoadSymbolsFile());

  StartUpdateCheck(gSettings.HTTP_UpdateCheckURL);

  RegisterTagItemType("Departure stand", TagItem::DepartureStand);
  RegisterTagItemType("Arrival stand", TagItem::ArrivalStand);
  RegisterTagItemType("Ground state", TagItem::GroundState);
  RegisterTagItemType("Ground state (CAPS)", TagItem::GroundStateCaps);
  RegisterTagItemFunction("Open Stand menu", PluginFunction::StandMenu);
  RegisterTagItemFunction("Open Ground state menu", PluginFunction::DepartureStateMenu);
  RegisterTagItemFunction("Open Ground state menu (CAPS)", PluginFunction::DepartureStateMenuCaps);
  RegisterDisplayType("Apronis display", false, true, true, false);

  gCore.MouseHook = SetWindowsHookExA(WH_MOUSE, &MouseHookProc, nullptr, GetCurrentThreadId());
}

CAXtags::~CAXtags() = default;

void EuroScopePlugInInit(EuroScopePlugIn::CPlugIn** ppPlugInInstance) {
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&gCore.GdiplusToken, &input, nullptr);
  HttpGlobalInit();
  auto* plugin = new CAXtags();
  gShared.PluginInstance = plugin;
  *ppPlugInInstance = plugin;
}

void EuroScopePlugInExit() {
  if (gShared.HostWindowProc != nullptr) {
    SetWindowLongPtrA(gShared.HostWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(gShared.HostWindowProc));
    gShared.HostWindowProc = nullptr;
  }
  UnhookWindowsHookEx(gCore.MouseHook);
  gCore.MouseHook = nullptr;
  // Workers use the plug-in's state and libcurl: they stop (or finish)
  // before either goes away.
  const bool workersEnded = platform::StopModuleWorkers(ThisModule(), kWorkerStopWait);
  if (gShared.PluginInstance != nullptr) {
    delete gShared.PluginInstance;
    gShared.PluginInstance = nullptr;
  }
  gDisplay.CurrentScreen = nullptr;
  Gdiplus::GdiplusShutdown(gCore.GdiplusToken);
  // A worker that did not stop in time may still be inside libcurl.
  if (workersEnded) HttpGlobalCleanup();
}

/*
 * Sets up and follows the airport that a display's "GroundMode" or "TowerMode" item names.
 * UpdateDisplayAirport runs on each call. It refreshes gShared.MagneticVariation. The first time
 * an airport is named, it runs StartSetUp and then the ground or tower step. After that it makes
 * the display's View the current view settings if another display's setup is current. Last, it
 * rebuilds the active runway-end lists from the host's runway elements. A non-empty
 * View.AirportIcao marks a display whose setup is done. SetupId, taken from the shared
 * gDisplay.SetupCounter, tells apart the setups that gSettings.CurrentViewSettings may hold.
 */
#include "display/airport_setup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "display/display_state.h"
#include "display/screen.h"
#include "settings/approach_path.h"
#include "settings/runway_records.h"
#include "settings/setting_forms.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "shared/state.h"

namespace {

using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CSectorElement;

const char* const kMessageHandler = "AXplugin";

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// Null text from the host becomes an empty view, so the name comparisons and std::string
// constructions below never receive a null pointer.
std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The host's bearing from (0, 0) to (0.1, 0): how far its north is from true
// north.
void UpdateMagneticVariation() {
  CPosition origin;
  CPosition north;
  north.m_Latitude = 0.1;
  // The bearing is negated, so a bearing of 3 gives -3. A bearing of 357 gives -357, which moves
  // by 360 to 3. The result stays in [-180, 180).
  double variation = -origin.DirectionTo(north);
  if (variation < -180) variation += 360;
  gShared.MagneticVariation = variation;
}

// The main file is always read before the local file, with the same two flags.
void LoadSettingsPair(DisplayData& display, bool finish, bool keepWindowLayout) {
  SettingsLoader::Load(&display, SettingsLoader::MainFile, finish, keepWindowLayout);
  SettingsLoader::Load(&display, SettingsLoader::LocalFile, finish, keepWindowLayout);
}

// The airport element of that exact name gives the reference point.
void ReadReferencePoint(CPlugIn& host, ViewSettings& view) {
  const int type = EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT;
  // The first airport element whose name equals the code exactly sets the point. If none matches,
  // Airport_Refpoint keeps its earlier value.
  for (CSectorElement e = host.SectorFileElementSelectFirst(type); e.IsValid();
       e = host.SectorFileElementSelectNext(e, type)) {
    if (Text(e.GetName()) == view.AirportIcao) {
      e.GetPosition(&view.Airport_Refpoint, 0);
      return;
    }
  }
}

// The set-up steps both kinds of display share.
void StartSetUp(CAXscreen& d, CPlugIn& host, const std::string& airport) {
  // The presence of the item only produces a message; setup goes on unchanged.
  if (d.GetDataFromAsr("RunwayAreas")) {
    host.DisplayUserMessage(kMessageHandler, "", "RunwayAreas ASR setting no longer available", true, true, true,
                            true, false);
  }
  ViewSettings& view = d.View;
  // Each setup gets a new number from the shared counter. UpdateDisplayAirport compares it to the
  // current view's SetupId to tell whose settings are current.
  view.SetupId = gDisplay.SetupCounter++;
  view.AirportIcao = airport;
  const char* elevation = d.GetDataFromAsr("AirportElevation");
  // An absent elevation reads as 0.
  view.Airport_Elevation = elevation ? ReadLenientInteger(elevation) : 0;
  const char* radius = d.GetDataFromAsr("AirportRadius");
  const std::optional<double> radiusValue = radius ? ReadSettingReal(radius) : std::nullopt;
  // A radius that does not read, or reads as NaN or infinity, becomes 0.
  view.Airport_Radius = radiusValue && std::isfinite(*radiusValue) ? *radiusValue : 0.0;
  SetCurrentViewSettings(view);
  // The active sector file is selected before ReadReferencePoint and ReadAirportRunways walk its
  // elements.
  host.SelectActiveSectorfile();
  ReadReferencePoint(host, view);
  view.Runways = ReadAirportRunways(host, view.AirportIcao);
}

void AddRunwayEndWindow(std::map<std::string, RunwayEndWindow>& windows, const std::string& end, POINT position) {
  // In C++17 the right side is evaluated before windows[end], so size() is the count before
  // insertion. Ends 09 and 27 of a first runway get indices 0 and 1.
  windows[end] = RunwayEndWindow(static_cast<int>(windows.size()), position);
}

void SetUpGroundAirport(CAXscreen& d) {
  ViewSettings& view = d.View;
  for (const AirportRunway& runway : view.Runways) {
    AddRunwayEndWindow(d.InboundWindows, runway.designator1, gSettings.List_Inbound_DefPos);
    AddRunwayEndWindow(d.InboundWindows, runway.designator2, gSettings.List_Inbound_DefPos);
    AddRunwayEndWindow(d.OutboundWindows, runway.designator1, gSettings.List_Outbound_DefPos);
    AddRunwayEndWindow(d.OutboundWindows, runway.designator2, gSettings.List_Outbound_DefPos);
  }
  // One list per window entry, so each window's Index addresses its list.
  gShared.InboundLists.resize(d.InboundWindows.size());
  gShared.OutboundLists.resize(d.OutboundWindows.size());

  const std::vector<ApproachPath>& paths = gSettings.ApproachPaths;
  // Default approach paths are made only when the settings hold no path for this airport.
  if (std::none_of(paths.begin(), paths.end(), [&](const ApproachPath& p) { return p.airport == view.AirportIcao; })) {
    d.DefaultApproachPaths = MakeDefaultApproachPaths(view.AirportIcao, view.Runways, view.Airport_Elevation);
  }
  // The display shows its default paths at once, not only after a reload.
  TakeApproachPathWindows(d);

  for (const AirportRunway& runway : view.Runways) {
    d.WindRoseWindows.emplace_back(runway.designator1, runway.heading1);
    d.WindRoseWindows.emplace_back(runway.designator2, runway.heading2);
  }
  // The stable sort orders roses by end name and keeps equal names in their runway order.
  // FollowRunwayActivity uses each rose's position i as its window id offset.
  std::stable_sort(d.WindRoseWindows.begin(), d.WindRoseWindows.end(),
                   [](const WindRoseWindow& a, const WindRoseWindow& b) { return a.RunwayEnd < b.RunwayEnd; });

  // The first load keeps the window layout. It supplies the values that FindRunwayIntersections
  // and RebuildInsetWindows read. The second load, without that flag, runs after the inset windows
  // exist.
  LoadSettingsPair(d, false, true);
  view.Intersections = FindRunwayIntersections(view.Runways, view.System_RMCA_X_extension);
  RebuildInsetWindows(d);
  LoadSettingsPair(d, false, false);
  // The approach-path windows take the track values the second load left on the display.
  ApplyApproachPathTrackSettings(d);
  SetCurrentViewSettings(d.View);
}

void SetUpTowerAirport(CAXscreen& d) {
  // A tower display loads once with the window layout kept. It builds no runway-end, approach-path
  // or wind-rose windows.
  LoadSettingsPair(d, false, true);
  d.View.Intersections = FindRunwayIntersections(d.View.Runways, d.View.System_RMCA_X_extension);
  SetCurrentViewSettings(d.View);
}

// The runway ends of the current airport that the host has active.
void RebuildActiveRunwayEnds(CPlugIn& host, ViewSettings& current) {
  // Both lists are cleared and rebuilt on every refresh.
  current.DepartureRunwayNames.clear();
  current.ArrivalRunwayNames.clear();
  const int type = EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY;
  for (CSectorElement e = host.SectorFileElementSelectFirst(type); e.IsValid();
       e = host.SectorFileElementSelectNext(e, type)) {
    // A runway counts when its airport name contains the code anywhere, not only when it equals
    // it.
    if (Text(e.GetAirportName()).find(current.AirportIcao) == std::string_view::npos) continue;
    const std::string end0(Text(e.GetRunwayName(0)));
    const std::string end1(Text(e.GetRunwayName(1)));
    // The first argument chooses departure (true) or arrival (false), and the second chooses the
    // runway end. One end can appear in both lists.
    if (e.IsElementActive(true, 0)) current.DepartureRunwayNames.push_back(end0);
    if (e.IsElementActive(true, 1)) current.DepartureRunwayNames.push_back(end1);
    if (e.IsElementActive(false, 0)) current.ArrivalRunwayNames.push_back(end0);
    if (e.IsElementActive(false, 1)) current.ArrivalRunwayNames.push_back(end1);
  }
}

// Windows that open and close with the runway activity of a ground display.
void FollowRunwayActivity(CAXscreen& d, const ViewSettings& current) {
  // Only existing windows with AutoOpen change. Such a window is shown exactly when its end is in
  // the given active list, under the id base plus its Index.
  const auto follow = [&](const std::map<std::string, RunwayEndWindow>& windows, const std::string& end, int idBase,
                          const std::vector<std::string>& activeEnds) {
    const auto it = windows.find(end);
    if (it == windows.end() || !it->second.AutoOpen) return;
    SetWindowIdShown(d.ZOrder, idBase + it->second.Index, Contains(activeEnds, end));
  };
  for (const AirportRunway& runway : current.Runways) {
    for (const std::string* end : {&runway.designator1, &runway.designator2}) {
      follow(d.InboundWindows, *end, InboundWindowIdBase, current.ArrivalRunwayNames);
    }
    for (const std::string* end : {&runway.designator1, &runway.designator2}) {
      follow(d.OutboundWindows, *end, OutboundWindowIdBase, current.DepartureRunwayNames);
    }
  }
  for (std::size_t i = 0; i < d.ApproachPathWindows.size(); ++i) {
    ApproachPath& path = d.ApproachPathWindows[i];
    // Paths without a linked runway keep their open state. A linked path's windowOpen is
    // overwritten on every refresh.
    if (path.autoOpenRunway.empty()) continue;
    path.windowOpen = Contains(current.ArrivalRunwayNames, path.autoOpenRunway);
    SetWindowIdShown(d.ZOrder, ApproachPathWindowIdBase + static_cast<int>(i), path.windowOpen);
  }
  for (std::size_t i = 0; i < d.WindRoseWindows.size(); ++i) {
    const WindRoseWindow& rose = d.WindRoseWindows[i];
    if (!rose.AutoArrival && !rose.AutoDeparture) continue;
    // A rose is shown when either enabled direction finds its end active.
    const bool show = (rose.AutoArrival && Contains(current.ArrivalRunwayNames, rose.RunwayEnd)) ||
                      (rose.AutoDeparture && Contains(current.DepartureRunwayNames, rose.RunwayEnd));
    SetWindowIdShown(d.ZOrder, WindRoseWindowIdBase + static_cast<int>(i), show);
  }
}

}  // namespace

DisplayAirportItem ReadDisplayAirportItem(CAXscreen& display) {
  // An item with an empty value counts as absent. Both items may be set: the
  // airport is then the ground one, and the display draws in tower style
  // while its ground labels are off.
  DisplayAirportItem item;
  const char* ground = display.GetDataFromAsr("GroundMode");
  const char* tower = display.GetDataFromAsr("TowerMode");
  item.Ground = ground && *ground;
  item.Tower = tower && *tower;
  if (item.Ground) {
    item.Airport = ground;
  } else if (item.Tower) {
    item.Airport = tower;
  }
  return item;
}

void UpdateDisplayAirport(CAXscreen& d) {
  CPlugIn* host = d.GetPlugIn();
  // The variation is refreshed even when no host or airport is set.
  UpdateMagneticVariation();
  const DisplayAirportItem item = ReadDisplayAirportItem(d);
  if (!host || item.Airport.empty()) return;

  // Setup runs once per display. A later change of the airport item does not set the display up
  // again, because AirportIcao stays filled.
  if (d.View.AirportIcao.empty()) {
    StartSetUp(d, *host, item.Airport);
    if (item.Ground) {
      SetUpGroundAirport(d);
    } else {
      SetUpTowerAirport(d);
    }
  }

  ViewSettings& current = gSettings.CurrentViewSettings;
  // When another display's setup became current, this display's view is made current again.
  if (current.SetupId != d.View.SetupId) SetCurrentViewSettings(d.View);
  if (current.AirportIcao.empty()) return;
  RebuildActiveRunwayEnds(*host, current);
  // Only a ground display opens and closes windows; a tower display still gets its runway lists.
  if (item.Ground) FollowRunwayActivity(d, current);
}

void RebuildInsetWindows(DisplayData& d) {
  const ViewSettings& view = d.View;
  // Both lists are rebuilt from scratch, so a count of zero or less leaves them empty.
  d.ApproachWindows.clear();
  for (int k = 0; k < view.Window_APP_Number; ++k) {
    // APP windows are numbered from 1 and TSW windows from 2. Each window is centred on the
    // airport reference point with the default active maps.
    DisplayWindow w = DisplayWindow::Approach(k + 1);
    w.HistoryDots = d.Track_HistoryDots_APP;
    w.PredictionLine = d.Track_PredictionLine_APP;
    w.Extensions = view.Window_APP_Extensions;
    w.TickWidth = view.Window_APP_Extensions_TickWidth;
    w.AltFilter = view.Window_APP_AltFilter;
    w.Rotation = view.Window_APP_Rotation.Degrees;
    w.AutoRotation = view.Window_APP_Rotation.Auto;
    w.Scale = view.Window_APP_Scale;
    w.Centre = view.Airport_Refpoint;
    w.ActiveMaps = gSettings.DefaultActiveMaps;
    d.ApproachWindows.push_back(std::move(w));
  }
  d.TowerWindows.clear();
  for (int k = 0; k < view.Window_TSW_Number; ++k) {
    DisplayWindow w = DisplayWindow::Tower(k + 2);
    w.ShowTraffic = d.GroundLabel;
    w.HistoryDots = d.Track_HistoryDots_GND;
    w.HeadingLine = d.Track_Heading_Line;
    w.AltFilterAal = d.System_GroundMode_AltFilter_AAL;
    w.Rotation = view.Window_TSW_Rotation.Degrees;
    w.AutoRotation = view.Window_TSW_Rotation.Auto;
    w.Scale = view.Window_TSW_Scale;
    w.RawVideo = d.RawVideo;
    w.RawVideoBrightness = d.RawVideo_Brightness;
    w.RawVideoAfterglow = d.RawVideo_Afterglow;
    w.RawVideoMaxHistory = d.RawVideo_MaxHistory;
    w.Centre = view.Airport_Refpoint;
    w.ActiveMaps = gSettings.DefaultActiveMaps;
    d.TowerWindows.push_back(std::move(w));
  }
}

// The values are overwritten on every path, including paths whose settings were just loaded.
void ApplyApproachPathTrackSettings(DisplayData& d) {
  for (ApproachPath& path : d.ApproachPathWindows) {
    path.historyDots = d.Track_HistoryDots_APW;
    path.predictionSeconds = d.Track_PredictionLine_APW_sec;
  }
}

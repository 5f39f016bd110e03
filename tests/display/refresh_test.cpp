/*
 * Drives the display's refresh through the host simulator and checks what each pass leaves behind.
 * Sim() adds displays, steps or refreshes one of them, and records host calls as transcript events
 * that the tests count per display; Screen(i) is the i-th display's screen. The displays share
 * global state (gShared, gInteraction, gSettings, gDisplay, gMaps), so a refresh of one display
 * can change the current view, the pending tag function or the map geometry that another then
 * sees. Cases cover the phase paths that end early, the current view moving between airports,
 * deferred tag functions, host window subclassing, settings reloads, z-order upkeep, hover state
 * and map geometry resolution.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "display_test_support.h"
#include "display/screen.h"
#include "maps/map_geometry.h"
#include "platform/surface.h"
#include "platform/user.h"
#include "settings/approach_path.h"

namespace display_test {
namespace {

using RefreshTest = DisplayTest;

// Counts the named transcript events whose display field equals the given index, so one display's
// requests can be told apart from another's.
std::size_t CountEvents(hostsim::Simulator& sim, const std::string& ev, int display) {
  const auto events = sim.transcript().Events(ev);
  return std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.Int("display") == display; });
}

TEST_F(RefreshTest, TextAlignmentIsRestoredOnEveryPath) {
  AddAirport();
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EDDF"}});
  Sim().Start();
  HDC dc = platform::CreateSurfaceDC(200, 100, platform::Backend::Recording);
  const UINT align = TA_CENTER | TA_BOTTOM;
  // The alignment is set before each call, so any path that changes it without restoring it fails
  // the check that follows.
  const auto refresh = [&](int display, int phase) {
    SetTextAlign(dc, align);
    Screen(display).OnRefresh(dc, phase);
    EXPECT_EQ(GetTextAlign(dc), align) << "display " << display << " phase " << phase;
  };
  for (int phase = 0; phase <= 3; ++phase) refresh(0, phase);
  // The current view is EDDF's: display 0's phase 1 ends early.
  refresh(1, 0);
  refresh(0, 1);
  // An empty radar area ends phase 0 at once.
  Sim().world().displays[0].radarArea = {0, 0, 0, 0};
  refresh(0, 0);
  DeleteDC(dc);
}

TEST_F(RefreshTest, EmptyRadarAreaDrawsNoBackground) {
  AddAirport();
  Sim().AddDisplay("Apronis display");
  Sim().Start();
  hostsim::DisplayRecord& record = Sim().world().displays[0];
  record.settings["GroundMode"] = "EHAM";
  // Left equals right, so the area has zero width.
  record.radarArea = {300, 0, 300, 800};
  // The background would overwrite this value, so finding it unchanged shows that no background
  // ran.
  gShared.MagneticVariation = 7.0;
  // Each half asks for new map content before stepping, so the step enters the background path
  // both times.
  Screen().RefreshMapContent();
  Sim().Step();
  EXPECT_EQ(Screen().View.AirportIcao, "");
  EXPECT_EQ(gShared.MagneticVariation, 7.0);
  EXPECT_EQ(gDisplay.CurrentScreen, &Screen());  // phase 1 still runs

  record.radarArea = {0, 0, 1280, 800};
  Screen().RefreshMapContent();
  Sim().Step();
  EXPECT_EQ(Screen().View.AirportIcao, "EHAM");
  // The drawn background sets the airport and replaces 7.0 with 0.0.
  EXPECT_EQ(gShared.MagneticVariation, 0.0);
}

TEST_F(RefreshTest, DisplaysOfTwoAirportsTakeTurnsWithTheCurrentView) {
  AddAirport();
  // EDDF gets an airport element with a position, so the tower display has an airport of its own.
  Sim().AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EDDF").positions = {At(50.03, 8.57)};
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().AddDisplay("Apronis display", {{"TowerMode", "EDDF"}});
  Sim().Start();
  // After start the current view is EDDF's, that of the second display.
  EXPECT_EQ(gSettings.CurrentViewSettings.AirportIcao, "EDDF");

  // A tag function left for display 0 waits while its phase 1 ends early.
  gInteraction.PendingTagFunctionId = 1;
  gInteraction.PendingTagFunctionCallsign = "KLM1";
  // Counting display 0's requests before and after shows that this refresh asked for new map
  // content exactly once.
  const std::size_t asked = CountEvents(Sim(), "refreshMapContent", 0);
  Sim().Refresh(0);
  EXPECT_EQ(CountEvents(Sim(), "refreshMapContent", 0), asked + 1);
  EXPECT_EQ(gSettings.CurrentViewSettings.AirportIcao, "EDDF");
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  EXPECT_TRUE(Sim().transcript().Events("startTagFunction").empty());

  // Its new background makes its view current; then phase 1 goes on.
  Sim().Refresh(0);
  EXPECT_EQ(gSettings.CurrentViewSettings.AirportIcao, "EHAM");
  // The view taken over carries the setup id of display 0's own view.
  EXPECT_EQ(gSettings.CurrentViewSettings.SetupId, Screen(0).View.SetupId);
  EXPECT_EQ(Sim().transcript().Events("startTagFunction").size(), 1u);
  // Starting the function clears the pending id.
  EXPECT_EQ(gInteraction.PendingTagFunctionId, 0);
}

TEST_F(RefreshTest, DeferredTagFunctionsStartAsHostOrPluginFunctions) {
  Sim().AddFlightPlan("KLM1");
  Sim().AddDisplay("Apronis display");
  Sim().Start();
  const struct {
    int pending;
    const char* functionPlugIn;
    int fn;
  } cases[] = {{-19, "", 19}, {1, "Apronis plugin", 1}};
  for (const auto& c : cases) {
    gInteraction.PendingTagFunctionId = c.pending;
    gInteraction.PendingTagFunctionCallsign = "KLM1";
    gInteraction.PendingTagFunctionPoint = {40, 50};
    gInteraction.PendingTagFunctionArea = {30, 40, 90, 60};
    Sim().Refresh(0);
    const auto started = Sim().transcript().Events("startTagFunction");
    ASSERT_FALSE(started.empty());
    const auto& e = started.back();
    // The item fields are the same in both cases: no item plugin, item 0 and the callsign as text;
    // point and area are passed on unchanged.
    EXPECT_EQ(e.Text("callsign"), "KLM1");
    EXPECT_EQ(e.Text("itemPlugIn"), "");
    EXPECT_EQ(e.Int("item"), 0);
    EXPECT_EQ(e.Text("itemText"), "KLM1");
    EXPECT_EQ(e.Text("functionPlugIn"), c.functionPlugIn);
    EXPECT_EQ(e.Int("fn"), c.fn);
    EXPECT_EQ(e.Ints("point"), (std::vector<std::int64_t>{40, 50}));
    EXPECT_EQ(e.Ints("area"), (std::vector<std::int64_t>{30, 40, 90, 60}));
    EXPECT_EQ(gInteraction.PendingTagFunctionId, 0);
  }
  // One start per case, two in all.
  EXPECT_EQ(Sim().transcript().Events("startTagFunction").size(), 2u);
}

TEST_F(RefreshTest, HostWindowIsSubclassedOnceWhenShortcutsAreDefined) {
  gSettings.ShortcutTargetsDefined = true;
  Sim().AddDisplay("Apronis display");
  Sim().Start();
  // With shortcut targets defined at start, the host's procedure is saved and the window is given
  // DisplayWindowProc.
  ASSERT_NE(gShared.HostWindowProc, nullptr);
  const WNDPROC hostProcedure = gShared.HostWindowProc;
  HWND window = gShared.HostWindow;
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&DisplayWindowProc));

  // Another display, later refreshes and cleared targets change nothing.
  Sim().AddDisplay("Apronis display");
  Sim().RunUntil(2);
  gSettings.ShortcutTargetsDefined = false;
  Sim().RunUntil(3);
  EXPECT_EQ(gShared.HostWindowProc, hostProcedure);
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&DisplayWindowProc));

  // Keys go on to the host's own procedure.
  Sim().KeyPress(0, 'A');
  EXPECT_FALSE(Sim().transcript().Events("hostKey").empty());
}

TEST_F(RefreshTest, HostWindowIsLeftAloneWithoutShortcutsOrForAnotherTitle) {
  for (const bool defined : {false, true}) {
    hostsim::SimOptions options;
    // Each pass sets one condition that leaves the window alone: shortcuts not defined under the
    // title "Euroscope v3", or shortcuts defined under the title "EuroScope v3.2".
    options.windowTitle = defined ? "Euroscope v3" : "EuroScope v3.2";
    gSettings.ShortcutTargetsDefined = defined;
    Sim(options).AddDisplay("Apronis display");
    Sim().Start();
    EXPECT_EQ(gShared.HostWindowProc, nullptr) << defined;
    // The fixture is restarted so the second pass builds its own simulator with its own options.
    TearDown();
    SetUp();
  }
}

TEST_F(RefreshTest, SettingsReloadRebuildsTheWindowsOfADisplayWithAnAirport) {
  AddAirport();
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().AddDisplay("Apronis display");
  Sim().Start();
  CAXscreen& d = Screen(0);
  // Both windows are opened first, so finding them closed afterwards shows that they were rebuilt
  // from the settings.
  d.ApproachWindows.at(0).Open = true;
  d.ApproachPathWindows.at(0).windowOpen = true;
  // The EHAM section sets history dots for the approach windows (APP) and the approach path
  // windows (APW); its lines end in CR LF.
  Write("AXpluginSettings.txt", "[EHAM]\r\nTrack_HistoryDots_APP=6\r\nTrack_HistoryDots_APW=4\r\n");
  // A generation above the one each display has seen makes the next step reload.
  gSettings.SettingsGeneration = 3;
  Sim().Step();

  EXPECT_EQ(d.SettingsGenerationSeen, 3);
  EXPECT_FALSE(d.ApproachWindows.at(0).Open);
  EXPECT_EQ(d.ApproachWindows.at(0).HistoryDots, 6);
  // The path windows are rebuilt as four.
  ASSERT_EQ(d.ApproachPathWindows.size(), 4u);
  EXPECT_FALSE(d.ApproachPathWindows[0].windowOpen);
  EXPECT_EQ(d.ApproachPathWindows[0].historyDots, 4);
  // The reload also asks for a refresh.
  EXPECT_TRUE(gShared.RefreshRequested);
  // Without an airport nothing is reloaded.
  EXPECT_EQ(Screen(1).SettingsGenerationSeen, 0);
}

TEST_F(RefreshTest, ZOrderIsResetOnlyWhenItHoldsMoreIdsThanWindows) {
  AddAirport();
  Sim().AddDisplay("Apronis display");
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().Start();
  // Fills the z-order with ids counting up from 17 and refreshes: an order as long as the
  // display's window count is kept, a longer one is replaced by the initial order.
  const auto check = [&](int display, std::size_t ids, bool kept) {
    std::vector<int> zOrder(ids);
    std::iota(zOrder.begin(), zOrder.end(), 17);
    Screen(display).ZOrder = zOrder;
    Sim().Refresh(display);
    EXPECT_EQ(Screen(display).ZOrder == zOrder, kept) << display << " " << ids;
    EXPECT_EQ(Screen(display).ZOrder == InitialZOrder(), !kept) << display << " " << ids;
  };
  // Without an airport the display has ten windows, so ten ids are kept and eleven are not.
  check(0, 10, true);
  check(0, 11, false);
  // 4 approach paths, 4 inbound, 4 outbound, 1 APP, 1 TSW and 4 wind roses.
  check(1, 28, true);
  check(1, 29, false);
  // An empty z-order is also replaced by the initial one.
  Screen(0).ZOrder.clear();
  Sim().Refresh(0);
  EXPECT_EQ(Screen(0).ZOrder, InitialZOrder());
}

// An opened window is always drawn: its id is put on top when missing; a
// closed one leaves the z-order unless it follows its runway end.
TEST_F(RefreshTest, ZOrderFollowsOpenAndClosedWindows) {
  AddAirport();
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().Start();
  CAXscreen& d = Screen();
  // The clock's id is taken out and four ids are put at the front, the bottom of the order; the
  // vector's end is the top.
  HideWindowId(d.ZOrder, ClockWindowId);
  d.ZOrder.insert(d.ZOrder.begin(), {99400, 99350, 99101, 99500});
  d.ClockWindow.Open = true;
  d.ApproachWindows.at(0).Open = true;
  d.InboundWindows.at("27").AutoOpen = true;  // 99101, shown by its runway end
  d.WindRoseWindows.at(0).AutoArrival = true;  // 99500 likewise
  d.ApproachPathWindows.at(3).windowOpen = true;
  Sim().Refresh(0);
  // 99400 and 99350 are dropped; 99101 and 99500 stay where they were since their windows follow
  // runway ends; 99003 and 99300 are added at the top.
  EXPECT_EQ(d.ZOrder, (std::vector<int>{99101, 99500, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 99003, 99300}));

  d.ApproachWindows.at(0).Open = false;
  d.InboundWindows.at("27").AutoOpen = false;
  Sim().Refresh(0);
  // Closing approach window 0 and ending the auto-open of inbound 27 remove 99300 and 99101;
  // 99500, whose wind rose still follows its runway, and 99003 stay.
  EXPECT_EQ(d.ZOrder, (std::vector<int>{99500, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 99003}));
}

TEST_F(RefreshTest, BackgroundObjectAndHoverState) {
  Sim().AddDisplay("Apronis display");
  Sim().Start();
  const struct {
    const char* hovered;
    bool dragActive;
    int windowUnderCursor;
    int wheelTarget;
    bool registered;
  } cases[] = {
      {"", true, 0, 0, true},        {"KLM1", false, 0, 0, false},      {"KLM1", false, 99300, 0, true},
      {"KLM1", false, 0, 10001, true}, {"KLM1", true, 99300, 10001, false},
  };
  // The table fits one rule: the background object is registered when nothing is hovered, or when
  // a hovered callsign comes with no drag and either a window under the cursor or a wheel target.
  for (const auto& c : cases) {
    gInteraction.HoveredCallsign = c.hovered;
    gInteraction.DragActive = c.dragActive;
    gInteraction.WindowUnderCursor = c.windowUnderCursor;
    gShared.WheelTarget = c.wheelTarget;
    // The pointer has not moved since the host reported the object under it.
    gInteraction.LastOverPoint = gInteraction.CursorPoint;
    Sim().Refresh(0);
    EXPECT_EQ(HasObject(0, 99, "rwbg"), c.registered) << c.hovered << c.dragActive << c.windowUnderCursor;
    EXPECT_EQ(gInteraction.HoveredCallsign, c.hovered);
    // Every refresh resets the wheel target to 0.
    EXPECT_EQ(gShared.WheelTarget.load(), 0);
  }

  // The pointer moved: hover state goes, but a dragged label keeps its callsign.
  for (const int dragSide : {0, 1}) {
    gInteraction.HoveredCallsign = "KLM1";
    gInteraction.HoveredLabelItem = "KLM1:1";
    gInteraction.MouseOverId = "KLM1";
    gInteraction.WindowUnderCursor = 99300;
    gInteraction.DragActive = dragSide != 0;
    gInteraction.DragSide = dragSide;
    // A point far from the cursor counts as the pointer having moved since the host's last report.
    gInteraction.LastOverPoint = {-999, -999};
    Sim().Refresh(0);
    // With a drag in progress (side 1) the hovered callsign, label item and window under the
    // cursor survive; the mouse-over id is cleared either way.
    EXPECT_EQ(gInteraction.HoveredCallsign, dragSide ? "KLM1" : "");
    EXPECT_EQ(gInteraction.HoveredLabelItem, dragSide ? "KLM1:1" : "");
    EXPECT_EQ(gInteraction.WindowUnderCursor, dragSide ? 99300 : 0);
    EXPECT_EQ(gInteraction.MouseOverId, "");
  }
}

TEST_F(RefreshTest, PhaseOneTakesModeTransitionAltitudeAndLowVisibility) {
  AddAirport();
  Sim().AddDisplay("Apronis display", {{"TowerMode", "EHAM"}});
  Sim().Start();
  CAXscreen& d = Screen();
  EXPECT_TRUE(gInteraction.TowerModeActive);
  EXPECT_FALSE(gInteraction.GroundModeActive);
  EXPECT_EQ(gInteraction.CurrentScreenAirport, "EHAM");
  // Until the next refresh the transition altitude is the host's 6000; that refresh takes the
  // airport's own 3000.
  EXPECT_EQ(d.TransitionAltitude, 6000);  // the host's
  d.View.Airport_TransAlt = 3000;
  // An airport in the low-visibility set turns LVP on for both the display's view and the current
  // view settings.
  gInteraction.LvpAirports.insert("EHAM");
  d.TimerCounterSeen = 42;
  Sim().Refresh(0);
  EXPECT_EQ(d.TransitionAltitude, 3000);
  EXPECT_TRUE(d.View.lvpActive);
  EXPECT_TRUE(gSettings.CurrentViewSettings.lvpActive);
  // The refresh copies the timer counter it has seen into TimerCounterAtRefresh.
  EXPECT_EQ(d.TimerCounterAtRefresh, 42);
}

TEST_F(RefreshTest, ClosingAnyDisplayLeavesNoCurrentDisplay) {
  Sim().AddDisplay("Apronis display");
  Sim().AddDisplay("Apronis display");
  Sim().Start();
  // After start the last display refreshed, display 1, is current.
  EXPECT_EQ(gDisplay.CurrentScreen, &Screen(1));
  Sim().CloseDisplay(0);
  // Closing display 0, which is not current, still clears the pointer; the next refresh of display
  // 1 sets it again.
  EXPECT_EQ(gDisplay.CurrentScreen, nullptr);
  Sim().Refresh(1);
  EXPECT_EQ(gDisplay.CurrentScreen, &Screen(1));
}

// Named points of the maps are looked up in the sector file at the first
// background after a load, for every display at once.
TEST_F(RefreshTest, MapGeometryIsResolvedOncePerLoad) {
  AddAirport();
  Sim().AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_FIX, "SPY").positions = {At(52.40, 4.90)};
  // Three maps: Taxiways has a LINE from a runway end to a lower-case fix name and a polygon of
  // SPY, a point 1 from SPY on bearing 090, and NOWHERE; Plain has a polygon of three written
  // coordinates; Written has a LINE of two coordinates, each written as one word.
  Write("AXpluginMaps.txt",
        "MAP:Taxiways\nFOLDER:Apron\nLINE:EHAM/09:spy\nCOORDTYPE:OTHER:POLYGON\nCOORD:SPY\nCOORD_PBD:SPY:090:1\n"
        "COORD:NOWHERE\nMAP:Plain\nFOLDER:Apron\nCOORDTYPE:OTHER:POLYGON\nCOORD:52.1:4.1\nCOORD:52.2:4.2\n"
        "COORD:52.3:4.3\nMAP:Written\nFOLDER:Apron\nLINE:52.25N004.5E:52.26N004.6E\n");
  // Loading resolves nothing yet; that waits for the first background.
  gMaps.mapStore.Load(true);
  ASSERT_EQ(gMaps.mapStore.problem, "");
  ASSERT_FALSE(gMaps.mapStore.geometryResolved);
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().Start();

  const MapStore& store = gMaps.mapStore;
  EXPECT_TRUE(store.geometryResolved);
  const MapRecord& taxiways = store.maps.at(0);
  const auto expectLine = [](const MapCommandList& commands, std::initializer_list<double> ends) {
    ASSERT_FALSE(commands.empty());
    const MapCommandView line = *commands.begin();
    ASSERT_EQ(line.Keyword(), "LINE");
    ASSERT_EQ(line.size(), 1 + ends.size());
    std::size_t i = 1;
    // Each end is compared with the stored coordinate form of the expected value.
    for (const double end : ends) EXPECT_EQ(line.Number(i++), MapCoordinate(end));
  };
  // The runway end resolves to 52.30, 4.70 and "spy" to SPY's 52.40, 4.90, so the lower-case name
  // still finds SPY.
  expectLine(taxiways.commands, {52.30, 4.70, 52.40, 4.90});
  // The area's points, last first, with the unresolved one in place.
  ASSERT_EQ(taxiways.resolvedGeometry.size(), 1u);
  const auto& area = taxiways.resolvedGeometry[0];
  ASSERT_EQ(area.size(), 3u);
  // The unresolved name keeps a point with latitude 91.0.
  EXPECT_EQ(area[0].m_Latitude, 91.0);
  EXPECT_NEAR(area[1].m_Latitude, 52.40, 1e-3);
  // The point on bearing 090 keeps SPY's latitude within 0.001 and lies east of it.
  EXPECT_GT(area[1].m_Longitude, 4.92);
  EXPECT_EQ(area[2].m_Longitude, 4.90);
  // Plain's three written coordinates form one polygon.
  EXPECT_EQ(store.maps.at(1).resolvedGeometry.size(), 1u);
  // Coordinates written as one word resolve without a report; only the
  // name that is neither a place nor a coordinate is reported.
  expectLine(store.maps.at(2).commands, {52.25, 4.5, 52.26, 4.6});
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "A plugin map references an unrecognized location identifier : \"NOWHERE\""});

  // A display opened later, and later backgrounds, resolve nothing again.
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Screen(0).RefreshMapContent();
  Sim().RunUntil(2);
  EXPECT_EQ(Messages().size(), 1u);
  // A new load does.
  gMaps.mapStore.Load(true);
  Screen(0).RefreshMapContent();
  Sim().Step();
  // After the new load the first background resolves again and reports NOWHERE a second time.
  EXPECT_EQ(Messages().size(), 2u);
}

}  // namespace
}  // namespace display_test

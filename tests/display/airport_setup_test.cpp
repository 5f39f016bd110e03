/*
 * Checks what starting a display with a GroundMode or TowerMode item builds from the sector file
 * and the settings files: the view settings with runways and intersections, runway-end windows,
 * wind roses, default approach paths and the APP and TSW windows. It also covers what tower-only,
 * repeated-airport and empty-item displays leave out. Indexes flattens a window map into (end,
 * index) pairs for comparison. RunwayActivityTest opens one display with some windows marked to
 * open by themselves, then changes runway activity and runs a refresh and a simulator step so the
 * display can react.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "display_test_support.h"
#include "settings/approach_path.h"

namespace display_test {
namespace {

using ::testing::ElementsAre;

// std::map iterates in key order, so the pairs always come out sorted by runway-end name ("09" <
// "18" < "27" < "36"), whatever the indexes are.
std::vector<std::pair<std::string, int>> Indexes(const std::map<std::string, RunwayEndWindow>& windows) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [end, w] : windows) out.emplace_back(end, w.Index);
  return out;
}

using AirportSetUpTest = DisplayTest;

TEST_F(AirportSetUpTest, GroundDisplayGetsItsAirportFromTheSectorFile) {
  AddAirport();
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}, {"AirportElevation", "-11ft"}, {"AirportRadius", "3.5"}});
  Sim().Start();
  const CAXscreen& d = Screen();
  const ViewSettings& v = d.View;

  EXPECT_EQ(v.AirportIcao, "EHAM");
  EXPECT_EQ(v.SetupId, 1);
  // The counter stays 1 when nothing is set up (EmptyModeValueSetsNothingUp), so after one set-up
  // with id 1 it is expected to be one past that id.
  EXPECT_EQ(gDisplay.SetupCounter, 2);
  // "-11ft" is expected to be read as -11.
  EXPECT_EQ(v.Airport_Elevation, -11);
  EXPECT_EQ(v.Airport_Radius, 3.5);
  EXPECT_EQ(v.Airport_Refpoint.m_Latitude, 52.30);
  EXPECT_EQ(v.Airport_Refpoint.m_Longitude, 4.75);
  ASSERT_EQ(v.Runways.size(), 2u);
  EXPECT_EQ(v.Runways[1].designator1, "18");
  // The runways cross at their middles.
  ASSERT_EQ(v.Intersections.size(), 1u);
  // Both extension fields at 0 is what the test expects for runways that cross at their middles:
  // 09/27 at latitude 52.30 and 18/36 at longitude 4.75 meet at (52.30, 4.75).
  EXPECT_EQ(v.Intersections[0].runwayA, 0);
  EXPECT_EQ(v.Intersections[0].runwayB, 1);
  EXPECT_EQ(v.Intersections[0].extensionA, 0);
  EXPECT_EQ(v.Intersections[0].extensionB, 0);
  EXPECT_NEAR(v.Intersections[0].position.m_Longitude, 4.75, 1e-9);

  // Runway-end windows numbered in runway order, end 1 first.
  const std::vector<std::pair<std::string, int>> ends{{"09", 0}, {"18", 2}, {"27", 1}, {"36", 3}};
  EXPECT_EQ(Indexes(d.InboundWindows), ends);
  EXPECT_EQ(Indexes(d.OutboundWindows), ends);
  // One shared row list per runway-end window.
  EXPECT_EQ(gShared.InboundLists.size(), 4u);
  EXPECT_EQ(gShared.OutboundLists.size(), 4u);

  // Wind roses sorted by runway end.
  ASSERT_EQ(d.WindRoseWindows.size(), 4u);
  EXPECT_EQ(d.WindRoseWindows[0].RunwayEnd, "09");
  EXPECT_EQ(d.WindRoseWindows[1].RunwayEnd, "18");
  // 18/36 runs from 52.33 to 52.27 on one longitude, due south, so the 18 end heads 180.
  EXPECT_NEAR(d.WindRoseWindows[1].Heading, 180.0, 1e-9);
  EXPECT_EQ(d.WindRoseWindows[3].RunwayEnd, "36");

  // Default approach paths, in the display's own copy at once.
  ASSERT_EQ(gSettings.ApproachPaths.size(), 4u);
  ASSERT_EQ(d.ApproachPathWindows.size(), 4u);
  // The approach paths follow the window numbering, so index 1 is 27 and index 2 is 18.
  const ApproachPath& p27 = d.ApproachPathWindows[1];
  EXPECT_EQ(p27.runway, "27");
  EXPECT_TRUE(p27.leftSide);
  EXPECT_FALSE(d.ApproachPathWindows[2].leftSide);  // 18
  // The threshold altitude is the airport elevation plus 50: -11 + 50 = 39.
  EXPECT_EQ(p27.thresholdAltitude, -11 + 50);
  EXPECT_EQ(p27.historyDots, d.Track_HistoryDots_APW);

  // One APP window numbered 1, one TSW window numbered 2, centred on the airport.
  ASSERT_EQ(d.ApproachWindows.size(), 1u);
  ASSERT_EQ(d.TowerWindows.size(), 1u);
  EXPECT_EQ(d.ApproachWindows[0].Number, 1);
  EXPECT_EQ(d.ApproachWindows[0].Scale, 10.0);
  EXPECT_EQ(d.TowerWindows[0].Number, 2);
  EXPECT_EQ(d.TowerWindows[0].Scale, 10.0);  // no global load yet: the TSW scale before its reset
  EXPECT_EQ(d.TowerWindows[0].Centre.m_Latitude, 52.30);

  // The process-wide current view settings are expected to match the display's own view.
  EXPECT_EQ(gSettings.CurrentViewSettings.AirportIcao, "EHAM");
  EXPECT_EQ(gSettings.CurrentViewSettings.SetupId, 1);
  EXPECT_TRUE(Messages().empty());
}

// The first pair of loads (without window lines) comes before the
// intersections and the inset windows, the local file after the main file.
TEST_F(AirportSetUpTest, AirportSectionsApplyBeforeIntersectionsAndInsetWindows) {
  // 27 ends at 4.80 and 18/36 lies at 4.90, so the runways do not meet. Only the settings file's
  // end for 27 at 4.95 makes them cross at 4.90.
  Sim().AddRunway("EHAM Schiphol", "09", "27", At(52.30, 4.70), At(52.30, 4.80));
  Sim().AddRunway("EHAM Schiphol", "18", "36", At(52.33, 4.90), At(52.27, 4.90));
  Write("AXpluginSettings.txt",
        "[EHAM]\r\nAirport_Runway_End=27:52.30:4.95\r\nTrack_HistoryDots_APP=7\r\nTrack_HistoryDots_APW=9\r\n");
  // The local file is read after the main file, so its APP value 8 replaces 7, while the APW value
  // 9 stays.
  Write("AXpluginSettingsLocal.txt", "[EHAM]\r\nTrack_HistoryDots_APP=8\r\n");
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().Start();
  const CAXscreen& d = Screen();

  ASSERT_EQ(d.View.Intersections.size(), 1u);
  // The crossing lies on the moved runway itself only if that end was applied before the
  // intersections were computed.
  EXPECT_EQ(d.View.Intersections[0].extensionA, 0);
  EXPECT_EQ(d.ApproachWindows.at(0).HistoryDots, 8);
  EXPECT_EQ(d.ApproachPathWindows.at(0).historyDots, 9);
  // The set-up loads leave the refresh flag clear.
  EXPECT_FALSE(gShared.RefreshRequested);  // the set-up's loads do not finish
}

TEST_F(AirportSetUpTest, TowerDisplayGetsRunwaysButNoWindows) {
  AddAirport();
  // A display with only a TowerMode item gets runways and intersections but no windows.
  Sim().AddDisplay("Apronis display", {{"TowerMode", "EHAM"}});
  // With both items this display is set up as a ground display for EHAM. It is the second set-up,
  // so SetupId is 2.
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}, {"TowerMode", "EDDF"}});
  Sim().Start();
  const CAXscreen& tower = Screen(0);
  EXPECT_EQ(tower.View.Runways.size(), 2u);
  EXPECT_EQ(tower.View.Intersections.size(), 1u);
  EXPECT_TRUE(tower.InboundWindows.empty());
  EXPECT_TRUE(tower.WindRoseWindows.empty());
  EXPECT_TRUE(tower.ApproachWindows.empty());
  EXPECT_TRUE(tower.TowerWindows.empty());
  // Both items: a ground display.
  const CAXscreen& ground = Screen(1);
  EXPECT_EQ(ground.View.AirportIcao, "EHAM");
  EXPECT_EQ(ground.InboundWindows.size(), 4u);
  EXPECT_EQ(ground.View.SetupId, 2);
}

TEST_F(AirportSetUpTest, SecondDisplayOfTheAirportAddsNoDefaultApproachPaths) {
  AddAirport();
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}, {"RunwayAreas", "1"}});
  Sim().Start();
  // The second display of EHAM adds no paths to the four already stored, yet its own copy holds
  // all four.
  EXPECT_EQ(gSettings.ApproachPaths.size(), 4u);
  EXPECT_EQ(Screen(1).ApproachPathWindows.size(), 4u);
  // Only the second display has the RunwayAreas item, so exactly one message is expected.
  EXPECT_THAT(Messages(), ElementsAre("RunwayAreas ASR setting no longer available"));
}

// An empty airport item names no airport: no set-up, at no refresh.
TEST_F(AirportSetUpTest, EmptyModeValueSetsNothingUp) {
  AddAirport();
  // The RunwayAreas item gives no message here because no set-up runs.
  Sim().AddDisplay("Apronis display", {{"GroundMode", ""}, {"RunwayAreas", "1"}});
  Sim().Start();
  // Three refreshes and steps show that a later refresh does not set the airport up either.
  for (int i = 0; i < 3; ++i) {
    Screen().RefreshMapContent();
    Sim().Step();
  }
  EXPECT_EQ(Screen().View.AirportIcao, "");
  EXPECT_TRUE(Screen().View.Runways.empty());
  EXPECT_EQ(gDisplay.SetupCounter, 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(gInteraction.DisplayInactive);
}

// A designator that occurs twice gives windows numbered past the row lists;
// nothing reads past them.
TEST_F(AirportSetUpTest, RepeatedDesignatorsStayWithinTheRowLists) {
  // Two runways share the designators 09/27. The map keeps each end once, so only two windows and
  // two row lists exist.
  Sim().AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {At(52.30, 4.75)};
  Sim().AddRunway("EHAM Schiphol", "09", "27", At(52.30, 4.70), At(52.30, 4.80));
  Sim().AddRunway("EHAM Schiphol", "09", "27", At(52.31, 4.70), At(52.31, 4.80));
  Sim().world().elements.back().activeArrival[1] = true;
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().Start();
  CAXscreen& d = Screen();
  // Both windows carry index 2, which is past the two row lists (indexes 0 and 1).
  EXPECT_EQ(Indexes(d.InboundWindows), (std::vector<std::pair<std::string, int>>{{"09", 2}, {"27", 2}}));
  EXPECT_EQ(gShared.InboundLists.size(), 2u);
  d.InboundWindows["27"].AutoOpen = true;
  d.InboundWindows["27"].Left = 5000;
  d.RefreshMapContent();
  Sim().Step();
  // Opening the 27 window must not read past the lists. Its id is 99100 plus index 2.
  EXPECT_EQ(d.ZOrder.back(), 99102);
  // Left 5000 is expected to be pulled back onto the screen, under 1280.
  EXPECT_LT(d.InboundWindows["27"].Left, 1280);
}

// The ids in these tests run as base plus index: inbound 99100, outbound 99200, approach path
// 99000 and wind rose 99500.
class RunwayActivityTest : public DisplayTest {
 protected:
  void Open(const char* mode) {
    AddAirport();
    Sim().AddDisplay("Apronis display", {{mode, "EHAM"}});
    Sim().Start();
    CAXscreen& d = Screen();
    d.InboundWindows["27"].AutoOpen = true;
    d.OutboundWindows["09"].AutoOpen = true;
    // Tower displays have no wind roses. When they exist they are sorted, so index 2 is 27.
    if (!d.WindRoseWindows.empty()) d.WindRoseWindows.at(2).AutoArrival = true;  // 27
    // Only the 09 and 27 paths are kept, and path 1 is set to open when 27 becomes active.
    d.ApproachPathWindows.resize(2);
    d.ApproachPathWindows[1].autoOpenRunway = "27";
  }
  // The runway ends follow at background refreshes.
  void Activate(const char* runway, bool departure, bool arrival) {
    Sim().SetRunwayActivity("EHAM Schiphol", runway, departure, arrival);
    Screen().RefreshMapContent();
    Sim().Step();
  }
};

TEST_F(RunwayActivityTest, WindowsOfActiveRunwayEndsOpenOnTopAndCloseAgain) {
  Open("GroundMode");
  CAXscreen& d = Screen();
  Activate("27", false, true);
  EXPECT_EQ(gSettings.CurrentViewSettings.ArrivalRunwayNames, std::vector<std::string>{"27"});
  // Inbound 27 (99101), approach path 1 (99001) and wind rose 27 (99502) open on top, in that
  // order.
  EXPECT_EQ(std::vector<int>(d.ZOrder.end() - 3, d.ZOrder.end()), (std::vector<int>{99101, 99001, 99502}));
  EXPECT_TRUE(d.ApproachPathWindows[1].windowOpen);

  // Opening another window puts it on top; the active end's windows stay put.
  Activate("09", true, false);
  // Outbound 09 (99200) opens on top of the 27 windows without moving them.
  EXPECT_EQ(std::vector<int>(d.ZOrder.end() - 4, d.ZOrder.end()), (std::vector<int>{99101, 99001, 99502, 99200}));

  Activate("27", false, false);
  // Deactivating 27 removes all three of its windows from the z-order, and 09's window is left on
  // top.
  for (int id : {99101, 99001, 99502}) EXPECT_EQ(std::count(d.ZOrder.begin(), d.ZOrder.end(), id), 0) << id;
  EXPECT_FALSE(d.ApproachPathWindows[1].windowOpen);
  EXPECT_EQ(d.ZOrder.back(), 99200);
}

TEST_F(RunwayActivityTest, TowerDisplayOpensNothingByItself) {
  Open("TowerMode");
  Activate("27", true, true);
  // A tower display's z-order stays unchanged, but the runway names still reach the current view
  // settings.
  EXPECT_EQ(Screen().ZOrder, InitialZOrder());
  EXPECT_EQ(gSettings.CurrentViewSettings.DepartureRunwayNames, std::vector<std::string>{"27"});
}

}  // namespace
}  // namespace display_test

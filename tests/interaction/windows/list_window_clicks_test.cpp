// Clicks on the fixed windows and the runway-end windows: frames, scrolling,
// sorting, the flights of list rows (and that every cell and heading of the
// traffic lists acts), the stands window's cells (a stand release that
// cannot be sent keeps the stand parked and says so) and the
// acknowledgement of area alerts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interaction/click_test_support.h"
#include "interaction/windows/traffic_list_columns.h"
#include "shared/host_ids.h"
#include "shared/host_values.h"
#include "support/stand_records.h"

namespace click_test {
namespace {

constexpr int L = EuroScopePlugIn::BUTTON_LEFT;
constexpr int R = EuroScopePlugIn::BUTTON_RIGHT;

// Every test views EHAM, so only stands added under EHAM answer clicks in the stands window.
class ListWindowClicksTest : public ClickTest {
 protected:
  void SetUp() override {
    ClickTest::SetUp();
    Screen().View.AirportIcao = "EHAM";
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& e : Events("message")) texts.push_back(e.Text("text"));
    return texts;
  }
  // The display function or host function started last, or 0.
  int StartedFunction() {
    // The fn of the last startTagFunction event, so a click that starts nothing gives 0.
    const auto started = Events("startTagFunction");
    return started.empty() ? 0 : started.back().Int("fn");
  }
};

// A left title click puts the arrivals window last in ZOrder and a right click puts it first. In
// the loop all three windows are open before each click: a right close keeps them all open, and a
// left close shuts only the clicked one, leaving 2.
TEST_F(ListWindowClicksTest, TitleStacksAndCloseClosesEveryFixedWindow) {
  ClickScreen& d = Screen();
  ClickOn(ArrivalsWindowId, "title", L);
  EXPECT_EQ(d.ZOrder.back(), ArrivalsWindowId);
  ClickOn(ArrivalsWindowId, "title", R);
  EXPECT_EQ(d.ZOrder.front(), ArrivalsWindowId);
  for (int id : {StandsWindowId, AlertsWindowId, QnhWindowId}) {
    d.StandsWindow.Open = d.AlertsWindow.Open = d.QnhWindow.Open = true;
    ClickOn(id, "close", R);
    EXPECT_TRUE(d.StandsWindow.Open && d.AlertsWindow.Open && d.QnhWindow.Open) << id;
    ClickOn(id, "close", L);
    EXPECT_EQ(d.StandsWindow.Open + d.AlertsWindow.Open + d.QnhWindow.Open, 2) << id;
  }
  EXPECT_FALSE(d.QnhWindow.Open);
}

// With 50 rows, first row 45 is past the last full page, so down gives 40 and up then steps one
// row to 39. Three stand rows fit in one page, so a page down gives 0. Thirty alert rows page from
// 0 to 10.
TEST_F(ListWindowClicksTest, ScrollObjectsMoveTheFirstRowOfTheirList) {
  ClickScreen& d = Screen();
  gShared.ArrivalList.resize(50);
  d.ArrivalsWindow.FirstRow = 45;
  ClickOn(ArrivalsWindowId, "down");
  EXPECT_EQ(d.ArrivalsWindow.FirstRow, 40);
  ClickOn(ArrivalsWindowId, "up");
  EXPECT_EQ(d.ArrivalsWindow.FirstRow, 39);
  d.StandsWindow.RowCount = 3;
  d.StandsWindow.FirstRow = 2;
  ClickOn(StandsWindowId, "sliderdown");
  EXPECT_EQ(d.StandsWindow.FirstRow, 0);
  gShared.AlertList.resize(30);
  ClickOn(AlertsWindowId, "sliderdown");
  EXPECT_EQ(d.AlertsWindow.FirstRow, 10);
}

// Both sorts start at 1, so each case shows that a header changes only its own list. A left click
// sets the column's key and a right click its negation: EOBT's right click gives -3.
// NextListRebuild drops from 99 to 0.
TEST_F(ListWindowClicksTest, HeadersSortTheirListAtTheNextTick) {
  struct Case {
    int window;
    const char* id;
    int button;
    int arrival, departure;
  };
  for (const Case& c : {Case{ArrivalsWindowId, "HeaderC/S", L, 2, 1}, Case{ArrivalsWindowId, "HeaderETA", R, -1, 1},
                        Case{DeparturesWindowId, "HeaderC/S", R, 1, -1},
                        Case{DeparturesWindowId, "HeaderCLEARANCE", L, 1, 2},
                        Case{DeparturesWindowId, "HeaderEOBT", R, 1, -3}}) {
    Screen().List_Arrival_Sort = Screen().List_Departure_Sort = 1;
    gShared.NextListRebuild = 99;
    ClickOn(c.window, c.id, c.button);
    EXPECT_EQ(Screen().List_Arrival_Sort, c.arrival) << c.id;
    EXPECT_EQ(Screen().List_Departure_Sort, c.departure) << c.id;
    EXPECT_EQ(gShared.NextListRebuild, 0) << c.id;
  }
}

TEST_F(ListWindowClicksTest, RowObjectsWorkTheirFlight) {
  AddFlight("KLM1");
  Plan("KLM1").origin = "EHAM";
  Plan("KLM1").phase = FP_STATE_NOT_STARTED;
  // KLM1 holds D4 with its changed flag set, which the right click on the callsign clears below.
  gStands.StandAssignments["KLM1"] = {"EHAM", "D4", true};
  apronis_test::AddStand("EHAM", "D4");
  struct Case {
    int window;
    const char* id;
    int button;
    int function;  // started, 0 none
    bool selected;
  };
  // Each case gives the function started (0 for none) and whether the flight is selected. STS
  // starts the state menu without selecting, a right click on RWY does nothing, and a flight with
  // no plan does nothing.
  for (const Case& c : {Case{ArrivalsWindowId, "RWY:KLM1", L, 19, true},
                        Case{ArrivalsWindowId, "CS:KLM1", L, DisplayFunction::AircraftMenu, true},
                        Case{ArrivalsWindowId, "STAND:KLM1", L, DisplayFunction::StandMenu, true},
                        Case{ArrivalsWindowId, "STS:KLM1", L, DisplayFunction::DepartureState, false},
                        Case{ArrivalsWindowId, "RWY:KLM1", R, 0, false},
                        Case{DeparturesWindowId, "SID:KLM1", L, 17, true},
                        Case{DeparturesWindowId, "RWY:KLM1", L, 0, true},
                        Case{DeparturesWindowId, "CS:NOPLAN", L, 0, false}}) {
    ClickOn(c.window, c.id, c.button);
    EXPECT_EQ(StartedFunction(), c.function) << c.id;
    EXPECT_EQ(Count("asel"), c.selected ? 1u : 0u) << c.id;
  }
  // The last case started nothing, so the events read are those of the latest click only.
  EXPECT_EQ(Events("startTagFunction").empty(), true);
  ClickOn(ArrivalsWindowId, "CS:KLM1");
  // The aircraft menu is started with "-" as its item text.
  EXPECT_EQ(Events("startTagFunction")[0].Text("itemText"), "-");

  // A right click on the callsign or stand acknowledges a changed stand.
  ClickOn(ArrivalsWindowId, "CS:KLM1", R);
  EXPECT_FALSE(gStands.StandAssignments["KLM1"].changed);

  // The departure stand list is asked of the timer while a stand is open.
  ClickOn(DeparturesWindowId, "STAND:KLM1");
  EXPECT_TRUE(gShared.DepartureStandPopupRequest);
  gShared.DepartureStandPopupRequest = false;
  // Once D4 is blocked by hand, the departure STAND click no longer asks the timer for the list.
  gStands.Store.stands[0].blockedByHand = true;
  ClickOn(DeparturesWindowId, "STAND:KLM1");
  EXPECT_FALSE(gShared.DepartureStandPopupRequest);

  // A flight another controller tracks gets neither stand nor state menu.
  Plan("KLM1").trackingCallsign = "EHAM_GND";
  for (const char* id : {"STAND:KLM1", "STS:KLM1"}) {
    ClickOn(ArrivalsWindowId, id);
    EXPECT_EQ(Count("startTagFunction"), 0u) << id;
  }
}

// The stand cell blocks both EHAM records named A1 but not the EDDF one. The second STAND click
// opens A1 again, so its PARKED cell then asks for a list naming A1.
TEST_F(ListWindowClicksTest, StandCellsCloseReleaseAndAskForTheirLists) {
  apronis_test::AddStand("EHAM", "A1");
  apronis_test::AddStand("EDDF", "A1");
  apronis_test::AddStand("EHAM", "A1");
  ClickOn(StandsWindowId, "STAND:A1");
  const auto& stands = gStands.Store.stands;
  EXPECT_TRUE(stands[0].blockedByHand && stands[2].blockedByHand);
  EXPECT_FALSE(stands[1].blockedByHand);
  // A closed stand is offered no list; an open one is.
  ClickOn(StandsWindowId, "PARKED:A1");
  ClickOn(StandsWindowId, "INBOUND:A1");
  EXPECT_FALSE(gShared.ParkedPopupRequest || gShared.InboundPopupRequest);
  ClickOn(StandsWindowId, "STAND:A1");
  ClickOn(StandsWindowId, "PARKED:A1");
  EXPECT_TRUE(gShared.ParkedPopupRequest);
  EXPECT_EQ(gShared.ClickedStandForParked, "A1");

  // An assigned stand takes no more inbound flights; an area always does.
  gStands.Store.stands[0].assigned = true;
  ClickOn(StandsWindowId, "INBOUND:A1");
  EXPECT_FALSE(gShared.InboundPopupRequest);
  gStands.Store.stands[0].area = true;
  ClickOn(StandsWindowId, "INBOUND:A1");
  EXPECT_TRUE(gShared.InboundPopupRequest);
  EXPECT_EQ(gShared.ClickedStandForInbound, "A1");
}

// For each case, B2 is parked by KLM1 unless the case changes that, and the request flag is
// cleared. A PARKED click on an occupied stand never asks for the parked list. On release, one
// scratch pad text "AXP/M/" is sent and the stand emptied with no message. Otherwise nothing is
// sent, the callsign stays, and one message names the stand and the callsign.
TEST_F(ListWindowClicksTest, AParkedStandIsReleasedOnlyWhenTheReleaseIsSent) {
  apronis_test::AddStand("EHAM", "B2");
  AddFlight("KLM1");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool released;
  };
  const Case cases[] = {
      {"a flight nobody tracks", [] {}, true},
      {"a flight another controller tracks", [this] { Plan("KLM1").trackingCallsign = "EHAM_GND"; }, false},
      {"no flight plan", [] { gStands.Store.stands[0].parkedCallsign = "GONE1"; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gStands.Store.stands[0].parkedCallsign = "KLM1";
    gShared.ParkedPopupRequest = false;
    c.arrange();
    const std::string parked = gStands.Store.stands[0].parkedCallsign;
    ClickOn(StandsWindowId, "PARKED:B2");
    EXPECT_FALSE(gShared.ParkedPopupRequest);
    if (c.released) {
      EXPECT_EQ(Events("scratchPad").front().Text("text"), "AXP/M/");
      EXPECT_EQ(gStands.Store.stands[0].parkedCallsign, "");
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_EQ(Count("scratchPad"), 0u);
      EXPECT_EQ(gStands.Store.stands[0].parkedCallsign, parked);
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_NE(Messages()[0].find("B2 stays parked by " + parked), std::string::npos) << Messages()[0];
    }
  }
}

// Clicking a callsign records it as acknowledged and empties both area alert maps that held it. A
// callsign with no target is not recorded.
TEST_F(ListWindowClicksTest, AnAreaAlertIsAcknowledgedOnce) {
  AddTarget("KLM1");
  gShared.AlertMap_APW["KLM1"] = "KLM1";
  gShared.AlertMap_RVM["KLM1"] = "KLM1";
  ClickOn(AlertsWindowId, "cs:KLM1");
  EXPECT_TRUE(gStands.AcknowledgedAreaAlerts.contains("KLM1"));
  EXPECT_TRUE(gShared.AlertMap_APW.empty() && gShared.AlertMap_RVM.empty());
  ClickOn(AlertsWindowId, "cs:NOBODY");
  EXPECT_FALSE(gStands.AcknowledgedAreaAlerts.contains("NOBODY"));
}

// As tested, the inbound window for 27 is stacked as 99103 and the outbound as 99203. Closing the
// inbound window clears its AutoOpen and drops its id from ZOrder, while the outbound record with
// the same runway and index stays open.
TEST_F(ListWindowClicksTest, RunwayEndWindowFramesActOnEveryRecordOfTheirIndex) {
  ClickScreen& d = Screen();
  d.InboundWindows.emplace("27", RunwayEndWindow(3, {100, 100}));
  d.InboundWindows["27"].AutoOpen = true;
  d.OutboundWindows.emplace("27", RunwayEndWindow(3, {100, 100}));
  d.OutboundWindows["27"].Open = true;
  d.ZOrder = {99103, 17, 99203, 18};
  ClickOn(99103, "title");
  EXPECT_EQ(d.ZOrder, (std::vector<int>{17, 99203, 18, 99103}));
  ClickOn(99203, "title", R);
  EXPECT_EQ(d.ZOrder, (std::vector<int>{99203, 17, 18, 99103}));
  ClickOn(99103, "close");
  EXPECT_FALSE(d.InboundWindows["27"].AutoOpen);
  EXPECT_EQ(d.ZOrder, (std::vector<int>{99203, 17, 18}));
  EXPECT_TRUE(d.OutboundWindows["27"].Open);
}

// What the arrivals and departures lists register can be clicked: every
// cell has an action, every heading a sort, and no cell's prefix begins
// another's, which would take its clicks.
TEST(TrafficListColumnsTest, EveryCellAndHeadingActs) {
  // Settings are reset first so the columns are built from a default DisplayData.
  ResetSettingsState();
  const DisplayData d;
  const auto check = [](const auto& columns) {
    for (const auto& c : columns) {
      SCOPED_TRACE(c.Heading);
      // A column has a heading id exactly when it has a non-zero sort key.
      EXPECT_EQ(c.HeaderId != nullptr, c.SortKey != 0);
      if (!c.CellPrefix) continue;
      EXPECT_TRUE(c.LeftClick || c.RightClick);
      for (const auto& other : columns) {
        // If one prefix were RWY and another RWY2, a click on RWY2:KLM1 would begin with RWY as
        // well, so both directions are checked for every pair.
        const bool shadowed =
            &other != &c && other.CellPrefix && std::string_view(other.CellPrefix).starts_with(c.CellPrefix);
        EXPECT_FALSE(shadowed) << other.Heading;
      }
    }
  };
  check(ArrivalColumns(d));
  check(DepartureColumns(d));
}

}  // namespace
}  // namespace click_test

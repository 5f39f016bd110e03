// The arrivals and departures lists: their columns, size, objects, the
// shading of callsigns in alerts (warnings before cautions), inactive
// runways, squawk mismatches and changed stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/lists/list_window_frame.h"
#include "lists_test_support.h"
#include "platform/surface.h"

namespace display_test {
namespace {

// Each colour role gets its own RGB value, so a colour read back from a text or a fill names the
// role: 1, 2, 3 and 4 in the red channel for warning text, caution text, foreground and new stand,
// and 200,0,0 for warning fills.
class TrafficListWindowsTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    OpenDisplay();
    CAXscreen& d = Screen();
    d.ArrivalsWindow.Open = d.DeparturesWindow.Open = true;
    d.Color_Warning = RGB(200, 0, 0);
    d.Color_WarningText = RGB(1, 0, 0);
    d.Color_Caution = RGB(200, 200, 0);
    d.Color_CautionText = RGB(2, 0, 0);
    d.Color_WForeground = RGB(3, 0, 0);
    d.Color_New_Stand = RGB(4, 0, 0);
  }
  // Every arrival row has runway 27, stand D4, ETA 14:20 and squawk 1234, which the later checks
  // look up by text.
  static ArrivalRow Arrival(const std::string& callsign) {
    ArrivalRow row;
    row.callsign = callsign;
    row.runway = "27";
    row.stand = "D4";
    row.eta = "14:20";
    row.squawk = "1234";
    return row;
  }
  void DrawArrivals() { DrawWindow(&DrawArrivalsList, ArrivalsWindowId); }
  void DrawDepartures() { DrawWindow(&DrawDeparturesList, DeparturesWindowId); }
  // The fills drawn in the warning colour.
  std::vector<RECT> WarningFills() const {
    std::vector<RECT> out;
    for (const auto& r : Drawn(platform::DrawOp::FillRect)) {
      if (r.brush.colour == RGB(200, 0, 0)) out.push_back(r.rect);
    }
    return out;
  }
};

// With STAND and ETA off, the arrivals list has only the ten-character callsign column and, with
// no rows, is the title plus the header row high.
TEST_F(TrafficListWindowsTest, EmptyListsAreOneHeaderRowHighWithTheirHeaders) {
  CAXscreen& d = Screen();
  d.List_Arrival_STAND = false;
  d.List_Arrival_ETA = false;
  DrawArrivals();
  const ListScale s = ListScale::Current();
  const WindowFrame& f = d.ArrivalsWindow.Frame;
  EXPECT_EQ(f.Right - f.Left, s.W(10) + s.C(10));
  EXPECT_EQ(f.Bottom - f.Top, s.TitleHeight() + s.RowHeight());
  EXPECT_EQ(Ids(ArrivalsWindowId), (std::vector<std::string>{"title", "close", "ARRW", "HeaderC/S"}));
  EXPECT_NE(TextRecord("ARR"), nullptr);

  DrawDepartures();
  // At its defaults the departures list adds two six-character columns to the callsign column; of
  // its headers, only C/S and EOBT register objects.
  EXPECT_EQ(Ids(DeparturesWindowId),
            (std::vector<std::string>{"title", "close", "DEPW", "HeaderC/S", "HeaderEOBT"}));
  const WindowFrame& g = d.DeparturesWindow.Frame;
  EXPECT_EQ(g.Right - g.Left, s.W(10) + s.C(10) + s.C(6) + s.C(6));
}

TEST_F(TrafficListWindowsTest, ArrivalColumnsObjectsAndScrolling) {
  CAXscreen& d = Screen();
  d.List_Arrival_RWY = d.List_Arrival_TYPE = d.List_Arrival_CLEARANCE = true;
  d.List_Arrival_Items = 5;
  AddTarget("KLM1", 0, 0);
  gShared.ArrivalList = {Arrival("KLM1"), Arrival("NOPLAN")};
  gShared.ArrivalList[0].groundState = "TXIN";
  DrawArrivals();
  const std::vector<std::string> texts = Texts();
  // texts[0] is the window's title; the six column captions follow in column order.
  const std::vector<std::string> captions{"RWY", "C/S", "TYPE", "ETA", "STAND", "CLEARANCE"};
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 7), captions);
  // Columns start at multiples of the list character width from x0.
  const ListScale s = ListScale::Current();
  const int x0 = d.ArrivalsWindow.Frame.Left + s.W(5);
  // Column widths in characters are RWY 4, C/S 11, TYPE 5, ETA 6 and STAND 6, so CLEARANCE starts
  // 4 + 11 + 5 + 6 + 6 = 32 characters in, and the ground state TXIN is drawn in that column.
  EXPECT_EQ(TextRecord("CLEARANCE")->points[0].x, x0 + s.C(4 + 11 + 5 + 6 + 6));
  EXPECT_EQ(TextRecord("TXIN")->points[0].x, x0 + s.C(4 + 11 + 5 + 6 + 6));
  // A row whose flight plan the host has registers its objects with the
  // flight's description; the other is drawn but cannot be clicked.
  EXPECT_EQ(Ids(ArrivalsWindowId), (std::vector<std::string>{"title", "close", "ARRW", "HeaderC/S", "HeaderETA",
                                                               "RWY:KLM1", "CS:KLM1", "STAND:KLM1", "STS:KLM1"}));
  // Only C/S and ETA register header objects although four more columns are on; KLM1's callsign
  // object carries a tooltip.
  EXPECT_FALSE(Object(ArrivalsWindowId, "CS:KLM1")->tooltip.empty());
  EXPECT_NE(TextRecord("NOPLAN"), nullptr);

  // Seven rows in a window of five scroll; a list that shrank pulls the
  // first row back to its last page.
  for (const char* c : {"A3", "A4", "A5", "A6", "A7"}) gShared.ArrivalList.push_back(Arrival(c));
  d.ArrivalsWindow.FirstRow = 6;
  DrawArrivals();
  // Seven rows and a page of five give a last first row of 7 - 5 = 2, so 6 is pulled back to 2:
  // rows A3 to A7 are shown and KLM1, row 0, is not.
  EXPECT_EQ(d.ArrivalsWindow.FirstRow, 2);
  EXPECT_NE(Object(ArrivalsWindowId, "vslider"), nullptr);
  EXPECT_EQ(TextRecord("KLM1"), nullptr);
  EXPECT_NE(TextRecord("A7"), nullptr);
}

// A warning (a conflict or an emergency squawk) colours the callsign in warning text and puts one
// warning fill behind it; an information alert alone gives caution text and no warning fill; each
// case is checked in both lists.
TEST_F(TrafficListWindowsTest, CallsignsInAlertsShowWarningsBeforeCautions) {
  struct Case {
    const char* what;
    AlertMap SharedState::*map;  // null: only an emergency squawk
    bool emergency;
    long long colour;
    bool fieldInWarning;
  };
  const Case cases[] = {
      {"conflict", &SharedState::AlertMap_RMCA, false, RGB(1, 0, 0), true},
      {"conflict information", &SharedState::AlertMap_RMCA_Info, false, RGB(2, 0, 0), false},
      {"emergency squawk", nullptr, true, RGB(1, 0, 0), true},
      // An information alert never hides an emergency.
      {"conflict information and an emergency", &SharedState::AlertMap_RMCA_Info, true, RGB(1, 0, 0), true},
      {"no alert", nullptr, false, RGB(3, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSharedState();
    // Emergency squawks are held in the stands state and are cleared apart from the shared state.
    gStands.EmergencySquawks.clear();
    // The maps hold the name the flight is shown with as their value.
    if (c.map) (gShared.*c.map)["TARGET1"] = "KLM1";
    // The record holds the shown callsign and the squawk.
    if (c.emergency) gStands.EmergencySquawks["TARGET1"] = {"KLM1", "7700"};
    gShared.ArrivalList = {Arrival("KLM1")};
    // One departure row with the same callsign lets each case run against the departures list as
    // well.
    gShared.DepartureList = {DepartureRow{}};
    gShared.DepartureList[0].callsign = "KLM1";
    for (bool arrivals : {true, false}) {
      arrivals ? DrawArrivals() : DrawDepartures();
      EXPECT_EQ(ColourOf("KLM1"), c.colour) << (arrivals ? "arrivals" : "departures");
      // WarningFills reads the last drawing, so the count belongs to the list just drawn.
      EXPECT_EQ(WarningFills().size(), c.fieldInWarning ? 1u : 0u);
    }
  }
}

// A row is shaded for an inactive runway only with RUM 1 and a non-empty set of active arrival
// runways that lacks the row's runway 27; with 27 active, with no active runways, or with RUM 0 or
// -1 the row has no warning fill.
TEST_F(TrafficListWindowsTest, InactiveRunwaySquawkAndStandMarks) {
  CAXscreen& d = Screen();
  d.List_Arrival_RWY = d.List_Arrival_SSR = true;
  ViewSettings& current = gSettings.CurrentViewSettings;
  gShared.ArrivalList = {Arrival("KLM1")};
  // The squawk mismatch and the changed stand colour text only; they add no warning fill, since
  // several cases expect none.
  gShared.ArrivalList[0].squawkMismatch = true;
  gShared.ArrivalList[0].standChanged = true;
  struct Case {
    int rum;
    std::vector<std::string> active;
    std::size_t fills;
  };
  for (const Case& c : {Case{1, {"18R"}, 1}, Case{1, {"18R", "27"}, 0}, Case{1, {}, 0}, Case{0, {"18R"}, 0},
                        Case{-1, {"18R"}, 0}}) {
    d.System_RUM = c.rum;
    current.ArrivalRunwayNames = c.active;
    DrawArrivals();
    EXPECT_EQ(WarningFills().size(), c.fills) << "RUM " << c.rum << ", " << c.active.size() << " active";
  }
  // The mismatched squawk is drawn in the warning fill colour and the changed stand in the
  // new-stand colour, while the ETA keeps the foreground.
  EXPECT_EQ(ColourOf("1234"), RGB(200, 0, 0));
  EXPECT_EQ(ColourOf("D4"), RGB(4, 0, 0));
  EXPECT_EQ(ColourOf("14:20"), RGB(3, 0, 0));
}

// The columns come in the order C/S, STAND, RWY, SID, CLEARANCE, as the order of the objects
// shows.
TEST_F(TrafficListWindowsTest, DepartureColumnsAndTheirObjects) {
  CAXscreen& d = Screen();
  d.List_Departure_RWY = d.List_Departure_SID = d.List_Departure_CLEARANCE = true;
  d.List_Departure_EOBT = false;
  gSettings.CurrentViewSettings.List_Departure_SID_MaxChars = 5;
  AddTarget("BAW2", 0, 0);
  DepartureRow row;
  row.callsign = "BAW2";
  row.sid = "ARNE1";
  row.groundState = "PUSH";
  gShared.DepartureList = {row};
  DrawDepartures();
  EXPECT_EQ(Ids(DeparturesWindowId),
            (std::vector<std::string>{"title", "close", "DEPW", "HeaderC/S", "HeaderCLEARANCE", "CS:BAW2",
                                      "STAND:BAW2", "RWY:BAW2", "SID:BAW2", "STS:BAW2"}));
  const ListScale s = ListScale::Current();
  const WindowFrame& f = d.DeparturesWindow.Frame;
  // The frame is W(10) plus columns of 10, 6, 4, 6 and 10 characters.
  EXPECT_EQ(f.Right - f.Left, s.W(10) + s.C(10) + s.C(6) + s.C(4) + s.C(6) + s.C(10));
  // The SID column is one character wider than its text, its object not.
  const auto* sid = Object(DeparturesWindowId, "SID:BAW2");
  EXPECT_EQ(sid->area.right - sid->area.left, s.C(5));
  // The ground state starts 11 + 6 + 4 + 6 = 27 characters after the left margin, in the CLEARANCE
  // column.
  EXPECT_EQ(TextRecord("PUSH")->points[0].x, f.Left + s.W(5) + s.C(11 + 6 + 4 + 6));
}

}  // namespace
}  // namespace display_test

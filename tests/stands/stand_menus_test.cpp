/*
 * Drives RunStandMenuFunction through the simulated host with function ids and item texts, then
 * reads back the popups, scratch-pad broadcasts and messages that the host's transcript records.
 * The fixture adds the EHAM stands B12 and C4 and a selected arrival, KLM123, whose scratch pad
 * holds NOTE. Each broadcast therefore appears as two scratch-pad events: the AXP text, then NOTE
 * put back. The tests cover which menu entries are enabled, who may open the menus, how a changed
 * stand is acknowledged, the auto, manual, clear and publish paths, departure, parked and inbound
 * lists, and the state menus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stand_road_support.h"
#include "stands/stand_menus.h"

namespace {

using stand_road_test::AddStand;
using stand_road_test::StandRoadTest;
using Strings = std::vector<std::string>;

// The area handed to every call; opening the manual list (id 3) stores it in
// gShared.StandPopupArea.
constexpr RECT kArea{10, 20, 110, 40};

class StandMenusTest : public StandRoadTest {
 protected:
  void SetUp() override {
    StandRoadTest::SetUp();
    AddStand("EHAM", "B12");
    AddStand("EHAM", "C4");
    AddArrival("KLM123").SetScratchPad("NOTE");
    ASSERT_TRUE(sim().Select("KLM123"));
  }
  // Every call uses an empty point and kArea; the item text defaults to empty.
  void Run(int id, const std::string& item = "") { RunStandMenuFunction(plugin(), id, item.c_str(), POINT{}, kArea); }
  hostsim::FlightPlanRecord& Flight() { return *sim().world().FindPlan("KLM123"); }

  // The open popup's entries as "text:fn" with "(off)" for a disabled one.
  Strings Entries() const {
    Strings out;
    for (const hostsim::PopupEntry& e : sim_const().popup().entries) {
      out.push_back(e.text + ":" + std::to_string(e.functionId) + (e.disabled ? "(off)" : ""));
    }
    return out;
  }
  // sim() is not const, so the cast lets the const Entries reach the popup.
  const hostsim::Simulator& sim_const() const { return const_cast<StandMenusTest*>(this)->sim(); }
};

TEST_F(StandMenusTest, StandMenuEntriesFollowTheFlightsAssignment) {
  Run(1);
  EXPECT_EQ(sim().popup().title, "Stand Assignment");
  // Entry texts are padded to ten characters. With no assignment, Publish and Clear are disabled
  // and carry function id 0.
  EXPECT_EQ(Entries(), (Strings{"   Auto   :2", "  Manual  :3", " Publish  :0(off)", "  Clear   :0(off)"}));

  gStands.StandAssignments["KLM123"] = {"EHAM", "B12", false};
  Run(1);
  EXPECT_EQ(Entries(), (Strings{"   Auto   :2", "  Manual  :3", " Publish  :6", "  Clear   :5"}));

  // A destination without stands cannot be chosen for; a flight tracked by
  // nobody cannot be published.
  Flight().destination = "EHRD";
  // Leaves the flight tracked by nobody, which turns Publish off while Clear stays on.
  Flight().trackingCallsign.clear();
  Run(1);
  EXPECT_EQ(Entries(), (Strings{"   Auto   :0(off)", "  Manual  :3", " Publish  :0(off)", "  Clear   :5"}));
}

TEST_F(StandMenusTest, MenusFollowThePermissionRule) {
  struct Case {
    const char* what;
    std::string tracking;
    bool myselfController;
    bool offered;
  };
  const Case cases[] = {
      {"tracked by me", "EHAM_TWR", true, true},
      {"tracked by nobody", "", true, true},
      {"tracked by nobody, I am no controller", "", false, false},
      {"tracked by another controller", "EHAM_APP", true, false},
  };
  for (const Case& c : cases) {
    Flight().trackingCallsign = c.tracking;
    sim().world().myself.controller = c.myselfController;
    // Each of the ids 1, 27 and 25 must open exactly one popup list when the rule offers it, and
    // none otherwise; counting from `before` keeps earlier cases out of the tally.
    for (int id : {1, 27, 25}) {
      const std::size_t before = Texts("popupList").size();
      Run(id);
      EXPECT_EQ(Texts("popupList").size() - before, c.offered ? 1u : 0u) << c.what << ", id " << id;
    }
  }
}

TEST_F(StandMenusTest, FirstClickOnAChangedStandOnlyAcknowledgesIt) {
  // An assignment flagged as changed: the first click only clears the flag without opening a
  // popup, and the second click opens the menu.
  gStands.StandAssignments["KLM123"] = {"EHAM", "B12", true};
  Run(1);
  EXPECT_TRUE(Texts("popupList").empty());
  EXPECT_FALSE(gStands.StandAssignments["KLM123"].changed);
  Run(1);
  EXPECT_EQ(Texts("popupList", "title"), Strings{"Stand Assignment"});
}

TEST_F(StandMenusTest, AutoAssignsAndBroadcasts) {
  // Index 1 is C4; marking it manual leaves B12 as the only stand Auto may take.
  gStands.Store.stands[1].manual = true;
  Run(1);
  ASSERT_TRUE(sim().Choose("   Auto   "));
  EXPECT_EQ(Texts("message"), Strings{"KLM123 assigned stand B12 at EHAM"});
  EXPECT_EQ(Texts("scratchPad"), (Strings{"AXP/S/B12", "NOTE"}));
  EXPECT_EQ(gStands.StandAssignments["KLM123"].stand, "B12");

  // Once the stand counts as assigned, nothing else qualifies.
  gStands.Store.stands[0].assigned = true;
  Run(2);
  EXPECT_EQ(Texts("message").back(), "Unable to assign a stand for KLM123 at EHAM");
  EXPECT_EQ(Texts("scratchPad").size(), 2u);
}

TEST_F(StandMenusTest, ManualListEditsClearAndPublish) {
  Run(3);
  EXPECT_TRUE(gShared.StandPopupRequest);
  EXPECT_EQ(gShared.StandPopupArea.left, kArea.left);

  // The lower-case item is sent as C4. Publish resends the same text, and Clear sends an empty
  // AXP/S/ and removes the assignment; only the assignment and the publish produce messages.
  Run(7, "c4");  // a stand chosen from the list
  Run(6);        // publish
  Run(5);        // clear
  EXPECT_EQ(Texts("scratchPad"), (Strings{"AXP/S/C4", "NOTE", "AXP/S/C4", "NOTE", "AXP/S/", "NOTE"}));
  EXPECT_EQ(Texts("message"), (Strings{"KLM123 assigned stand C4 at EHAM", "KLM123 stand assignment broadcast made"}));
  EXPECT_FALSE(gStands.StandAssignments.contains("KLM123"));

  // "[---]" opens an edit with the assigned stand; the typed text is taken once, in capitals.
  gStands.StandAssignments["KLM123"] = {"EHAM", "B12", false};
  // Id 4 opens the edit holding B12. The typed d7 goes out as D7, and the later id 26 with d8
  // sends nothing, so the last AXP text is still D7.
  Run(4);
  EXPECT_EQ(Texts("popupEdit"), Strings{"B12"});
  ASSERT_TRUE(sim().EnterText("d7"));
  Run(26, "d8");
  EXPECT_EQ(Texts("scratchPad").back(), "NOTE");
  EXPECT_EQ(Texts("scratchPad").end()[-2], "AXP/S/D7");
  EXPECT_EQ(Texts("message").back(), "KLM123 assigned stand D7 at EHAM");

  // A typed text longer than any stand name is refused, never broadcast.
  const std::size_t sent = Texts("scratchPad").size();
  // Id 26 is reached through the edit opened by id 4, and id 12 through id 11 with "[---]". A
  // 17-character text is refused in both paths, and the scratch-pad count stays at `sent`.
  for (const int id : {26, 12}) {
    Run(id == 26 ? 4 : 11, "[---]");
    Run(id, std::string(StandNameMaxLength + 1, 'x'));
    EXPECT_EQ(Texts("message").back(), "Stand for KLM123 not assigned: a stand name has at most 16 characters");
  }
  EXPECT_EQ(Texts("scratchPad").size(), sent);
  Run(4);
  // A name of exactly the maximum length is accepted and broadcast in capitals.
  Run(26, std::string(StandNameMaxLength, 'x'));
  EXPECT_EQ(Texts("scratchPad").end()[-2], "AXP/S/" + std::string(StandNameMaxLength, 'X'));
}

// Departure stands use AXP/M/ with the airport: id 10 needs the exact name, id 11 with "Clear"
// sends an empty AXP/M/, and id 11 with "[---]" opens an edit whose typed a1 is sent as A1. Only
// the typed stand gives a message.
TEST_F(StandMenusTest, DepartureStands) {
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  Flight().origin = "EHAM";
  Run(10, "b12");   // not exactly a stand name
  Run(10, "B12");
  Run(11, "Clear");
  Run(11, "[---]");
  ASSERT_TRUE(sim().EnterText("a1"));
  EXPECT_EQ(Texts("scratchPad"), (Strings{"AXP/M/EHAM/B12", "NOTE", "AXP/M/", "NOTE", "AXP/M/EHAM/A1", "NOTE"}));
  EXPECT_EQ(Texts("message"), Strings{"KLM123 assigned stand A1 at EHAM"});
}

TEST_F(StandMenusTest, ParkedAndInboundListsNameTheFlight) {
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  gShared.ClickedStandForParked = "C4";
  Run(8, "KLM123");
  gShared.ClickedStandForParked = "NOSUCH";
  Run(8, "KLM123");  // parked on C4 now: the unknown stand clears it
  Run(8, "KLM123");  // parked nowhere: nothing
  gShared.ClickedStandForInbound = "B12";
  Run(9, "KLM123");
  EXPECT_EQ(Texts("scratchPad"), (Strings{"AXP/M/EHAM/C4", "NOTE", "AXP/M/", "NOTE", "AXP/S/B12", "NOTE"}));
  EXPECT_EQ(Texts("message"), Strings{"KLM123 assigned stand B12 at EHAM"});
  // Both clicked-stand fields are emptied once their lists have been handled.
  EXPECT_TRUE(gShared.ClickedStandForParked.empty());
  EXPECT_TRUE(gShared.ClickedStandForInbound.empty());
}

TEST_F(StandMenusTest, StateMenusArePaddedAndCapitalised) {
  // Id 27 lists the ground states, padded, with a blank last entry; id 28 lists the states under
  // the title "State".
  Run(27);
  EXPECT_EQ(Entries(), (Strings{" On freq :18", "  Deice  :19", " Start up :21", "   Push   :14", "   Taxi   :15",
                                " Line up :16", " Take off :17", " :20"}));
  Run(28);
  EXPECT_EQ(sim().popup().title, "State");
  EXPECT_EQ(Entries(), (Strings{"  TAXI  :22", " PARKED :23", " :24"}));
}

TEST_F(StandMenusTest, StateEntriesAdjustTheHostStateFirst) {
  struct Case {
    int id;
    std::string hostState;
    Strings sent;
  };
  const Case cases[] = {
      {14, "", {"PUSH"}},
      {16, "PUSH", {"TAXI", "LINEUP"}},
      {16, "TAXI", {"LINEUP"}},
      {18, "TAXI", {"NSTS", "ONFREQ"}},
      {19, "NSTS", {"DE-ICE"}},
      {20, "TAXI", {"NOSTATE", "NSTS"}},
      {20, "NSTS", {"NOSTATE"}},
      {21, "", {"ST-UP", "STUP"}},
      {24, "PARK", {"TXIN", "NOSTATE"}},
      {24, "TXIN", {"NOSTATE"}},
  };
  // Each case sets the host's ground state first and expects the words sent after the mark. For
  // example, id 16 from PUSH sends TAXI and then LINEUP, while from TAXI it sends only LINEUP.
  for (const Case& c : cases) {
    Flight().groundState = c.hostState;
    const std::size_t mark = Mark();
    Run(c.id);
    Strings expected;
    // Each expected word is followed by NOTE, because the scratch pad is put back after every
    // broadcast.
    for (const std::string& word : c.sent) expected.insert(expected.end(), {word, "NOTE"});
    EXPECT_EQ(Texts("scratchPad", "text", mark), expected) << c.id << " from " << c.hostState;
  }
}

}  // namespace

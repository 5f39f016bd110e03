#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stand_road_support.h"
#include "stands/scratch_pad.h"

namespace {

using stand_road_test::AddStand;
using stand_road_test::StandRoadTest;
using Strings = std::vector<std::string>;

class ScratchPadTest : public StandRoadTest {
 protected:
  void SetUp() override {
    StandRoadTest::SetUp();
    AddArrival("KLM123").SetScratchPad("MY NOTE");
  }
  // Another controller's plug-in writes the text; the host reports it.
  void Receive(const std::string& text) { ASSERT_TRUE(sim().ScratchPadFromOther("KLM123", text)); }
  const StandAssignment* Assignment() {
    auto it = gStands.StandAssignments.find("KLM123");
    return it != gStands.StandAssignments.end() ? &it->second : nullptr;
  }
};

TEST_F(ScratchPadTest, SendingPutsTheTextBackAfterEachMessage) {
  SendScratchPadMessage(Plan("KLM123"), "AXP/S/B12");
  SendScratchPadMessages(Plan("KLM123"), {"TAXI", "LINEUP"});
  EXPECT_EQ(Texts("scratchPad"), (Strings{"AXP/S/B12", "MY NOTE", "TAXI", "MY NOTE", "LINEUP", "MY NOTE"}));
  // The own broadcast is received like any other.
  ASSERT_NE(Assignment(), nullptr);
  EXPECT_EQ(Assignment()->stand, "B12");
  EXPECT_EQ(gStands.GroundStateMap["KLM123"], "LINEUP");
}

TEST_F(ScratchPadTest, StandMessagesRecordTheArrivalStand) {
  Receive("AXP/S/B12");
  ASSERT_NE(Assignment(), nullptr);
  EXPECT_EQ(Assignment()->airport, "EHAM");
  EXPECT_FALSE(Assignment()->changed);
  EXPECT_TRUE(gShared.StandStatesDirty);
  EXPECT_EQ(gShared.NextListRebuild, 0);

  // The same stand again changes nothing; another one is a change.
  gShared.StandStatesDirty = false;
  gShared.NextListRebuild = 99;
  Receive("AXP/S/B12");
  EXPECT_FALSE(Assignment()->changed);
  EXPECT_FALSE(gShared.StandStatesDirty);
  EXPECT_EQ(gShared.NextListRebuild, 0);
  Receive("AXP/S/C4");
  EXPECT_EQ(Assignment()->stand, "C4");
  EXPECT_TRUE(Assignment()->changed);
  EXPECT_TRUE(gShared.StandStatesDirty);

  // A name longer than any stand is not taken (it would be broadcast again).
  Receive("AXP/S/" + std::string(StandNameMaxLength + 1, 'D'));
  EXPECT_EQ(Assignment()->stand, "C4");

  // After a destination change the entry starts over at the new airport.
  sim().world().FindPlan("KLM123")->destination = "EHRD";
  Receive("AXP/S/C4");
  EXPECT_EQ(Assignment()->airport, "EHRD");
  EXPECT_FALSE(Assignment()->changed);

  // "AXP/S/" alone clears, without asking for new stand states.
  gShared.StandStatesDirty = false;
  Receive("AXP/S/");
  EXPECT_EQ(Assignment(), nullptr);
  EXPECT_FALSE(gShared.StandStatesDirty);
}

TEST_F(ScratchPadTest, StandMessageWithoutFlightPlanDataRecordsNothing) {
  sim().world().FindPlan("KLM123")->received = false;
  gShared.NextListRebuild = 99;
  Receive("AXP/S/B12");
  EXPECT_EQ(Assignment(), nullptr);
  EXPECT_EQ(gShared.NextListRebuild, 0);
}

TEST_F(ScratchPadTest, ParkedMessagesPlaceTheFlightOnEveryMatchingStand) {
  AddStand("EHAM", "D7");
  AddStand("EHAM", "D7");
  AddStand("EHAM", "D8");
  const auto& stands = gStands.Store.stands;
  struct Case {
    std::string text;
    std::vector<std::string> parked;  // parked callsigns of D7, D7, D8
    bool rebuild;
  };
  const Case cases[] = {
      {"AXP/M/", {"", "", ""}, false},  // parked nowhere: no change, no rebuild
      {"AXP/M/EHAM/D7", {"KLM123", "KLM123", ""}, true},
      {"AXP/M/EHAM:D8", {"", "", "KLM123"}, true},  // the separator is skipped unread
      {"AXP/M/EHAMD8", {"", "", ""}, true},         // without it the name loses its first letter
      {"AXP/M/EHAM/D9", {"", "", ""}, false},
  };
  for (const Case& c : cases) {
    gShared.NextListRebuild = 99;
    Receive(c.text);
    EXPECT_EQ((Strings{stands[0].parkedCallsign, stands[1].parkedCallsign, stands[2].parkedCallsign}), c.parked)
        << c.text;
    EXPECT_EQ(gShared.NextListRebuild == 0, c.rebuild) << c.text;
  }
}

TEST_F(ScratchPadTest, GroundStateWords) {
  const std::pair<std::string, std::string> cases[] = {
      {"NOSTATE", "NSTS"}, {"ONFREQ", "ONFREQ"}, {"DE-ICE", "DEICE"}, {"ST-UP", "STUP"},  {"LINEUP", "LINEUP"},
      {"TXIN", "TXIN"},    {"PARK", "PARK"},     {"NSTS", "NSTS"},    // recognised words
      {"DEICE", "NSTS"},   {"PARK ", "NSTS"},    {"PUSH", "NSTS"},    {"", "NSTS"},  // not the plug-in's words
  };
  for (const auto& [text, state] : cases) {
    Receive(text);
    EXPECT_EQ(gStands.GroundStateMap["KLM123"], state) << '"' << text << '"';
  }
  // The host reports its own ground state changed: the plug-in's word goes.
  ASSERT_TRUE(sim().SetHostGroundState("KLM123", "TAXI"));
  EXPECT_FALSE(gStands.GroundStateMap.contains("KLM123"));
}

TEST_F(ScratchPadTest, DestinationChangeDropsTheAssignmentAndAllowsAnotherAutomaticOne) {
  Receive("AXP/S/B12");
  gStands.AutoAssignDone.insert("KLM123");
  DropAssignmentForOldDestination(Plan("KLM123"));
  EXPECT_NE(Assignment(), nullptr);
  sim().world().FindPlan("KLM123")->destination = "EHRD";
  DropAssignmentForOldDestination(Plan("KLM123"));
  EXPECT_EQ(Assignment(), nullptr);
  EXPECT_FALSE(gStands.AutoAssignDone.contains("KLM123"));
}

}  // namespace

/*
 * Calls the plug-in's OnGetTagItem directly with the KLM1 flight plan from EHRD to EHAM. It checks
 * the returned text and colour for several tag item codes. Item() fills a 16-byte buffer with 'x'
 * and presets the colour to a sentinel. Each answer then shows whether a terminating zero was
 * written inside the buffer and whether a colour was chosen. Stands, assignments and radar targets
 * are set per test through the shared globals and the simulator.
 */
#include <gtest/gtest.h>

#include <string>

#include "core_test_support.h"
#include "host/sim/access.h"
#include "support/stand_records.h"

namespace {

using apronis_test::AddStand;
using apronis_test::At;
using core_test::PluginTest;
using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CRadarTarget;
using EuroScopePlugIn::CPlugInHost;

// Placed in the colour before each call; finding it unchanged afterwards means the plug-in chose
// no colour.
constexpr int kUnchanged = -1;

struct Answer {
  std::string text;
  int colour = kUnchanged;
  // Checked only when the colour code is 1.
  COLORREF rgb = 0;
};

class TagItemsTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    Load();
    gStands.Store.stands.clear();
    plan_ = &sim().AddFlightPlan("KLM1");
    plan_->origin = "EHRD";
    plan_->destination = "EHAM";
  }
  hostsim::RadarTargetRecord& TargetAt(const std::string& callsign, double lat, double lon) {
    hostsim::RadarTargetRecord& t = sim().AddRadarTarget(callsign);
    sim().AddReport(t, 0, lat, lon);
    t.received = t.reports.size();
    return t;
  }
  // Asks item `code` of KLM1, passing the radar target of `target` (none when empty).
  Answer Item(int code, const std::string& target = "KLM1") {
    // Sixteen bytes leave room for at most 15 characters plus the terminating zero.
    char text[16];
    std::fill(std::begin(text), std::end(text), 'x');
    Answer a;
    hostsim::RadarTargetRecord* t = target.empty() ? nullptr : sim().world().FindTarget(target);
    double fontSize = 0;
    plugin().OnGetTagItem(CPlugInHost::ForPlan<CFlightPlan>(plan_), t ? CPlugInHost::ForTarget(t) : CRadarTarget{}, code,
                          0, text, &a.colour, &a.rgb, &fontSize);
    // Fails if the plug-in left the buffer without a zero inside its 16 bytes.
    EXPECT_NE(std::find(std::begin(text), std::end(text), '\0'), std::end(text));
    a.text = text;
    return a;
  }
  hostsim::FlightPlanRecord* plan_ = nullptr;
};

TEST_F(TagItemsTest, ColourByFlightPlanStateWhileSwitchedOn) {
  struct Case {
    int state;
    int phase;
    int colour;
  };
  // Each case is {state, phase, expected colour}. State 2 gives colour 3 in phase 1 but colour 1
  // in phase 0.
  const Case cases[] = {{1, 0, 1}, {2, 1, 3}, {2, 0, 1}, {3, 0, 3}, {4, 0, 4}, {5, 0, 4}, {6, 0, 2}, {7, 0, 6}, {0, 0, 2}};
  gSettings.System_TagColor = {1, RGB(110, 153, 110)};
  for (const Case& c : cases) {
    plan_->state = c.state;
    plan_->phase = c.phase;
    const Answer a = Item(4);
    EXPECT_EQ(a.colour, c.colour) << "state " << c.state << ", phase " << c.phase;
    if (c.colour == 1) {
      // Colour 1 comes with the RGB set in System_TagColor.
      EXPECT_EQ(a.rgb, RGB(110, 153, 110));
    }
  }
  // With the switch off, no colour is chosen at all, even for another item.
  gSettings.System_TagColor.Switch = 0;
  EXPECT_EQ(Item(1).colour, kUnchanged);
}

TEST_F(TagItemsTest, ArrivalStandWithItsWarningColours) {
  Stand& b12 = AddStand("EHAM", "B12", 52.30, 4.76);
  gStands.StandAssignments["KLM1"] = {"EHAM", "B12", false};
  TargetAt("KLM1", 52.30, 4.76);
  TargetAt("OTHER", 52.40, 4.76);
  struct Case {
    const char* what;
    bool blocked;
    bool occupied;
    std::string passedTarget;
    bool changed;
    int colour;
  };
  const Case cases[] = {
      {"free", false, false, "KLM1", false, kUnchanged},
      {"blocked", true, false, "KLM1", false, 12},
      {"occupied by this aircraft", false, true, "KLM1", false, kUnchanged},
      {"occupied by another aircraft", false, true, "OTHER", false, 12},
      {"occupied, no target passed", false, true, "", false, kUnchanged},
      {"changed by another controller", true, false, "KLM1", true, 7},
  };
  for (const Case& c : cases) {
    b12.blocked = c.blocked;
    b12.occupied = c.occupied;
    gStands.StandAssignments["KLM1"].changed = c.changed;
    const Answer a = Item(2, c.passedTarget);
    EXPECT_EQ(a.text, "B12") << c.what;
    EXPECT_EQ(a.colour, c.colour) << c.what;
  }
  // An assignment for another airport than the destination shows nothing.
  plan_->destination = "EHRD";
  EXPECT_EQ(Item(2).text, "");
}

TEST_F(TagItemsTest, DepartureStandPrefersTheDeclaredParkedStand) {
  AddStand("EHRD", "P1", 51.95, 4.43);
  AddStand("EHRD", "A_STAND_NAME_OF_20C", 51.96, 4.43);
  TargetAt("KLM1", 51.96, 4.43);
  // The 20-character stand name is cut to the first 15 characters that fit the 16-byte buffer.
  EXPECT_EQ(Item(1).text, "A_STAND_NAME_OF");  // the first 15 characters
  gStands.Store.stands[0].parkedCallsign = "KLM1";
  // A declared parked stand wins over the stand the target stands on.
  EXPECT_EQ(Item(1).text, "P1");
  sim().world().FindTarget("KLM1")->gone = true;
  EXPECT_EQ(Item(1).text, "");
}

TEST_F(TagItemsTest, GroundStateNearTheRouteEnds) {
  plan_->points = {{"EHRD", At(51.95, 4.43)}, {"EHAM", At(52.31, 4.76)}};
  plan_->groundState = "TAXI";
  TargetAt("KLM1", 51.96, 4.43);
  gStands.GroundStateMap["KLM1"] = "STUP";
  // Near the origin the plug-in's state word STUP is shown. Item 4 gives "Start up" and item 3
  // gives "START UP".
  EXPECT_EQ(Item(4).text, "Start up");
  EXPECT_EQ(Item(3).text, "START UP");
  gStands.GroundStateMap["KLM1"] = "ST-UP";  // not a state word
  EXPECT_EQ(Item(4).text, "");

  // Far from both ends the plug-in's word is dropped for the host's.
  gStands.GroundStateMap["KLM1"] = "STUP";
  // 52.13, 4.60 lies between the two route ends.
  sim().AddReport(*sim().world().FindTarget("KLM1"), 0, 52.13, 4.60);
  // A received count of 2 makes the new, far report the one the plug-in uses.
  sim().world().FindTarget("KLM1")->received = 2;
  EXPECT_EQ(Item(4).text, "Taxi");
  // The plug-in's own state for KLM1 is erased, so the host's TAXI shows from now on.
  EXPECT_FALSE(gStands.GroundStateMap.contains("KLM1"));
  // Code 7 is not among the registered tag items and gives empty text.
  EXPECT_EQ(Item(7).text, "");
}

}  // namespace

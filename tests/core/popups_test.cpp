/*
 * Checks how the popup lists are filled. Each test raises a gShared request flag and calls
 * OpenRequestedPopups. It then reads the popup the simulator recorded, which Entries() flattens
 * into short strings. The fixture loads the plug-in, empties the stand store and fixes the view's
 * airport as EHAM with a reference point. The parked and inbound lists measure distance from that
 * point. The last test covers TrackOnlineControllers, which reports whether the online controller
 * sets changed since its previous call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/popups.h"
#include "core_test_support.h"
#include "shared/host_values.h"
#include "support/stand_records.h"

namespace {

using apronis_test::AddStand;
using core_test::PluginTest;
using Strings = std::vector<std::string>;

class PopupsTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    Load();
    gStands.Store.stands.clear();
    gSettings.CurrentViewSettings.AirportIcao = "EHAM";
    gSettings.CurrentViewSettings.Airport_Refpoint = apronis_test::At(52.30, 4.76);
  }
  // The entries of the popup list opened last, as "text:fn", with "*" for a
  // selected, "(off)" for a disabled and "!" for a fixed entry.
  Strings Entries() {
    Strings out;
    for (const hostsim::PopupEntry& e : sim().popup().entries) {
      out.push_back(e.text + ":" + std::to_string(e.functionId) + (e.selected ? "*" : "") +
                    (e.disabled ? "(off)" : "") + (e.fixed ? "!" : ""));
    }
    return out;
  }
  hostsim::RadarTargetRecord& Target(const std::string& callsign, double lat, double lon) {
    hostsim::RadarTargetRecord& t = sim().AddRadarTarget(callsign);
    sim().AddReport(t, 0, lat, lon);
    // Sets the received count to the number of reports, here one, so the single report is taken as
    // received.
    t.received = t.reports.size();
    return t;
  }
};

TEST_F(PopupsTest, StandListShowsTheDestinationsStandsOnce) {
  AddStand("EHAM", "A1");
  AddStand("EHAM", "A2").assigned = true;
  // The duplicate A2 gets the same name at the same airport; the expected list below holds A2 only
  // once.
  AddStand("EHAM", "A2");  // a copy: listed once
  AddStand("EHAM", "A3").blocked = true;
  // R1 belongs to EHRD, so it stays out of a list built for a flight to EHAM.
  AddStand("EHRD", "R1");
  hostsim::FlightPlanRecord& plan = sim().AddFlightPlan("KLM1");
  plan.destination = "EHAM";
  ASSERT_TRUE(sim().Select("KLM1"));
  gStands.StandAssignments["KLM1"] = {"EHAM", "A2", false};
  gShared.StandPopupRequest = true;
  gShared.StandPopupArea = RECT{1, 2, 3, 4};
  OpenRequestedPopups();
  // Opening the popup clears the request flag, so the list opens once per request.
  EXPECT_FALSE(gShared.StandPopupRequest);
  EXPECT_EQ(sim().popup().title, "Stand");
  EXPECT_EQ(sim().popup().area.right, 3);
  // Stand entries carry function id 7. A2 is selected because KLM1's assignment names it, and
  // disabled because it is marked assigned. A3 is disabled as blocked. The fixed "[---]" entry
  // with id 4 always closes the list.
  EXPECT_EQ(Entries(), (Strings{"A1:7", "A2:7*(off)", "A3:7(off)", "[---]:4!"}));

  // Without received data only the fixed entry is offered.
  plan.received = false;
  gShared.StandPopupRequest = true;
  OpenRequestedPopups();
  EXPECT_EQ(Entries(), Strings{"[---]:4!"});
}

TEST_F(PopupsTest, DepartureStandListMarksWhereTheFlightStands) {
  AddStand("EHAM", "D1", 52.30, 4.76);
  AddStand("EHAM", "D2", 52.30, 4.77);
  hostsim::FlightPlanRecord& plan = sim().AddFlightPlan("KLM1");
  plan.origin = "EHAM";
  // The target stands on D2's coordinates, so D2 comes out selected in the list below.
  Target("KLM1", 52.30, 4.77);
  ASSERT_TRUE(sim().Select("KLM1"));
  gShared.DepartureStandPopupRequest = true;
  OpenRequestedPopups();
  EXPECT_EQ(Entries(), (Strings{"D1:10", "D2:10*", "[---]:11!"}));

  // Parked by broadcast on D1: that one is current, and it can be cleared.
  gStands.Store.stands[0].parkedCallsign = "KLM1";
  gShared.DepartureStandPopupRequest = true;
  OpenRequestedPopups();
  // A parked declaration outranks the position, so D1 is selected instead of D2. An extra fixed
  // "Clear" entry is also offered.
  EXPECT_EQ(Entries(), (Strings{"D1:10*", "D2:10", "[---]:11!", "Clear:11!"}));
}

TEST_F(PopupsTest, ParkedAndInboundListsOfferFlightsThisControllerMayChange) {
  // KLM3 is just beyond 5 NM of the reference point; KLM4 is tracked by another controller.
  for (const char* callsign : {"KLM2", "KLM1", "KLM3", "KLM4"}) {
    hostsim::FlightPlanRecord& plan = sim().AddFlightPlan(callsign);
    plan.destination = "EHAM";
  }
  sim().world().FindPlan("KLM4")->trackingCallsign = "EHAM_APP";
  sim().world().FindPlan("KLM1")->trackingCallsign = sim().world().myself.callsign;
  Target("KLM2", 52.31, 4.76);
  Target("KLM1", 52.30, 4.76);
  // Adding 5/60 of a degree of latitude puts KLM3 five arc-minutes north, about 5 NM. That leaves
  // it out of the parked list but in the inbound list.
  Target("KLM3", 52.30 + 5.0 / 60.0, 4.76);
  Target("KLM4", 52.30, 4.76);
  Target("NOPLAN", 52.30, 4.76);
  gShared.ParkedPopupRequest = true;
  OpenRequestedPopups();
  EXPECT_EQ(sim().popup().title, "Parked");
  // KLM3 is too far away, KLM4 is tracked by another controller and NOPLAN has no flight plan. The
  // two remaining flights come sorted by callsign.
  EXPECT_EQ(Entries(), (Strings{"KLM1:8", "KLM2:8"}));

  gShared.InboundPopupRequest = true;
  OpenRequestedPopups();
  EXPECT_EQ(sim().popup().title, "Inbound");
  EXPECT_EQ(Entries(), (Strings{"KLM1:9", "KLM2:9", "KLM3:9"}));

  // An observer gets neither list; nothing to list opens nothing.
  sim().world().myself.controller = false;
  // Mark and Count together check that no popupList event follows this point.
  const std::size_t mark = Mark();
  gShared.ParkedPopupRequest = gShared.InboundPopupRequest = true;
  OpenRequestedPopups();
  EXPECT_EQ(Count("popupList", mark), 0u);
  EXPECT_FALSE(gShared.ParkedPopupRequest || gShared.InboundPopupRequest);
}

TEST_F(PopupsTest, TransferListNamesControllersWithTheirFrequency) {
  sim().AddController("AAAA_TWR", "T", FACILITY_TOWER, 118.2);
  sim().AddController("AAAA_ATIS", "", FACILITY_TOWER, 132.975);
  sim().AddController("AAAA_SUP", "S", FACILITY_TOWER, 199.998);
  sim().AddController("AAAAAPP", "A", FACILITY_APPROACH, 119.05);
  sim().AddController("AAAA_APP", "A", FACILITY_APPROACH, 9.05);
  sim().AddController("AAAA_OBS", "", FACILITY_OBSERVER, 199.998).controller = false;
  gShared.TransferPopupRequest = true;
  OpenRequestedPopups();
  EXPECT_EQ(sim().popup().title, "Man Tfr");
  EXPECT_EQ(sim().popup().columns, 2);
  Strings rows;
  for (const hostsim::PopupEntry& e : sim().popup().entries) rows.push_back(e.text + " " + e.text2);
  // Of the six controllers added, only these two are listed, sorted by callsign. Each frequency is
  // padded to three digits before and after the point, so 9.05 becomes 009.050.
  EXPECT_EQ(rows, (Strings{"AAAA_APP (009.050)", "AAAA_TWR (118.200)"}));
}

TEST_F(PopupsTest, OnlineControllersAndOwnPosition) {
  sim().AddController("EHAM___TWR", "T", FACILITY_TOWER, 118.1);
  hostsim::ControllerRecord* app = &sim().AddController("EHAM_APP", "A", FACILITY_APPROACH, 119.05);
  EXPECT_TRUE(TrackOnlineControllers());
  // EHAM___TWR is listed as EHAM_TWR.
  EXPECT_EQ(gShared.OnlineControllerCallsigns, (std::set<std::string>{"EHAM_APP", "EHAM_TWR"}));
  EXPECT_EQ(gShared.OnlineControllerIds, (std::set<std::string>{"A", "T"}));
  EXPECT_EQ(gShared.MyPositionId, "TWR");
  // A second call with nothing changed returns false.
  EXPECT_FALSE(TrackOnlineControllers());
  app->identified = false;  // only the identification changes
  // Losing identification alone counts as a change, and it drops "A" from the id set.
  EXPECT_TRUE(TrackOnlineControllers());
  EXPECT_EQ(gShared.OnlineControllerIds, (std::set<std::string>{"T"}));
}

}  // namespace

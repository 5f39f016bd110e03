/*
 * Checks EvaluateLabelField, which turns a LabelItem into a FieldResult holding the text, its text
 * class, its fill class and its blink state for one aircraft in a LabelItemContext. A LabelItem is
 * a field code, two further numbers and an option. The fixture's Context, Field and Result helpers
 * build the context from Options: hovered, kind, category, secondary and identified. Many fields
 * are gated by Screen().LabelFields, indexed by LabelFieldsIndex(code) and by kind, and a hovered
 * label often shows a field's name where the field would be empty. A LabelPassMemo shared through
 * SharePassMemo lets the labels of one pass reuse look-ups, and two tests check that each flight
 * still gets its own answer.
 */
#include <gtest/gtest.h>

#include "host/sim/world.h"
#include "label_test_support.h"

namespace label_test {
namespace {

// Field codes used as item[0]; codes used only once below (3, 8, 10, 25, 26, 27) appear as bare
// numbers.
constexpr int CALLSIGN = 1, ARWY = 2, SID = 4, STAND = 6, ATYP = 7, RMK = 9, ASSR_E = 11, TSSR = 12, ALRT = 13,
              COMM = 14, AFL = 15, CFL = 16, VS = 17, GS = 18, REG = 19, REF = 20, DEP = 21, AHDG = 22, TYP = 23,
              AFL_VS = 24, FLTID = 29, FLTID_E = 30, SI = 31, STS = 32, MALRT = 33, A_FLAG = 34;

// Every field in these tests is worked out for a hovered label, which passes
// every flag gate; the gates themselves are looked at on their own.
class LabelFieldsTest : public LabelTest {
 protected:
  // Uses the options as given, so unlike Shown the flag gates apply unless o.hovered is set.
  FieldResult Result(const std::string& callsign, LabelItem item, Options o = {}) {
    return EvaluateLabelField(Context(callsign, o), item);
  }
  // Forces hovered on and returns only the text.
  std::string Shown(const std::string& callsign, LabelItem item, Options o = {}) {
    o.hovered = true;
    return Field(callsign, std::move(item), o);
  }
  // Two runways at EHAM and one at EHRD, none active.
  void AddRunways() {
    Sim().AddRunway("EHAM Schiphol", "22L", "04R", hostsim::MakePosition(52.32, 4.78), hostsim::MakePosition(52.29, 4.74));
    Sim().AddRunway("EHAM Schiphol", "22R", "04L", hostsim::MakePosition(52.31, 4.79), hostsim::MakePosition(52.28, 4.75));
    Sim().AddRunway("EHRD Rotterdam", "24", "06", hostsim::MakePosition(51.96, 4.45), hostsim::MakePosition(51.95, 4.42));
  }
};

TEST_F(LabelFieldsTest, LevelsAsAltitudesOrFlightLevels) {
  AddTraffic("ABC123");
  struct Case {
    int altitude, flightLevel, transition, option;
    const char* afl;
  };
  // Examples: 4949 under a 5000 transition is A049, while 5100 over it is 051, or F051 with option
  // 10; 36000 feet at flight level 35049 shows 350, because above the transition the flight level
  // is used; 200000 is held at F999 and −300 at A000.
  const Case cases[] = {
      {4949, 4949, 5000, 0, "A049"},   {5100, 5100, 5000, 0, "051"},    {5100, 5100, 5000, 10, "F051"},
      {5100, 5100, 5000, 4, " 051"},   {5100, 5100, 5000, 30, "051"},   {800, 800, 5000, 2, "A08"},
      {12000, 12000, 18000, 0, "A120"}, {-300, -300, 5000, 0, "A000"},  {4000, 4000, 5000, 20, "040"},
      {36000, 35049, 6000, 0, "350"},  {200000, 200000, 6000, 10, "F999"},
  };
  for (const Case& c : cases) {
    // Both report fields are set for each case, because which one is shown depends on the
    // transition altitude.
    Report("ABC123").pressureAltitude = c.altitude;
    Report("ABC123").flightLevel = c.flightLevel;
    Screen().TransitionAltitude = c.transition;
    EXPECT_EQ(Shown("ABC123", {AFL, 0, 0, c.option}), c.afl) << c.altitude << " option " << c.option;
  }
}

TEST_F(LabelFieldsTest, ClimbSigns) {
  AddTraffic("ABC123");
  Screen().TransitionAltitude = 6000;
  Report("ABC123").pressureAltitude = Report("ABC123").flightLevel = 12000;
  struct Case {
    int climb, option;
    const char* aflVs;
    const char* vs;
  };
  // The earlier report sits climb feet below 12000: 1000 up gives ^, a change of 300 either way
  // gives a blank, and 301 down gives |; with option 110 a 1000-foot descent shows v in AFL_VS and
  // | in VS, and with option 1 the two swap.
  const Case cases[] = {
      {1000, 100, "F120^", "^"}, {-300, 100, "F120 ", " "},  {300, 100, "F120 ", " "},
      {-301, 100, "F120|", "|"}, {-1000, 110, "F120v", "|"}, {-1000, 1, "120|", "v"},
  };
  for (const Case& c : cases) {
    EarlierReport("ABC123").pressureAltitude = 12000 - c.climb;
    EXPECT_EQ(Shown("ABC123", {AFL_VS, 0, 0, c.option}), c.aflVs) << c.climb;
    EXPECT_EQ(Shown("ABC123", {VS, 0, 0, c.option}), c.vs) << c.climb;
  }
}

TEST_F(LabelFieldsTest, ProModeHidesLevelsOfTargetsWithoutAltitude) {
  AddTraffic("ABC123");
  gShared.Equip_ProMode = true;
  // A primary-only target reports no level, so in pro mode the field shows its own name, padded as
  // its option asks.
  Report("ABC123").radarFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY;
  EXPECT_EQ(Shown("ABC123", {AFL, 0, 0}), "AFL");
  EXPECT_EQ(Shown("ABC123", {AFL, 0, 0, 4}), " AFL");
  EXPECT_EQ(Shown("ABC123", {AFL_VS, 0, 0}), "AFL ");
  EXPECT_EQ(Shown("ABC123", {VS, 0, 0}), " ");
  // A transponder without altitude reporting, by the plan's capability letter.
  Report("ABC123").radarFlags = 3;
  Plan("ABC123").capabilities = 'X';
  EXPECT_EQ(Shown("ABC123", {AFL, 0, 0}), "AFL");
  // Outside pro mode the level is shown again, here A000.
  gShared.Equip_ProMode = false;
  EXPECT_EQ(Shown("ABC123", {AFL, 0, 0}), "A000");
}

TEST_F(LabelFieldsTest, ClearedLevels) {
  AddTraffic("ABC123");
  Screen().TransitionAltitude = 6000;
  struct Case {
    int assigned, cleared, altitude, flightLevel, option;
    const char* cfl;
  };
  // CFL hides once the level is reached: 250 ft short hides 6000 while 300 short shows A060; above
  // the transition, 25000 is compared with the flight level 25100, not the altitude 20000.
  const Case cases[] = {
      {0, 6000, 5750, 5750, 0, ""},          // reached: hidden
      {0, 6000, 5700, 5700, 0, "A060"},
      {0, 6000, 5750, 5750, 10, "A060"},     // tens digit 1 always shows it
      {0, 25000, 20000, 25100, 0, ""},       // a level compares with the flight level
      {0, 25000, 24900, 24700, 100, "F250"},
      {0, 40, 0, 0, 10, ""},                 // rounds to nothing
      {1, 6000, 0, 0, 4, "  CA"},
      {2, 6000, 0, 0, 0, "VA"},
  };
  for (const Case& c : cases) {
    Plan("ABC123").assignedClearedAltitude = c.assigned;
    Plan("ABC123").clearedAltitude = c.cleared;
    Report("ABC123").pressureAltitude = c.altitude;
    Report("ABC123").flightLevel = c.flightLevel;
    // These calls are not hovered and use kind Twr, and the cases show that CFL is not gated off
    // for that kind.
    EXPECT_EQ(Field("ABC123", {CFL, 0, 0, c.option}, {.kind = LabelKind::Twr}), c.cfl)
        << c.cleared << " at " << c.altitude << " option " << c.option;
  }
}

TEST_F(LabelFieldsTest, GroundSpeeds) {
  AddTraffic("ABC123");
  struct Case {
    int speed;
    bool reported;
    double longitude;
    int option;
    const char* gs;
  };
  // Option 1 gives tens (137 → 14, 995 → 99), option 2 rounds to tens (137 → 140), and 1200 is
  // held at 999.
  const Case cases[] = {
      {137, true, 4.75, 1, "14"},         {137, true, 4.75, 2, "140"},      {1200, true, 4.75, 0, "999"},
      {137, true, 4.750013, 3, "137.1"},  {137, true, -4.750027, 3, "137.3"}, {0, true, 4.75, 3, "0.0"},
      {995, true, 4.75, 1, "99"},         {0, false, 4.75, 3, "0.0"},
  };
  for (const Case& c : cases) {
    gShared.System_UseReportedGS = c.reported;
    Report("ABC123").groundSpeed = c.speed;
    Report("ABC123").position = hostsim::MakePosition(52.30, c.longitude);
    // The earlier report moves with the current one in each case, so both reports share one
    // position.
    EarlierReport("ABC123").position = Report("ABC123").position;
    EXPECT_EQ(Shown("ABC123", {GS, 0, 0, c.option}), c.gs) << c.speed << " option " << c.option;
  }
}

TEST_F(LabelFieldsTest, CallsignsAndCodes) {
  AddTraffic("ABC123");
  AddTraffic("NOPLAN", false);
  Report("NOPLAN").squawk = "1234";
  // The plan's code 4711 agrees with the report's, so ASSR_E stays empty until the report changes
  // to 2000.
  Plan("ABC123").squawk = "4711";
  Report("ABC123").squawk = "4711";
  EXPECT_EQ(Shown("ABC123", {ASSR_E, 0, 0}), "");
  Report("ABC123").squawk = "2000";
  const FieldResult mismatch = Result("ABC123", {ASSR_E, 0, 0, 1});
  EXPECT_EQ(mismatch.Text, "A4711");
  EXPECT_EQ(mismatch.Class, TextClass::WarningColour);
  EXPECT_EQ(Shown("ABC123", {TSSR, 0, 0}), "2000");
  // Code 10 with option 1 also shows the plan's code, A4711.
  EXPECT_EQ(Shown("ABC123", {10, 0, 0, 1}), "A4711");

  // NOPLAN has a target but no plan: its callsign still shows, and FLTID shows it unless option 1
  // is set or the target is not identified.
  EXPECT_EQ(Shown("NOPLAN", {CALLSIGN, 0, 0}), "NOPLAN");
  EXPECT_EQ(Shown("NOPLAN", {FLTID, 0, 0}), "NOPLAN");
  EXPECT_EQ(Shown("NOPLAN", {FLTID, 0, 0, 1}), "");
  EXPECT_EQ(Shown("NOPLAN", {FLTID, 0, 0}, {.identified = false}), "");
  // In pro mode a planless target's callsign becomes its reported code, or ---- without a
  // secondary return, and option 1 no longer hides FLTID.
  gShared.Equip_ProMode = true;
  EXPECT_EQ(Shown("NOPLAN", {CALLSIGN, 0, 0}), "1234");
  EXPECT_EQ(Shown("NOPLAN", {CALLSIGN, 0, 0}, {.secondary = false}), "----");
  EXPECT_EQ(Shown("NOPLAN", {FLTID, 0, 0, 1}), "NOPLAN");
  // With neither a secondary return nor identification, TSSR shows its own name while ASSR_E shows
  // nothing.
  EXPECT_EQ(Shown("NOPLAN", {TSSR, 0, 0}, {.secondary = false, .identified = false}), "TSSR");
  EXPECT_EQ(Shown("ABC123", {ASSR_E, 0, 0}, {.secondary = false, .identified = false}), "");
}

TEST_F(LabelFieldsTest, FlightIdOfAnotherPlan) {
  Sim().AddFlightPlan("ABC123");
  hostsim::RadarTargetRecord& target = Sim().AddRadarTarget("ABC124");
  Sim().AddReport(target, 0, 52.3, 4.75);
  // Plan ABC123 is correlated with target ABC124, so the plan's id differs from the target's
  // callsign.
  Sim().world().Correlate(*Sim().world().FindPlan("ABC123"), target);
  const Label h = Handles("ABC124");
  const auto result = [&](bool hovered) {
    // hovered is the only argument that differs between the two calls.
    return EvaluateLabelField(LabelItemContext(Screen(), Screen(), LabelKind::Gnd, TrafficCategory::Other, h.target,
                                               h.target.GetCorrelatedFlightPlan(), hovered, true, true, 0),
                              {FLTID_E, 0, 0});
  };
  // Unhovered, the mismatch is flagged as S in warning colour; hovered, the target's callsign
  // ABC124 is shown.
  EXPECT_EQ(result(false).Text, "S");
  EXPECT_EQ(result(false).Class, TextClass::WarningColour);
  EXPECT_EQ(result(true).Text, "ABC124");
}

TEST_F(LabelFieldsTest, HeadingsAndDepartureClearance) {
  AddTraffic("ABC123");
  Plan("ABC123").sid = "ARNE1S";
  Plan("ABC123").directTo = "ARTIP";
  // Until a heading is assigned, DEP shows the SID and AHDG with option 1 shows the direct-to
  // point, while hovered AHDG without an option shows its name; an assigned heading of 90 replaces
  // both with H090.
  EXPECT_EQ(Shown("ABC123", {DEP, 0, 0}), "ARNE1S");
  EXPECT_EQ(Shown("ABC123", {AHDG, 0, 0, 1}), "ARTIP");
  EXPECT_EQ(Shown("ABC123", {AHDG, 0, 0}), "AHDG");
  Plan("ABC123").assignedHeading = 90;
  EXPECT_EQ(Shown("ABC123", {DEP, 0, 0}), "H090");
  EXPECT_EQ(Shown("ABC123", {AHDG, 0, 0, 1}), "H090");
}

TEST_F(LabelFieldsTest, FlagGates) {
  AddTraffic("ABC123");
  Plan("ABC123").origin = "EHAM";
  // ADEP's flag is off for every kind unless set.
  EXPECT_EQ(Field("ABC123", {27, 0, 0}), "");
  Screen().LabelFields[LabelFieldsIndex(27)][static_cast<int>(LabelKind::Gnd)] = true;
  EXPECT_EQ(Field("ABC123", {27, 0, 0}), "EHAM");
  EXPECT_EQ(Field("ABC123", {27, 0, 0}, {.kind = LabelKind::Twr}), "");
  // Fields without a flag always show.
  EXPECT_EQ(Field("ABC123", {CALLSIGN, 0, 0}, {.kind = LabelKind::Apw}), "ABC123");
}

TEST_F(LabelFieldsTest, RunwaysAgainstTheActiveEnds) {
  AddTraffic("ABC123");
  Plan("ABC123").destination = "EHAM";
  AddRunways();
  // As the departure and arrival fields read them, the third argument marks an end active for
  // departures and the fourth for arrivals; here both EHAM ends are active for arrivals.
  Sim().world().SetRunwayActive("EHAM Schiphol", "22L", false, true);
  Sim().world().SetRunwayActive("EHAM Schiphol", "22R", false, true);
  Sim().world().SetRunwayActive("EHRD Rotterdam", "24", false, true);
  // With System_RUM at 0 the runway monitor is off, so only the flag, the option and hovering
  // decide.
  Screen().System_RUM = 0;
  EXPECT_EQ(Field("ABC123", {ARWY, 0, 0}), "");
  EXPECT_EQ(Field("ABC123", {ARWY, 0, 0, 1}), "") << "shown, but more than one end is active";
  EXPECT_EQ(Field("ABC123", {ARWY, 0, 0}, {.hovered = true}), "RWY");
  Plan("ABC123").arrivalRunway = "22R";
  // A planned arrival runway is shown under option 1 even though two ends are active.
  EXPECT_EQ(Field("ABC123", {ARWY, 0, 0, 1}), "22R");

  Plan("ABC123").arrivalRunway.clear();
  Sim().world().SetRunwayActive("EHAM Schiphol", "22R", false, false);
  Screen().LabelFields[LabelFieldsIndex(ARWY)][1] = true;
  // With 22L the only active arrival end and the flag on for column 1, the field shows it without
  // a planned runway.
  EXPECT_EQ(Field("ABC123", {ARWY, 0, 0}), "22L");

  // The runway monitor flags a planned runway that is not active, flag or not.
  Screen().LabelFields[LabelFieldsIndex(ARWY)][1] = false;
  Screen().System_RUM = 1;
  Plan("ABC123").arrivalRunway = "04";
  const FieldResult flagged = Result("ABC123", {ARWY, 0, 0});
  EXPECT_EQ(flagged.Text, "04");
  EXPECT_EQ(flagged.Fill, FillClass::Warning);
  Plan("ABC123").arrivalRunway = "22L";
  EXPECT_EQ(Result("ABC123", {ARWY, 0, 0}).Fill, FillClass::None);
}

// The labels of one pass share its look-ups: each flight still gets the ends
// of its own airport and direction.
TEST_F(LabelFieldsTest, LabelsOfAPassShareTheActiveEnds) {
  constexpr int DRWY = 3;
  for (const char* callsign : {"ARR1", "DEP1", "DEP2"}) AddTraffic(callsign);
  Plan("ARR1").destination = "EHAM";
  Plan("DEP1").origin = "EHRD";
  Plan("DEP2").origin = "EHAM";
  AddRunways();
  // EHAM has 22L active for arrivals and 22R for departures, and EHRD has 24 for departures, so
  // each answer depends on the flight's airport and direction; ARR1 is asked again last to show
  // the memo did not keep the previous flight's ends.
  Sim().world().SetRunwayActive("EHAM Schiphol", "22L", false, true);
  Sim().world().SetRunwayActive("EHAM Schiphol", "22R", true, false);
  Sim().world().SetRunwayActive("EHRD Rotterdam", "24", true, false);
  Screen().System_RUM = 0;

  LabelPassMemo memo;
  const auto shown = [&](const std::string& callsign, LabelItem item) {
    LabelItemContext context = Context(callsign, {.hovered = true});
    context.SharePassMemo(memo);
    return EvaluateLabelField(context, item).Text;
  };
  EXPECT_EQ(shown("ARR1", {ARWY, 0, 0}), "22L");
  EXPECT_EQ(shown("DEP1", {DRWY, 0, 0}), "24");
  EXPECT_EQ(shown("DEP2", {DRWY, 0, 0}), "22R");
  EXPECT_EQ(shown("ARR1", {ARWY, 0, 0}), "22L");
}

TEST_F(LabelFieldsTest, ProceduresAndTypes) {
  AddTraffic("ABC123");
  Plan("ABC123").sid = "BAMBI5G";
  Plan("ABC123").remarks = "PBN/B1 REG/SE-ABC";
  AircraftType& b738 = gShared.AircraftTypeDb["B738"];
  b738.wingspan = 35.9;
  b738.IATA = "738";
  b738.IATA_cargo = "73F";
  gShared.AircraftTypeDb["A388"].wingspan = 79.8;
  gShared.AircraftTypeDb["A388"].WTG = 'A';
  gShared.AircraftTypeDb["B744"].wingspan = 80.0;
  gShared.AircraftTypeDb["C172"].WTG = 'G';
  gStands.OperatorInfo["ABC"] = "CP";
  struct Case {
    LabelItem item;
    const char* type;
    char wtc;
    const char* text;
  };
  // SID options shorten BAMBI5G: 3 gives BAM5G, 10 gives BAMBI and 13 gives BAM. ATYP falls back
  // to ZZZZ for an empty type or one longer than four letters. REF takes its letter from a known
  // wingspan (35.9 → C, 79.8 → F); for the unknown XXXX it follows the plan's category (H → E, L →
  // A, ? → -).
  const Case cases[] = {
      {{SID, 0, 0, 3}, "B738", 'M', "BAM5G"},  {{SID, 0, 0, 10}, "B738", 'M', "BAMBI"},
      {{SID, 0, 0, 13}, "B738", 'M', "BAM"},   {{SID, 0, 0}, "B738", 'M', "BAMBI5G"},
      {{ATYP, 0, 0}, "B7378", 'M', "ZZZZ"},    {{ATYP, 0, 0}, "", 'M', "ZZZZ"},
      {{ATYP, 0, 0}, "B738", 'M', "B738"},     {{TYP, 0, 0}, "B738", 'M', "73F"},  // operator ABC carries cargo
      {{REF, 0, 0}, "B738", 'M', "C"},         {{REF, 0, 0}, "A388", 'J', "F"},
      {{REF, 0, 0}, "XXXX", 'H', "E"},         {{REF, 0, 0}, "C172", 'M', "B"},
      {{REF, 0, 0}, "XXXX", 'L', "A"},         {{REF, 0, 0}, "XXXX", '?', "-"},
      {{8, 0, 0, 1}, "B738", 'M', "/M"},       {{8, 0, 0}, "B738", '?', "W"},
      {{25, 0, 0}, "A388", 'J', "A"},          {{26, 0, 0}, "A388", 'J', "W"},
      {{REG, 0, 0}, "B738", 'M', "SEABC"},
  };
  for (const Case& c : cases) {
    Plan("ABC123").aircraftType = c.type;
    Plan("ABC123").wtc = c.wtc;
    EXPECT_EQ(Shown("ABC123", c.item), c.text) << "code " << c.item[0] << " type " << c.type;
  }
  // A wingspan of 80 m or more has no letter; only the hovered label says so.
  Plan("ABC123").aircraftType = "B744";
  EXPECT_EQ(Shown("ABC123", {REF, 0, 0}), "-");
  Screen().LabelFields[LabelFieldsIndex(REF)][1] = true;
  EXPECT_EQ(Field("ABC123", {REF, 0, 0}), "");
  // An unknown type with category ? falls back to Aircraft_DefaultWTC, here J, which gives F.
  gSettings.Aircraft_DefaultWTC = 'J';
  Plan("ABC123").aircraftType = "XXXX";
  Plan("ABC123").wtc = '?';
  EXPECT_EQ(Field("ABC123", {REF, 0, 0}), "F");
}

TEST_F(LabelFieldsTest, RegistrationsFromTheRemarks) {
  AddTraffic("ABC123");
  struct Case {
    const char* remarks;
    const char* reg;
  };
  // The text after REG/ gives SE-ABC → SEABC, N-12-3 → N12-3 (only one hyphen dropped) and "
  // /D-EABC/X" → DEABC; an empty or long entry gives nothing.
  const Case cases[] = {
      {"PBN/B1 REG/SE-ABC", "SEABC"}, {"REG/", ""},           {"REG/ /D-EABC/X", "DEABC"},
      {"REG/G-ABCDEFGH", ""},         {"REG/N-12-3", "N12-3"}, {"RMK/NONE", ""},
  };
  // The flag for column 1 is set so that unhovered Field calls show the registration.
  Screen().LabelFields[LabelFieldsIndex(REG)][1] = true;
  for (const Case& c : cases) {
    Plan("ABC123").remarks = c.remarks;
    EXPECT_EQ(Field("ABC123", {REG, 0, 0}), c.reg) << c.remarks;
  }
}

TEST_F(LabelFieldsTest, ScratchPadCommunicationAndSectorFields) {
  AddTraffic("ABC123");
  // Two markers ending in underscores come before the text; RMK drops them and keeps " CHECK" with
  // its leading blank.
  Plan("ABC123").SetScratchPad("MISAP_EST_ CHECK");
  EXPECT_EQ(Shown("ABC123", {RMK, 0, 0}), " CHECK");

  EXPECT_EQ(Shown("ABC123", {COMM, 0, 0}), "");
  // A set communication type shows with option 1 as /t in warning colour; an assigned type r then
  // shows, checked here without option 1.
  Plan("ABC123").communicationType = 'T';
  const FieldResult text = Result("ABC123", {COMM, 0, 0, 1});
  EXPECT_EQ(text.Text, "/t");
  EXPECT_EQ(text.Class, TextClass::WarningColour);
  Plan("ABC123").assignedCommunicationType = 'r';
  EXPECT_EQ(Result("ABC123", {COMM, 0, 0}).Text, "r");

  hostsim::FlightPlanRecord& plan = Plan("ABC123");
  plan.trackingCallsign = "EHAM_TWR";
  plan.trackingId = "T";
  plan.handoffTargetId = "B";
  struct Case {
    int state, option;
    bool hovered;
    const char* text;
    bool blinks;
  };
  // A transfer from this controller shows > and the target's id, and a transfer to it shows the
  // tracking id and >; here only options 20 and 30 make them blink. An assumed flight shows the
  // tracking id with option 2 or when hovered.
  const Case cases[] = {
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED, 20, false, ">B", true},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED, 10, false, ">B", false},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED, 30, false, "T>", true},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED, 1, false, "", false},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED, 1, true, "T", false},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED, 2, false, "T", false},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_NON_CONCERNED, 2, false, "", false},
  };
  Screen().LabelFields[LabelFieldsIndex(SI)][1] = true;
  for (const Case& c : cases) {
    plan.state = c.state;
    // Each case is checked in both blink phases: BlinkHidden is true only for a blinking case in
    // the true phase.
    for (const bool phase : {false, true}) {
      gShared.BlinkPhase = phase;
      const FieldResult si = Result("ABC123", {SI, 0, 0, c.option}, {.hovered = c.hovered});
      EXPECT_EQ(si.Text, c.text) << c.state << " option " << c.option;
      EXPECT_EQ(si.BlinkHidden, c.blinks && phase) << c.state << " option " << c.option;
    }
  }
  plan.trackingCallsign.clear();
  EXPECT_EQ(Result("ABC123", {SI, 0, 0}).Text, "");
}

TEST_F(LabelFieldsTest, GroundStateNearTheEndsOfTheRoute) {
  AddTraffic("ABC123");
  hostsim::FlightPlanRecord& plan = Plan("ABC123");
  plan.groundState = "TAXI";
  // The first route point 3 NM north of the aircraft, the last far away.
  plan.points = {{"EHAM", hostsim::MakePosition(52.35, 4.75)}, {"LFPG", hostsim::MakePosition(49.0, 2.5)}};
  // The PUSH entry in GroundStateMap overrides the plan's TAXI while the first point is near: it
  // shows as Push, or as PUSH with option 1.
  gStands.GroundStateMap["ABC123"] = "PUSH";
  EXPECT_EQ(Shown("ABC123", {STS, 0, 0}), "Push");
  EXPECT_EQ(Shown("ABC123", {STS, 0, 0, 1}), "PUSH");
  // At 0.10° north, about 6 NM, the first point is too far away: the plan's state returns and the
  // map entry is erased.
  plan.points[0].position = hostsim::MakePosition(52.40, 4.75);
  EXPECT_EQ(Shown("ABC123", {STS, 0, 0}), "Taxi");
  EXPECT_FALSE(gStands.GroundStateMap.contains("ABC123"));
}

TEST_F(LabelFieldsTest, StandOfTheDestination) {
  AddTraffic("ABC123");
  Plan("ABC123").destination = "EHAM";
  // The third value is the changed flag: a changed assignment has class NewStand and an unchanged
  // one Default, and an assignment at an airport other than the destination shows nothing.
  gStands.StandAssignments["ABC123"] = {"EHAM", "D4", true};
  const FieldResult fresh = Result("ABC123", {STAND, 0, 0});
  EXPECT_EQ(fresh.Text, "D4");
  EXPECT_EQ(fresh.Class, TextClass::NewStand);
  gStands.StandAssignments["ABC123"].changed = false;
  EXPECT_EQ(Result("ABC123", {STAND, 0, 0}).Class, TextClass::Default);
  gStands.StandAssignments["ABC123"].airport = "EHRD";
  EXPECT_EQ(Result("ABC123", {STAND, 0, 0}).Text, "");
}

TEST_F(LabelFieldsTest, TheFirstAlertOfTheChain) {
  AddTraffic("ABC123");
  // Several alerts hold at once; the field shows the first in the chain, and each removal exposes
  // the next: runway incursion, then emergency, then high speed.
  gShared.AlertMap_RIM["ABC123"] = "ABC123";
  gStands.EmergencySquawks["ABC123"] = {"ABC123", "7700"};
  gShared.AlertMap_High_Speed_Info["ABC123"] = "ABC123";
  FieldResult alert = Result("ABC123", {ALRT, 0, 0});
  EXPECT_EQ(alert.Text, "RWY INCURSION");
  EXPECT_EQ(alert.Class, TextClass::WarningText);
  EXPECT_EQ(alert.Fill, FillClass::Warning);
  gShared.AlertMap_RIM.clear();
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}).Text, "EMERG");
  gStands.EmergencySquawks.clear();
  alert = Result("ABC123", {ALRT, 0, 0});
  EXPECT_EQ(alert.Text, "HIGH SPEED");
  EXPECT_EQ(alert.Class, TextClass::CautionText);
  EXPECT_EQ(alert.Fill, FillClass::Caution);
  // Stationary in the runway protection area comes before the information alerts.
  gShared.AlertMap_Stationary_RPA["ABC123"] = "ABC123";
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}).Text, "STATIONARY RPA");

  // An empty text of the first alert that holds leaves the field empty.
  gShared.AlertMap_RMCA["ABC123"] = "ABC123";
  gSettings.CurrentViewSettings.AlertTexts[AlertLabelText(0)].clear();
  alert = Result("ABC123", {ALRT, 0, 0}, {.hovered = true});
  EXPECT_EQ(alert.Text, "");
  EXPECT_EQ(alert.Fill, FillClass::None);
}

TEST_F(LabelFieldsTest, ArrivalsAssignedStandHeldByAnother) {
  AddTraffic("ABC123");
  Stand d4;
  d4.icao = "EHAM";
  d4.name = "D4";
  d4.geometry = {hostsim::MakePosition(52.30, 4.75)};
  d4.radius = 0.02;
  d4.occupied = true;
  // Only the first stand of the assigned airport and name counts: others
  // parked by another aircraft around it change nothing.
  Stand other = d4;
  other.parkedCallsign = "XYZ987";
  // Decoys parked by XYZ987 go into the store ahead of the real stand: the same name at EHRD, and
  // D40 at EHAM.
  for (const auto& [icao, name] : {std::pair{"EHRD", "D4"}, {"EHAM", "D40"}}) {
    other.icao = icao;
    other.name = name;
    gStands.Store.stands.push_back(other);
  }
  // d4 lands at index 2, which the later lines change; the parked EHAM D4 pushed next comes after
  // it.
  gStands.Store.stands.push_back(d4);
  other.icao = "EHAM";
  other.name = "D4";
  gStands.Store.stands.push_back(other);
  gStands.StandAssignments["ABC123"] = {"EHAM", "D4", false};
  const Options arrival{.category = TrafficCategory::Arrival};
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}, arrival).Text, "") << "the arrival stands on its own stand";
  // Moved 0.01° north, off its stand, the arrival finds D4 occupied and gets the STAND alert; a
  // departure, or System_OSM at 0, gets none.
  Report("ABC123").position = hostsim::MakePosition(52.31, 4.75);
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}, arrival).Text, "STAND");
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}, {.category = TrafficCategory::Departure}).Text, "");
  Screen().System_OSM = 0;
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}, arrival).Text, "");
  Screen().System_OSM = 1;
  // The alert follows index 2 alone: neither occupied nor parked clears it, while a parked
  // callsign alone brings it back.
  gStands.Store.stands[2].occupied = false;
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}, arrival).Text, "");
  gStands.Store.stands[2].parkedCallsign = "XYZ987";
  EXPECT_EQ(Result("ABC123", {ALRT, 0, 0}, arrival).Text, "STAND");
}

// One drawing pass shares what it looks up between its labels: each of many
// arrivals still finds its own assignment, and the stand alert follows the
// stands held when the pass began.
TEST_F(LabelFieldsTest, OnePassFindsEveryArrivalsStand) {
  // Twelve EHAM stands, E0 to E11, lie 0.01° apart; every third one (E0, E3, E6, E9) is parked.
  for (int i = 0; i < 12; ++i) {
    Stand& stand = gStands.Store.stands.emplace_back();
    stand.icao = "EHAM";
    stand.name = "E" + std::to_string(i);
    stand.geometry = {hostsim::MakePosition(52.30 + i * 0.01, 4.75)};
    stand.radius = 0.02;
    stand.parkedCallsign = i % 3 == 0 ? "PARKED" : "";
  }
  std::vector<std::string> callsigns;
  for (int i = 0; i < 60; ++i) {
    callsigns.push_back("ARR" + std::to_string(i));
    AddTraffic(callsigns.back());
    Plan(callsigns.back()).destination = "EHAM";
    // Every fifth arrival (i % 5 == 4) has no assignment; the rest get E(i % 12), marked changed
    // when i is even.
    if (i % 5 != 4) gStands.StandAssignments[callsigns.back()] = {"EHAM", "E" + std::to_string(i % 12), i % 2 == 0};
  }
  LabelPassMemo memo;
  for (int i = 0; i < 60; ++i) {
    LabelItemContext c = Context(callsigns[i], {.category = TrafficCategory::Arrival});
    c.SharePassMemo(memo);
    const bool assigned = i % 5 != 4;
    const FieldResult stand = EvaluateLabelField(c, {STAND, 0, 0});
    EXPECT_EQ(stand.Text, assigned ? "E" + std::to_string(i % 12) : "") << callsigns[i];
    if (assigned) {
      EXPECT_EQ(stand.Class, i % 2 == 0 ? TextClass::NewStand : TextClass::Default) << callsigns[i];
    }
    // Worked cases: ARR3 holds E3, which is parked, so it shows STAND; ARR4 has no assignment, so
    // nothing; ARR13 holds E1, which is free, so nothing.
    EXPECT_EQ(EvaluateLabelField(c, {ALRT, 0, 0}).Text, assigned && i % 12 % 3 == 0 ? "STAND" : "") << callsigns[i];
  }
  // Nothing held: no arrival has the alert.
  for (Stand& stand : gStands.Store.stands) stand.parkedCallsign.clear();
  // A fresh memo is taken after the parked callsigns are cleared, because a memo keeps the stands
  // held when its pass began.
  LabelPassMemo next;
  LabelItemContext c = Context("ARR0", {.category = TrafficCategory::Arrival});
  c.SharePassMemo(next);
  EXPECT_EQ(EvaluateLabelField(c, {ALRT, 0, 0}).Text, "");
  EXPECT_EQ(EvaluateLabelField(c, {STAND, 0, 0}).Text, "E0");
}

TEST_F(LabelFieldsTest, ManualAlertsOfTheScratchPad) {
  AddTraffic("ABC123");
  // The EST_ and WX_ markers give the combined text EST WEATHER as a caution.
  Plan("ABC123").SetScratchPad("EST_ WX_");
  const FieldResult malrt = Result("ABC123", {MALRT, 0, 0});
  EXPECT_EQ(malrt.Text, "EST WEATHER");
  EXPECT_EQ(malrt.Class, TextClass::CautionText);
  EXPECT_EQ(malrt.Fill, FillClass::Caution);
  // Unhovered and with the MALRT flag off, A_FLAG stands in with A; hovered, it is empty.
  EXPECT_EQ(Result("ABC123", {A_FLAG, 0, 0}).Text, "A");
  EXPECT_EQ(Result("ABC123", {A_FLAG, 0, 0}, {.hovered = true}).Text, "");
  // Option 1 needs the kind's flag, which also makes A_FLAG give way.
  EXPECT_EQ(Result("ABC123", {MALRT, 0, 0, 1}).Text, "");
  EXPECT_EQ(Result("ABC123", {MALRT, 0, 0, 1}, {.hovered = true}).Text, "EST WEATHER");
  Screen().LabelFields[LabelFieldsIndex(MALRT)][1] = true;
  EXPECT_EQ(Result("ABC123", {MALRT, 0, 0, 1}).Text, "EST WEATHER");
  EXPECT_EQ(Result("ABC123", {A_FLAG, 0, 0}).Text, "");
  // A marker whose display text is empty counts for nothing.
  gSettings.System_Alert_InbdEst.clear();
  gSettings.System_Alert_Weather.clear();
  Screen().LabelFields[LabelFieldsIndex(MALRT)][1] = false;
  EXPECT_EQ(Result("ABC123", {MALRT, 0, 0}).Text, "");
  EXPECT_EQ(Result("ABC123", {A_FLAG, 0, 0}).Text, "");
}

}  // namespace
}  // namespace label_test

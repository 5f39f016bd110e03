/*
 * Tests how traffic is drawn on ground and tower displays, using the TrafficTest fixture. Each
 * test opens a display, adds targets and flight plans at pixel offsets from the centre, and sets
 * flags on the screen or the shared globals. It then draws and inspects two things: the recorded
 * drawing operations, and the screen objects registered under each object type number and id. The
 * tests cover symbols, labels and their colours, the release of drawing objects, the choice of
 * tower symbol, history and prediction, source filters, altitude limits, label filters, emphasis
 * order and the switch between ground and tower style.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "traffic_test_support.h"

namespace display_test {
namespace {

using platform::DrawOp;
using platform::DrawRecord;

// True only if some Line record has exactly these endpoints in this order; a line drawn the other
// way round does not match.
bool LineFromTo(const std::vector<DrawRecord>& records, POINT from, POINT to) {
  return std::any_of(records.begin(), records.end(), [&](const DrawRecord& r) {
    return r.op == DrawOp::Line && r.points[0].x == from.x && r.points[0].y == from.y && r.points[1].x == to.x &&
           r.points[1].y == to.y;
  });
}

// Targets are placed in pixels from the centre at 640,400, so KLM1 at 0,-100 lands at 640,300 and
// BAW2 at 100,0 lands at 740,400.
TEST_F(TrafficTest, GroundDisplayDrawsSymbolsLabelsAndObjects) {
  OpenDisplay();
  AddTarget("SEL1", 50, 50);
  Plan("SEL1").origin = "EGLL";
  AddTarget("KLM1", 0, -100).heading = 90;
  Plan("KLM1").destination = "EHAM";
  gStands.StandAssignments["KLM1"] = {"EHAM", "D4", false};
  Screen().Track_Heading_Line = true;
  AddTarget("BAW2", 100, 0);
  Plan("BAW2").origin = "EHAM";
  AddTarget("N123", -100, 0, false);
  AddTarget("EMR7", 0, 100).squawk = "7700";
  gStands.EmergencySquawks["EMR7"] = {"EMR7", "7700"};
  // Hovering SEL1 emphasises it, which is why it is drawn last, takes the selection colour and
  // gets the filled box.
  gInteraction.HoveredCallsign = "SEL1";
  Screen().GroundLabel_UseSelColor = true;
  Screen().GroundLabel_Transparency_Bg = 100;

  const std::vector<DrawRecord>& records = Draw();
  CAXscreen& d = Screen();

  // Symbols: the built-in square of each, objects in drawing order, the
  // aircraft under the pointer last.
  const auto symbols = Objects(1002);
  std::vector<std::string> ids;
  for (const auto& o : symbols) ids.emplace_back(o.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"KLM1", "BAW2", "N123", "EMR7", "SEL1"}));
  // The symbol object reaches 5 pixels each way from 640,300, while BAW2's drawn square spans only
  // 736 to 744.
  EXPECT_EQ(symbols[0].area.left, 635);
  EXPECT_EQ(symbols[0].area.top, 295);
  EXPECT_EQ(symbols[0].area.right, 645);
  EXPECT_EQ(symbols[0].area.bottom, 305);
  EXPECT_FALSE(symbols[0].moveable);
  EXPECT_EQ(symbols[0].tooltip.rfind("KLM1: ", 0), 0u);
  EXPECT_TRUE(LineFromTo(records, {736, 396}, {744, 396}));  // BAW2's square, top side
  EXPECT_TRUE(LineFromTo(records, {640, 300}, {651, 300}));  // KLM1's heading line, east

  // Label of the arrival: its callsign and stand on line 1, 15 pixels right
  // and down from the target, the leader line from the target.
  EXPECT_TRUE(LineFromTo(records, {640, 300}, {655, 315}));
  const DrawRecord* callsign = TextRecord("KLM1");
  ASSERT_NE(callsign, nullptr);
  // The text starts one pixel right of the leader's end at 655 and two pixels above it.
  EXPECT_EQ(callsign->points[0].x, 656);
  EXPECT_EQ(callsign->points[0].y, 313);
  EXPECT_EQ(callsign->textColor, d.Color_Arrival);
  EXPECT_EQ(callsign->bkMode, TRANSPARENT);
  ASSERT_NE(TextRecord("D4"), nullptr);
  // The stand follows the callsign's 32 pixels with a gap of 8.
  EXPECT_EQ(TextRecord("D4")->points[0].x, 656 + 32 + 8);
  const hostsim::ScreenObject* label = Object(1203, "KLM1");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->moveable);
  EXPECT_EQ(label->area.left, 653);
  EXPECT_EQ(label->area.right, 655 + 56 + 5);
  EXPECT_EQ(label->area.top, 313 - 14);
  EXPECT_EQ(label->area.bottom, 313 - 11 + 1 + 16);
  // Beside the whole label's object there is another object with a suffixed id.
  EXPECT_NE(Object(1203, "KLM1:6"), nullptr);

  // Colours by category, the emergency in the alert field, the emphasised
  // label in the selection colour with its placeholders and its box.
  EXPECT_EQ(TextRecord("BAW2")->textColor, d.Color_Departure);
  EXPECT_EQ(TextRecord("N123")->textColor, d.Color_Unknown);
  ASSERT_NE(TextRecord("EMERG"), nullptr);
  EXPECT_EQ(TextRecord("EMERG")->textColor, d.Color_WarningText);
  EXPECT_EQ(TextRecord("SEL1")->textColor, d.Color_Selected);
  EXPECT_NE(TextRecord("ZZZZ"), nullptr);
  EXPECT_EQ(Texts().back(), "RMK");
  const auto boxes = Drawn(DrawOp::PlusFillRectangle);
  ASSERT_EQ(boxes.size(), 1u);
  // The top byte of the box brush's foreground carries the GroundLabel_Transparency_Bg value of
  // 100.
  EXPECT_EQ(boxes[0].plusBrush.foreground >> 24, 100u);
  EXPECT_EQ(Labels(1203).back().id, "SEL1");
}

// Checks that OnRefresh leaves no drawing object alive and hands back the context with the
// caller's own pen, brush and font selected.
TEST_F(TrafficTest, DrawingObjectsAreReleased) {
  OpenDisplay();
  AddTarget("KLM1", 0, -100);
  AddTarget("N123", -100, 0, false);
  gInteraction.HoveredCallsign = "KLM1";
  // The transparencies, the hover and the heading lines are set so that the boxes and lines that
  // create drawing objects are all drawn.
  Screen().GroundLabel_Transparency_Bg = Screen().GroundLabel_Transparency_Bd = 200;
  Screen().Track_Heading_Line = true;
  // Snapshot taken before the context and the test's own objects exist, so the final comparison
  // also covers their deletion.
  const platform::LiveObjectCounts before = platform::LiveObjects();
  const HDC dc = platform::CreateSurfaceDC(1280, 800, platform::Backend::Recording);
  // The context's own objects are selected again after every phase.
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HFONT font = CreateFontA(-7, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  // Phases 0 to 3 are each drawn once. Reselecting before every phase means a phase that leaves
  // its own object selected shows up as a mismatched return from SelectObject.
  for (int phase = 0; phase <= 3; ++phase) {
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    SelectObject(dc, font);
    Screen().OnRefresh(dc, phase);
    EXPECT_EQ(SelectObject(dc, pen), pen) << phase;
    EXPECT_EQ(SelectObject(dc, brush), brush) << phase;
    EXPECT_EQ(SelectObject(dc, font), font) << phase;
  }
  DeleteDC(dc);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(pen), static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(font)}) {
    DeleteObject(object);
  }
  EXPECT_EQ(platform::LiveObjects(), before);
}

// Checks which tower symbol list each target uses, by radar flags, plan and SPI, and which object
// type it registers.
TEST_F(TrafficTest, TowerSymbolsByRadarFlagsAndPlan) {
  OpenDisplay("TowerMode");
  // Each symbol list sets one pixel, at its own distance right of the target.
  for (std::size_t k = 0; k < SymbolKindCount; ++k) {
    // List k draws its pixel k+1 pixels right of the target, so the drawn kind is recovered as x
    // minus CentreX minus 1.
    gStands.TargetSymbols.lists[k] = {{3, static_cast<std::int32_t>(k + 1), 0}};
  }
  struct Case {
    const char* callsign;
    int flags;
    bool plan;
    bool spi;
    int kind;    // the SymbolKind drawn, -1 none
    int object;  // 1001, 1002 or 0
  };
  const Case cases[] = {
      {"P1", 1, true, false, static_cast<int>(SymbolKind::TWR_PRIMARY), 1002},
      {"P2", 1, false, true, static_cast<int>(SymbolKind::TWR_PRIMARY), 1001},
      {"C2", 2, true, false, static_cast<int>(SymbolKind::TWR_SSR), 1002},
      {"C6", 6, true, true, static_cast<int>(SymbolKind::TWR_SSR_SPI), 1002},
      {"C3", 3, true, false, static_cast<int>(SymbolKind::TWR_PSR_SSR), 1002},
      {"C5", 5, true, true, static_cast<int>(SymbolKind::TWR_PSR_SSR_SPI), 1002},
      {"C7", 7, true, false, static_cast<int>(SymbolKind::TWR_ADSB), 1002},
      {"U4", 4, false, false, static_cast<int>(SymbolKind::TWR_UNCORR), 1001},
      {"U7", 7, false, true, static_cast<int>(SymbolKind::TWR_UNCORR_SPI), 1001},
      {"Z0", 0, true, false, -1, 1002},
      {"Z1", 0, false, false, -1, 0},
  };
  // The eleven targets go in 50-pixel steps from -250 to +250 below the centre, and the check loop
  // repeats the same steps to find each row.
  int dy = -300;
  for (const Case& c : cases) {
    hostsim::RadarReport& r = AddTarget(c.callsign, 0, dy += 50, c.plan);
    r.radarFlags = c.flags;
    r.ident = c.spi;
  }
  Sim().Step();
  Draw();
  dy = -300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.callsign);
    dy += 50;
    std::vector<int> kinds;
    for (const auto& r : Drawn(DrawOp::Pixel)) {
      if (r.points[0].y == CentreY + dy) kinds.push_back(r.points[0].x - CentreX - 1);
    }
    EXPECT_EQ(kinds, c.kind < 0 ? std::vector<int>{} : std::vector<int>{c.kind});
    const auto unassociated = Objects(1001);
    // Unassociated objects are not found by callsign but by the top of their area, 5 pixels above
    // the target's row.
    const bool has1001 = std::any_of(unassociated.begin(), unassociated.end(),
                                     [&](const auto& o) { return o.area.top == CentreY + dy - 5; });
    const bool has1002 = Object(1002, c.callsign) != nullptr;
    EXPECT_EQ(has1001, c.object == 1001);
    EXPECT_EQ(has1002, c.object == 1002);
  }
  // Flags 0: no label; a primary-only target has no tower label either.
  EXPECT_EQ(Object(1102, "Z0"), nullptr);
  EXPECT_EQ(Object(1102, "P1"), nullptr);
  EXPECT_NE(Object(1102, "C2"), nullptr);
  EXPECT_NE(Object(1101, "U4"), nullptr);
}

// Checks the tower symbol's built-in shapes, its history crosses and its prediction dashes.
TEST_F(TrafficTest, TowerBuiltInShapesHistoryAndPrediction) {
  OpenDisplay("TowerMode");
  Screen().Track_PredictionLine_TWR = 2;
  Sim().AddFlightPlan("C3");
  hostsim::RadarTargetRecord& target = Sim().AddRadarTarget("C3");
  // Eastbound at 60 knots: a nautical mile (200 pixels) a minute.
  for (int t = -3; t <= 0; ++t) {
    // Integer division truncates toward zero, so the reports fall at x offsets -10, -6, -3 and 0.
    const EuroScopePlugIn::CPosition p = Pixel(t * 200 / 60, 0);
    hostsim::RadarReport& r = Sim().AddReport(target, Sim().now() + t, p.m_Latitude, p.m_Longitude);
    r.groundSpeed = 60;
    // The report at t -2 has no radar flags, so of the three earlier positions only -10 and -3 get
    // crosses.
    r.radarFlags = t == -2 ? 0 : 3;
  }
  Sim().Step();
  // Set after Step, before the draw, so the prediction uses the reported 60 knots.
  gShared.System_UseReportedGS = true;
  const auto& records = Draw();
  // The circle of radius 3 and the diamond of radius 5, in the wide pen.
  const auto arcs = Drawn(DrawOp::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].radiusX, 3);
  EXPECT_TRUE(LineFromTo(records, {635, 400}, {640, 405}));
  EXPECT_TRUE(LineFromTo(records, {640, 395}, {634, 399}));
  // Crosses at the earlier positions with flags 1 or more: two of three.
  int crosses = 0;
  // A cross is counted as a line on row 400 that spans 3 pixels.
  for (const auto& r : Drawn(DrawOp::Line)) crosses += r.points[0].y == 400 && r.points[1].x - r.points[0].x == 3;
  EXPECT_EQ(crosses, 2);
  // Dashes ending at each whole minute ahead, nine tenths of a minute long.
  const auto near = [&](POINT from, POINT to) {
    return std::any_of(records.begin(), records.end(), [&](const DrawRecord& r) {
      return r.op == DrawOp::Line && std::abs(r.points[0].x - from.x) <= 1 && std::abs(r.points[0].y - from.y) <= 1 &&
             std::abs(r.points[1].x - to.x) <= 1 && std::abs(r.points[1].y - to.y) <= 1;
    });
  };
  // With Track_PredictionLine_TWR at 2 there are two dashes. Each is 180 pixels, nine tenths of
  // 200, ending at 840 and at 1040. One pixel of slack absorbs rounding.
  EXPECT_TRUE(near({840, 400}, {660, 400}));
  EXPECT_TRUE(near({1040, 400}, {860, 400}));
}

// With Equip_ProMode on, the Airport_SMR_Track, Airport_ModeA and Airport_ModeS views choose which
// sources are drawn. The targets carry radar flags 1, 3 and 7.
TEST_F(TrafficTest, GroundSourcesInProMode) {
  OpenDisplay();
  gShared.Equip_ProMode = true;
  AddTarget("PSR1", 0, -100).radarFlags = 1;
  AddTarget("SSR3", 0, 0).radarFlags = 3;
  AddTarget("MDS7", 0, 100).radarFlags = 7;
  struct Case {
    int smr, modeA, modeS;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {0, 0, 0, {}},
      {2, 0, 0, {"PSR1", "SSR3", "MDS7"}},
      {1, 0, 0, {"PSR1", "SSR3", "MDS7"}},
      {0, 1, 0, {"SSR3", "MDS7"}},
      {0, 0, 1, {"MDS7"}},
  };
  for (const Case& c : cases) {
    Screen().View.Airport_SMR_Track = c.smr;
    Screen().View.Airport_ModeA = c.modeA;
    Screen().View.Airport_ModeS = c.modeS;
    Draw();
    std::vector<std::string> drawn;
    for (const auto& o : Objects(1002)) drawn.emplace_back(o.id);
    // Unassociated objects are mapped back to the test's names by id, and both lists are sorted,
    // so drawing order does not matter.
    for (const auto& o : Objects(1001)) drawn.push_back(o.id == "1" ? "PSR1" : o.id == "2" ? "SSR3" : "MDS7");
    std::sort(drawn.begin(), drawn.end());
    std::vector<std::string> expected = c.drawn;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected) << c.smr << c.modeA << c.modeS;
  }
  // A primary-only target gets the primary symbol: the built-in circle.
  Screen().View.Airport_SMR_Track = 2;
  Screen().View.Airport_ModeA = 1;
  Screen().View.Airport_ModeS = 0;
  Draw();
  EXPECT_EQ(Drawn(DrawOp::Arc).size(), 1u);
  // Row 300 is PSR1's; it alone is drawn as a circle.
  EXPECT_EQ(Drawn(DrawOp::Arc)[0].centreY, 300);
}

// The ceiling is Airport_Elevation plus System_GroundMode_AltFilter_AAL, so 100 + 1000 = 1100.
TEST_F(TrafficTest, GroundAltitudeCeilingAndHistoryDots) {
  OpenDisplay();
  Screen().View.Airport_Elevation = 100;
  Screen().System_GroundMode_AltFilter_AAL = 1000;
  Screen().Track_HistoryDots_GND = 3;
  hostsim::RadarTargetRecord& target = Sim().AddRadarTarget("LOW1");
  // The reports fall at x 610, 620, 630 and 640. 610 is above the ceiling, 620 is at it and gets
  // no dot, 630 is below and is the only dot.
  const int altitudes[] = {1101, 1100, 500, 1100};  // oldest first; the last is current
  for (int i = 0; i < 4; ++i) {
    const EuroScopePlugIn::CPosition p = Pixel(-30 + 10 * i, 0);
    Sim().AddReport(target, Sim().now() + i - 3, p.m_Latitude, p.m_Longitude).pressureAltitude = altitudes[i];
  }
  // HIGH at 1101 is one foot above the ceiling and is not drawn at all.
  AddTarget("HIGH", 0, 100).pressureAltitude = 1101;
  Sim().Step();
  Draw();
  // The target at exactly the ceiling is drawn; the dot at it is not.
  EXPECT_NE(Object(1002, "LOW1"), nullptr);
  EXPECT_EQ(Object(1002, "HIGH"), nullptr);
  std::vector<int> dots;
  for (const auto& r : Drawn(DrawOp::Pixel)) dots.push_back(r.points[0].x);
  EXPECT_EQ(dots, std::vector<int>{630});
  EXPECT_EQ(Drawn(DrawOp::Pixel)[0].colour, Screen().Color_Unknown);

  // At scale 2 the history dot becomes a filled square 2 pixels wide, from 630 to 632.
  gSettings.System_GUI_Scale_Tracks = 2.0;
  Draw();
  const auto squares = Drawn(DrawOp::FillRect);
  ASSERT_EQ(squares.size(), 1u);
  EXPECT_EQ(squares[0].rect.left, 630);
  EXPECT_EQ(squares[0].rect.right, 632);
}

// Each filter is switched on alone and checked twice. With TopBarHoverCleared set, every label
// shows whichever filter is on.
TEST_F(TrafficTest, GroundLabelFiltersOfStationaryTraffic) {
  OpenDisplay();
  AddTarget("STBY", 0, -150).radarFlags = 1;
  AddTarget("SQWK", 0, -100).squawk = "1234";
  Plan("SQWK").squawk = "4321";
  AddTarget("NOST", 0, -50);
  AddTarget("FREQ", 0, 0);
  Plan("FREQ").groundState = "ONFREQ";
  AddTarget("PARK", 0, 50);
  Plan("PARK").groundState = "PARK";
  // PARK is an arrival but still hidden by the parked filter; the arrival exemption is checked
  // under the no-state filter.
  Plan("PARK").destination = "EHAM";  // an arrival
  // MOVE shares FREQ's ONFREQ state but is moving at 5 knots, and the on-frequency filter leaves
  // it.
  AddTarget("MOVE", 0, 100).groundSpeed = 5;
  Plan("MOVE").groundState = "ONFREQ";
  gStands.GroundStateMap["NOST"] = "PUSH";
  struct Case {
    bool CAXscreen::*filter;
    std::vector<std::string> hidden;
  };
  const Case cases[] = {
      {&CAXscreen::GroundLabel_Filter_Stby, {"STBY"}},
      {&CAXscreen::GroundLabel_Filter_Squawk_Error, {"SQWK"}},
      // The plug-in's state of NOST counts; an arrival is never hidden by it.
      {&CAXscreen::GroundLabel_Filter_NoState, {"STBY", "SQWK"}},
      {&CAXscreen::GroundLabel_Filter_OnFreq, {"FREQ"}},
      {&CAXscreen::GroundLabel_Filter_Parked, {"PARK"}},
  };
  const std::vector<std::string> all{"FREQ", "MOVE", "NOST", "PARK", "SQWK", "STBY"};
  for (const Case& c : cases) {
    // Written through a member pointer, and reset after the case so that only one filter is on at
    // a time.
    Screen().*c.filter = true;
    for (const bool overTopBar : {false, true}) {
      gInteraction.TopBarHoverCleared = overTopBar;
      Draw();
      std::vector<std::string> shown;
      for (const auto& o : Labels(1203)) shown.emplace_back(o.id);
      std::sort(shown.begin(), shown.end());
      std::vector<std::string> expected;
      for (const std::string& cs : all) {
        if (overTopBar || std::find(c.hidden.begin(), c.hidden.end(), cs) == c.hidden.end()) expected.push_back(cs);
      }
      EXPECT_EQ(shown, expected);
    }
    Screen().*c.filter = false;
  }
}

// The altitude is compared below Airport_TransAlt and the flight level at or above it. Both ends
// of the 1000 to 3000 window are inclusive.
TEST_F(TrafficTest, TowerLabelsWithinTheAltitudeWindow) {
  OpenDisplay("TowerMode");
  Screen().System_TowerMode_AltFilter_Low = 1000;
  Screen().System_TowerMode_AltFilter_High = 3000;
  Screen().View.Airport_TransAlt = 2000;
  struct Case {
    const char* callsign;
    int altitude, flightLevel;
    bool labelled;
  };
  const Case cases[] = {
      {"LOW", 999, 5000, false},    {"ATLOW", 1000, 0, true}, {"ATHIGH", 5000, 3000, true},
      {"HIGH", 2000, 3001, false},
  };
  int dy = -200;
  for (const Case& c : cases) {
    // Rows fall at -120, -40, 40 and 120 from the centre.
    hostsim::RadarReport& r = AddTarget(c.callsign, 0, dy += 80);
    r.pressureAltitude = c.altitude;
    r.flightLevel = c.flightLevel;
  }
  Draw();
  for (const Case& c : cases) EXPECT_EQ(Object(1102, c.callsign) != nullptr, c.labelled) << c.callsign;
}

TEST_F(TrafficTest, LabelPlacementOffsetsAndEmptyLabels) {
  OpenDisplay();
  AddTarget("LEFT", 0, 0);
  // A stored placement fixes the leader's end at -20,-30, unscaled despite the track scale of 2.
  Screen().LabelPlacements["LEFT"] = {POINT{-20, -30}, POINT{0, 0}};
  // Nothing to show: the unassociated label of a target without callsign text.
  AddTarget("", 0, 100, false);
  gSettings.System_GUI_Scale_Tracks = 2.0;
  const auto& records = Draw();
  // A negative dx puts the label left of the leader's end: its text ends one
  // pixel left of it and the box reaches three pixels beyond.
  EXPECT_TRUE(LineFromTo(records, {640, 400}, {620, 370}));
  const hostsim::ScreenObject* label = Object(1203, "LEFT");
  ASSERT_NE(label, nullptr);
  const DrawRecord* text = TextRecord("LEFT");
  ASSERT_NE(text, nullptr);
  // The text record's rect width is used as the span from the text's start to its end.
  const int charWidth = text->rect.right - text->rect.left;
  EXPECT_EQ(text->points[0].x + charWidth, 620 - 1);
  EXPECT_EQ(label->area.right, 620 + 3);
  // The empty label: no leader and no object; the default offset is scaled.
  EXPECT_FALSE(LineFromTo(records, {640, 500}, {670, 530}));
  EXPECT_EQ(Labels(1203).size(), 1u);
}

// The hovered aircraft is drawn after the others and not twice, even when its label is filtered
// away.
TEST_F(TrafficTest, EmphasisedAircraftComesLastAndOnce) {
  OpenDisplay();
  AddTarget("FIRST", 0, 0);
  AddTarget("OTHER", 0, 100);
  gInteraction.HoveredCallsign = "FIRST";
  // Neither target has a ground state, so GroundLabel_Filter_NoState hides both labels, including
  // the hovered one.
  Screen().GroundLabel_Filter_NoState = true;  // hides both labels
  Draw();
  std::vector<std::string> ids;
  for (const auto& o : Objects(1002)) ids.emplace_back(o.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"OTHER", "FIRST"}));
  EXPECT_TRUE(Labels(1203).empty());

  // A hovered callsign with no target changes nothing: both symbols are still drawn once.
  gInteraction.HoveredCallsign = "GONE";
  Draw();
  EXPECT_EQ(Objects(1002).size(), 2u);
}

// On a display with only a ground airport, GroundLabel off removes the symbols as well as the
// labels.
TEST_F(TrafficTest, GroundDisplayWithGroundLabelsOffDrawsNoAircraft) {
  OpenDisplay();
  AddTarget("KLM1", 0, 0);
  Screen().GroundLabel = false;
  Draw();
  EXPECT_TRUE(Objects(1002).empty());
  EXPECT_TRUE(Objects(1203).empty());
}

// A display naming both a ground and a tower airport draws in ground style
// while its ground labels are on and in tower style while they are off.
TEST_F(TrafficTest, DisplayWithBothAirportsSwitchesStyleWithGroundLabels) {
  AddAirport();
  hostsim::DisplayRecord& display =
      Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}, {"TowerMode", "EHAM"}});
  display.centre = At(CentreLat, CentreLon);
  Sim().Start();
  // Radar flags 2 give a correlated target, so its tower label can show once the style switches.
  AddTarget("KLM1", 0, 0).radarFlags = 2;
  Sim().Step();

  Draw();
  EXPECT_NE(Object(1002, "KLM1"), nullptr);
  EXPECT_EQ(Object(1102, "KLM1"), nullptr);

  Screen().GroundLabel = false;
  Draw();
  EXPECT_NE(Object(1102, "KLM1"), nullptr);
  EXPECT_TRUE(Objects(1203).empty());
}

}  // namespace
}  // namespace display_test

// The map renderer on the main display: which maps are drawn, in which order,
// and what each command draws with the map's state.
#include "maps/map_renderer.h"

#include <gtest/gtest.h>

#include "map_render_support.h"
#include "maps/map_activation.h"
#include "maps/map_geometry_resolution.h"
#include "maps/maps_reader.h"
#include "maps_test_support.h"

namespace map_render_test {
namespace {

using platform::DrawOp;
using platform::DrawRecord;

// Pixel (220, 140) and (240, 120) on the test display.
MapCommand LineCommand(double lat1 = 0.001, double lon1 = 0.002, double lat2 = 0.003, double lon2 = 0.004) {
  // The four arguments are the latitude and longitude of the two ends, in degrees. The test
  // display puts (0, 0) at pixel (200, 150) with 10000 pixels a degree, and y grows southward. For
  // example, latitude 0.001 gives y = 150 - 10 = 140, and longitude 0.002 gives x = 200 + 20 =
  // 220.
  return {"LINE", Deg(lat1), Deg(lon1), Deg(lat2), Deg(lon2)};
}

// Returns pointers into `records`, so they stay valid only while that vector lives and is not
// resized. The records keep their drawing order.
std::vector<const DrawRecord*> OfKind(const std::vector<DrawRecord>& records, DrawOp op) {
  std::vector<const DrawRecord*> found;
  for (const DrawRecord& r : records) {
    if (r.op == op) found.push_back(&r);
  }
  return found;
}

// Fixture for the renderer tests. Every test starts with the same three named colours, so COLOR
// commands can refer to red, green and blue.
class RendererTest : public MapRenderTest {
 protected:
  void SetUp() override {
    MapRenderTest::SetUp();
    // Green is RGB(0, 128, 0), which is why the expected records show #008000 rather than #00FF00.
    gMaps.mapStore.colors = {{"red", RGB(255, 0, 0)}, {"green", RGB(0, 128, 0)}, {"blue", RGB(0, 0, 255)}};
  }
};

TEST_F(RendererTest, LinesGoThroughTheHostProjectionWithTheMapsColourAndPen) {
  // STYLE takes a style code and then a width. Code 1 with width 1 is drawn as a cosmetic pen of
  // style 1. Code 4608 with width 3 comes out as 70144, which is 4608 plus the 65536 of
  // PS_GEOMETRIC. The second line runs from (0, 0) to 0.001 degrees south, which is (200,150) to
  // (200,160).
  AddMap("Taxiways", {{"COLOR", "red"},
                      {"STYLE", "1", "1"},
                      LineCommand(),
                      {"STYLE", "4608", "3"},
                      LineCommand(0.0, 0.0, -0.001, 0.0)});
  Draw();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "Line (220,140) (240,120) pen #FF0000 w1 style1",
                         "Line (200,150) (200,160) pen #FF0000 w3 style70144",  // 4608 + geometric
                     }));
}

TEST_F(RendererTest, MapsAreDrawnLayerByLayerInFileOrder) {
  // Lists the layers in ascending order. The maps below are added in a mixed order, so only the
  // renderer's sorting can produce the expected sequence.
  gMaps.mapStore.layers = {-3, 0, 1, 5};
  AddMap("High", {{"COLOR", "red"}, LineCommand()}, 5);
  AddMap("LowA", {{"COLOR", "green"}, LineCommand()}, -3);
  AddMap("Mid", {{"COLOR", "blue"}, LineCommand()}, 1);
  // LowB ends at longitude 0.001, so its line ends at x 210 instead of 240. That is how it is told
  // apart from LowA, which has the same layer.
  AddMap("LowB", {{"COLOR", "blue"}, LineCommand(0, 0, 0, 0.001)}, -3);
  // Expected order: layer -3 (LowA, then LowB in file order), then 1, then 5. Layer 0 has no map
  // and draws nothing.
  const auto lines = OfKind(Draw(), DrawOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->pen.Colour(), RGB(0, 128, 0));
  EXPECT_EQ(lines[1]->points[1].x, 210);  // LowB, still in layer -3
  EXPECT_EQ(lines[2]->pen.Colour(), RGB(0, 0, 255));
  EXPECT_EQ(lines[3]->pen.Colour(), RGB(255, 0, 0));
}

// The drawing objects are kept from one map to the next: none of one map's
// settings may reach the next.
TEST_F(RendererTest, EachMapStartsWithTheDisplaysDrawingState) {
  // A translucent colour, so that map A's last line and map B's second line go through GDI+. Map
  // B's GDI+ pen can then show whether map A's dash style and width leaked into it.
  gMaps.mapStore.colors["glass"] = RGB(1, 2, 3);
  gMaps.mapStore.symbols["S"] = {{6, 0, 0, 2, 2}};
  AddMap("A", {{"COLOR", "red", "green"},
               {"STYLE", "2", "3"},
               {"STYLE", "4608", "2"},  // before the first GDI+ line: both apply to it
               {"FONTSIZE", "=", "20"},
               {"SYMBOL", "S", Deg(0), Deg(0)},
               {"TEXT", Deg(0), Deg(0), "A"},
               {"COLOR", "glass/100"},
               LineCommand()});
  // Map B sets no colour or font before its text and first line. They must come out black and at
  // the display's -11 font, not in map A's red at -20.
  AddMap("B", {{"TEXT", Deg(0), Deg(0), "B"}, LineCommand(), {"COLOR", "glass/100"}, LineCommand()});
  const std::vector<DrawRecord>& records = Draw();
  // The ellipse comes from symbol S at (0, 0) in map A's red pen and green brush. Both texts sit
  // at y 143, which is 150 minus the half cell height of 7.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "Ellipse [198,148,203,153] pen #FF0000 w1 style0 brush #008000",
                         "Text (200,143) \"A\" colour #FF0000 font \"EuroScope\" -20 align 6",
                         "PlusDrawLines (220,140) (240,120) #64010203",
                         "Text (200,143) \"B\" colour #000000 font \"EuroScope\" -11 align 6",
                         "Line (220,140) (240,120) pen #000000 w1 style0",
                         "PlusDrawLines (220,140) (240,120) #64010203",
                     }));
  const auto lines = OfKind(records, DrawOp::PlusDrawLines);
  ASSERT_EQ(lines.size(), 2u);
  // Map A's GDI+ line keeps the dot pattern from STYLE 2 and the width 2 from the later STYLE
  // 4608. Map B's GDI+ line is back to solid with width 1.
  EXPECT_EQ(lines[0]->plusPen.dashStyle, Gdiplus::DashStyleDot);
  EXPECT_EQ(lines[0]->plusPen.width, 2.0f);
  EXPECT_EQ(lines[1]->plusPen.dashStyle, Gdiplus::DashStyleSolid);
  EXPECT_EQ(lines[1]->plusPen.width, 1.0f);
}

TEST_F(RendererTest, MapsHiddenByAirportDrawFlagOrStateAreNotDrawn) {
  // One visibility case. `set` changes the freshly added map, `groundMode` picks the ground or
  // tower display, and `drawn` says whether its single line should appear.
  struct Case {
    const char* what;
    void (*set)(MapRecord&);
    bool groundMode;
    bool drawn;
  };
  const Case cases[] = {
      {"plain map", [](MapRecord&) {}, true, true},
      {"other airport", [](MapRecord& m) { m.airports = {"WXYZ"}; }, true, false},
      {"own airport listed",
       [](MapRecord& m) {
         // The display's own airport is ABCD. Listing it next to another airport is enough to draw
         // the map.
         m.airports = {"WXYZ", "ABCD"};
       },
       true, true},
      {"no G flag on a ground display", [](MapRecord& m) { m.drawFlagG = 0; }, true, false},
      {"no G flag, tower display", [](MapRecord& m) { m.drawFlagG = 0; }, false, true},
      {"no T flag, tower display", [](MapRecord& m) { m.drawFlagT = 0; }, false, false},
      {"switched off", [](MapRecord& m) { m.activeManual = false; }, true, false},
      {"rules say off", [](MapRecord& m) { m.autoActivation = true; }, true, false},
      {"rules say on, switched off",
       [](MapRecord& m) {
         // Once automatic activation is on, the rule result decides. The manual switch being off
         // no longer hides the map.
         m.autoActivation = m.activeByRule = true;
         m.activeManual = false;
       },
       true, true},
      {"screen specific, on for the display",
       [](MapRecord& m) {
         m.activeManual = false;
         m.screenSpecific = true;
         // Renamed so that it matches the display's ActiveMaps entry set in the loop. The next
         // case keeps the name "Map" and finds no entry.
         m.name = "Shown";
       },
       true, true},
      {"screen specific, not on for the display",
       [](MapRecord& m) {
         m.activeManual = false;
         m.screenSpecific = true;
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the maps so each case draws exactly one map, and the line count is then 0 or 1.
    gMaps.mapStore.maps.clear();
    c.set(AddMap("Map", {LineCommand()}));
    // Set after AddMap on every pass. Only a screen-specific map named "Shown" matches this entry.
    Screen().ActiveMaps = {"F\\Shown"};
    // A map without the G flag is hidden only on the ground display. A map without the T flag is
    // hidden only on the tower display.
    EXPECT_EQ(OfKind(Draw(c.groundMode), DrawOp::Line).size(), c.drawn ? 1u : 0u);
  }
}

TEST_F(RendererTest, TranslucentColoursDrawThroughGdiPlus) {
  gMaps.mapStore.colors["glass"] = RGB(10, 20, 30);
  // The number after the slash is the opacity. 128 gives alpha 0x80 and a GDI+ line. 999 is
  // outside the range, so the line falls back to an opaque GDI pen. blue/255 is replaced before
  // any drawing by red/64, which gives alpha 0x40.
  AddMap("M", {{"COLOR", "glass/128"},
               LineCommand(),
               {"COLOR", "glass/999"},
               LineCommand(),
               {"COLOR", "blue/255"},
               {"COLOR", "red/64"},
               LineCommand()});
  Draw();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "PlusDrawLines (220,140) (240,120) #800A141E",
                         "Line (220,140) (240,120) pen #0A141E w1 style0",  // opacity out of range: opaque
                         "PlusDrawLines (220,140) (240,120) #40FF0000",
                     }));
}

TEST_F(RendererTest, AnUnknownColourNameGivesTheResetColours) {
  // The unknown name spoils the whole command: the earlier red is not kept and green is not taken.
  // The line is drawn in the reset colour, black.
  AddMap("M", {{"COLOR", "red"}, {"COLOR", "nosuch/100", "green"}, LineCommand()});
  const auto lines = OfKind(Draw(), DrawOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen.Colour(), RGB(0, 0, 0));
}

TEST_F(RendererTest, LineStylesGiveTheirBrushAndDashes) {
  // The third STYLE argument names a line style. Its definition supplies the pen's brush (hatched,
  // hatch 4, in the map colour) and the user dash pattern 6, 3.
  gMaps.mapStore.lineStyles["TAXI"] = LineStyleDef{2, 4, {6, 3}};
  // Style code 7 with the TAXI style gives a geometric user-style pen. Code 1 with an unknown
  // style name gives a plain PS_DASH pen with a solid brush and no dashes.
  AddMap("M",
         {{"COLOR", "red"}, {"STYLE", "7", "2", "TAXI"}, LineCommand(), {"STYLE", "1", "1", "NOSUCH"}, LineCommand()});
  const auto lines = OfKind(Draw(), DrawOp::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pen.style, static_cast<DWORD>(PS_USERSTYLE | PS_GEOMETRIC));
  EXPECT_EQ(lines[0]->pen.brush.lbStyle, BS_HATCHED);
  EXPECT_EQ(lines[0]->pen.brush.lbHatch, 4u);
  EXPECT_EQ(lines[0]->pen.brush.lbColor, RGB(255, 0, 0));
  EXPECT_EQ(std::vector<DWORD>(lines[0]->pen.dashes.begin(), lines[0]->pen.dashes.end()), (std::vector<DWORD>{6, 3}));
  EXPECT_EQ(lines[1]->pen.style, static_cast<DWORD>(PS_DASH));
  EXPECT_EQ(lines[1]->pen.brush.lbStyle, BS_SOLID);
  EXPECT_TRUE(lines[1]->pen.dashes.empty());
}

TEST_F(RendererTest, TheGdiPlusPenFollowsTheStyleCode) {
  gMaps.mapStore.colors["glass"] = RGB(1, 2, 3);
  gMaps.mapStore.lineStyles["TAXI"] = LineStyleDef{0, 3, {4, 2}};
  // GDI+ pens follow the same STYLE codes. Code 2 with width 3 gives a dotted pen of width 3. Code
  // 4608 only changes the width, to 2, and keeps the dots. Code 7 with TAXI gives a custom dash
  // pattern copied from the line style as floats.
  AddMap("M", {{"COLOR", "glass/100"},
               {"STYLE", "2", "3"},
               LineCommand(),
               {"STYLE", "4608", "2"},  // cap and join bits: the dash style stays
               LineCommand(),
               {"STYLE", "7", "1", "TAXI"},
               LineCommand()});
  const auto lines = OfKind(Draw(), DrawOp::PlusDrawLines);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->plusPen.dashStyle, Gdiplus::DashStyleDot);
  EXPECT_EQ(lines[0]->plusPen.width, 3.0f);
  EXPECT_EQ(lines[1]->plusPen.dashStyle, Gdiplus::DashStyleDot);
  EXPECT_EQ(lines[1]->plusPen.width, 2.0f);
  EXPECT_EQ(lines[2]->plusPen.dashStyle, Gdiplus::DashStyleCustom);
  EXPECT_EQ(lines[2]->plusPen.dashes, (std::vector<float>{4.0f, 2.0f}));
}

// ---- Texts and symbols ----

TEST_F(RendererTest, TextsAreCentredVerticallyUntilTheAlignmentChanges) {
  // The map font of -11 has a 13-pixel cell on the recording surface: half 7.
  AddMap("M", {{"COLOR", "green"},
               {"TEXT", Deg(0), Deg(0), "A"},
               {"FONTSIZE", "=", "20"},
               {"TEXT", Deg(0), Deg(0), "B"},  // still offset by the first half height
               {"TEXTALIGN", "LB"},
               {"TEXT", Deg(0), Deg(0), "C", "3", "4"},
               {"TEXTALIGN", "R"},  // centred again, now by the larger font's half
               {"TEXT", Deg(0), Deg(0), "D"}});
  Draw();
  // A at y 150 - 7 = 143, aligned TA_CENTER|TA_TOP (6). B is larger but still at 143. C uses LB
  // with offsets 3, 4, so (203,154) with TA_LEFT|TA_BOTTOM (8). D is right-aligned (2) and centred
  // again at 150 - 13 = 137, the half cell of the -20 font.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "Text (200,143) \"A\" colour #008000 font \"EuroScope\" -11 align 6",
                         "Text (200,143) \"B\" colour #008000 font \"EuroScope\" -20 align 6",
                         "Text (203,154) \"C\" colour #008000 font \"EuroScope\" -20 align 8",
                         "Text (200,137) \"D\" colour #008000 font \"EuroScope\" -20 align 2",
                     }));
}

TEST_F(RendererTest, FontSizeChanges) {
  struct Case {
    const char* before;
    MapCommand change;
    int height;
  };
  const Case cases[] = {
      {"11", {"FONTSIZE", "*", "0.5"}, -6},  // trunc(-5.5 - 0.5)
      {"11", {"FONTSIZE", "+", "90"}, -99}, {"11", {"FONTSIZE", "-", "90"}, -1},
      {"11", {"FONTSIZE", "-", "3"}, -8},   {"11", {"FONTSIZE", "=", "150"}, -99},
      {"11", {"FONTSIZE", "?", "5"}, -11},  {"30", {"FONTSIZE", "0"}, -11},  // the display's map font size
  };
  for (const Case& c : cases) {
    // The operator is the second field of the command and labels the trace. The two cases with "="
    // and "FONTSIZE 0" are told apart by their values.
    SCOPED_TRACE(c.change[1].Text());
    gMaps.mapStore.maps.clear();
    AddMap("M", {{"FONTSIZE", "=", c.before}, c.change, {"TEXT", Deg(0), Deg(0), "T"}});
    const auto texts = OfKind(Draw(), DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->font.lfHeight, c.height);
  }
}

TEST_F(RendererTest, FontStyleAndItsReset) {
  // The display's map font: Arial at -13, weight 700, italic, no underline or strike-out.
  // FONTSTYLE 0 must restore exactly these values.
  Screen().Maps_Font = FontSpec{"Arial", -13, 700, 1, 0, 0};
  AddMap("M", {{"FONTSTYLE", "400", "0", "1", "1"},
               {"TEXT", Deg(0), Deg(0), "A"},
               {"FONTSTYLE", "0"},
               {"TEXT", Deg(0), Deg(0), "B"}});
  const auto texts = OfKind(Draw(), DrawOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  // FONTSTYLE gives weight, italic, underline and strike-out in that order. The face name still
  // comes from the display font.
  EXPECT_EQ(texts[0]->font.lfWeight, 400);
  EXPECT_EQ(texts[0]->font.lfItalic, 0);
  EXPECT_EQ(texts[0]->font.lfUnderline, 1);
  EXPECT_EQ(texts[0]->font.lfStrikeOut, 1);
  EXPECT_STREQ(texts[0]->font.lfFaceName, "Arial");
  EXPECT_EQ(texts[1]->font.lfWeight, 700);
  EXPECT_EQ(texts[1]->font.lfItalic, 1);
  EXPECT_EQ(texts[1]->font.lfUnderline, 0);
  EXPECT_EQ(texts[1]->font.lfHeight, -13);
}

TEST_F(RendererTest, AlignmentCodesPlaceTheTextForOneCommandOnly) {
  // The label's offset point is (205, 146); the middle row moves up by the
  // half text height of 7.
  struct Case {
    const char* code;
    const char* point;
    int align;
  };
  // The label sits at (200 + 5, 150 - 4). Codes 4 and 5 move it up by 7 to y 139. Each code's
  // alignment is checked against the Win32 TA_ flags.
  const Case cases[] = {
      {"9", "(205,146)", TA_RIGHT | TA_TOP},   {"7", "(205,146)", TA_LEFT | TA_TOP},
      {"4", "(205,139)", TA_LEFT | TA_TOP},    {"5", "(205,139)", TA_CENTER | TA_TOP},
      {"1", "(205,146)", TA_LEFT | TA_BOTTOM}, {"3", "(205,146)", TA_RIGHT | TA_BOTTOM},
      {"0", "(205,146)", TA_CENTER | TA_TOP},
  };
  // A one-element symbol. Its own drawing is the first of the three records, ahead of the label
  // and the text.
  gMaps.mapStore.symbols["DOT"] = {{3, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    gMaps.mapStore.maps.clear();
    // The label text, its x and y offsets and the alignment code follow the symbol's position.
    AddMap("M", {{"SYMBOL", "DOT", Deg(0), Deg(0), "L", "5", "-4", c.code}, {"TEXT", Deg(0), Deg(0), "N"}});
    Draw();
    const std::vector<std::string> drawn = Drawn();
    // Three records: the symbol, its label and the TEXT. The label's alignment must not carry over
    // to the TEXT.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1], "Text " + std::string(c.point) + " \"L\" colour #000000 font \"EuroScope\" -11 align " +
                            std::to_string(c.align));
    // The map's own centred alignment is back for the next text.
    EXPECT_EQ(drawn[2], "Text (200,143) \"N\" colour #000000 font \"EuroScope\" -11 align 6");
  }
}

TEST_F(RendererTest, SymbolsUseTheMapColoursAndSkipAnchorsOutsideTheClip) {
  // STAND draws an ellipse and a pixel relative to its anchor. At (220,140) that gives the ellipse
  // [218,138,223,143] and the pixel (224,140).
  gMaps.mapStore.symbols["STAND"] = {{6, 0, 0, 2, 2}, {3, 4, 0}};
  // Latitude 0.0151 puts the second anchor at y = 150 - 151 = -1, above the 400 by 300 display.
  // Neither the symbol nor its label "OUT" is drawn. The unknown symbol NOSUCH still gets its
  // label, in the pen colour.
  AddMap("M", {{"COLOR", "red", "green"},
               {"SYMBOL", "STAND", Deg(0.001), Deg(0.002)},
               {"SYMBOL", "STAND", Deg(0.0151), Deg(0), "OUT", "0", "0"},  // y = -1: outside
               {"SYMBOL", "NOSUCH", Deg(0), Deg(0), "LBL"},
               {"TEXT", Deg(0), Deg(0.0201), "EDGE"}});  // x = 401: outside
  Draw();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "Ellipse [218,138,223,143] pen #FF0000 w1 style0 brush #008000",
                         "Pixel (224,140) #FF0000",
                         "Text (200,143) \"LBL\" colour #FF0000 font \"EuroScope\" -11 align 6",
                     }));
}

TEST_F(RendererTest, FilledSymbolsInARunTakeTheFillOfTheirColour) {
  gMaps.mapStore.symbols["DOT"] = {{6, 0, 0, 1, 1}};
  gMaps.mapStore.symbols["BOX"] = {{7, -2, -2, 0, -2, 0, 0, -2, 0}};
  // Each fill uses the colours current at the time of its symbol. DOT and BOX first get a green
  // brush with a red pen. After COLOR blue red, both DOTs get a red brush with a blue pen, with
  // the text between them not changing this.
  AddMap("M", {{"COLOR", "red", "green"},
               {"SYMBOL", "DOT", Deg(0.001), Deg(0.002)},
               {"SYMBOL", "BOX", Deg(0.001), Deg(0.002)},
               {"COLOR", "blue", "red"},
               {"SYMBOL", "DOT", Deg(0.001), Deg(0.002)},
               {"TEXT", Deg(0.001), Deg(0.002), "T"},
               {"SYMBOL", "DOT", Deg(0.001), Deg(0.002)}});
  // Brush and pen colours of each fill.
  std::vector<std::pair<COLORREF, COLORREF>> fills;
  for (const DrawRecord& r : Draw()) {
    if (r.op == DrawOp::Ellipse || r.op == DrawOp::Polygon) fills.emplace_back(r.brush.colour, r.pen.Colour());
  }
  const COLORREF red = RGB(255, 0, 0), green = RGB(0, 128, 0), blue = RGB(0, 0, 255);
  EXPECT_EQ(fills, (std::vector<std::pair<COLORREF, COLORREF>>{{green, red}, {green, red}, {red, blue}, {red, blue}}));
}

// ---- Gates ----

TEST_F(RendererTest, AZoomGateEndsTheMapWhereTheSurfaceDoesNotReachIt) {
  // 10000 pixels a degree is about 166.7 pixels a nautical mile.
  struct Case {
    const char* level;
    std::size_t lines;
  };
  // At 166.7 pixels a nautical mile, a positive level lets the map go on only when the scale
  // reaches it (100 does, 200 does not). A negative level lets it go on only when the scale stays
  // within it (200 does, 100 does not). A failed gate drops just the second line.
  const Case cases[] = {{"100", 2}, {"200", 1}, {"-200", 2}, {"-100", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    gMaps.mapStore.maps.clear();
    AddMap("M", {LineCommand(), {"ZOOM", c.level}, LineCommand()});
    // The expected count adds one because the ZOOM gate of map M must not stop the next map.
    AddMap("Next", {LineCommand()});  // the next map starts afresh
    EXPECT_EQ(OfKind(Draw(), DrawOp::Line).size(), c.lines + 1);
  }
}

TEST_F(RendererTest, AsrDataGatesFollowTheDisplaysShowAndHideLists) {
  struct Case {
    const char* show;
    const char* hide;
    bool drawn;
  };
  // The show and hide lists are comma-separated and matched item by item, so TWYS does not match
  // TWY. A show list that is present and names TWY draws the map even if TWY is also hidden. A
  // show list without TWY hides it whatever the hide list says.
  const Case cases[] = {
      {nullptr, nullptr, true}, {nullptr, "X,TWY,Y", false}, {nullptr, "TWYS", true},  {"TWY", "TWY", true},
      {"RWY", "TWY", false},    {"RWY", nullptr, false},     {"B,TWY", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.show ? c.show : "-") + " / " + (c.hide ? c.hide : "-"));
    // Both settings are erased first, so a case with a null list really has none left from the
    // previous case.
    Record().settings.erase("ShowMapData");
    Record().settings.erase("HideMapData");
    if (c.show) Record().settings["ShowMapData"] = c.show;
    if (c.hide) Record().settings["HideMapData"] = c.hide;
    gMaps.mapStore.maps.clear();
    // ASRDATA A TWY gates the first line. ASRDATA * lifts the gate, so the second line, ending at
    // x 210, is always drawn.
    AddMap("M", {{"ASRDATA", "A", "TWY"}, LineCommand(), {"ASRDATA", "*"}, LineCommand(0, 0, 0, 0.001)});
    const auto lines = OfKind(Draw(), DrawOp::Line);
    ASSERT_EQ(lines.size(), c.drawn ? 2u : 1u);
    EXPECT_EQ(lines.back()->points[1].x, 210);  // after "*" everything is drawn again
  }
}

// ---- Shapes ----

class ShapeTest : public RendererTest {
 protected:
  // A square of 20 pixels with its corner at the display's centre.
  static std::vector<CPosition> Square() { return {At(0, 0), At(0, 0.002), At(-0.002, 0.002), At(-0.002, 0)}; }
  // Draws one COORDTYPE group after `colour` and gives the records.
  std::vector<std::string> DrawShape(MapCommand header, MapCommand colour = {"COLOR", "red", "green", "blue"}) {
    // AddShape needs the map, so the map is added empty first and its commands are set afterwards:
    // the colour command, then the shape header.
    gMaps.mapStore.maps.clear();
    MapRecord& map = AddMap("M", {});
    map.commands = {colour, AddShape(map, header, Square())};
    Draw();
    return Drawn();
  }
  // Square() on the display: (0,0) to (200,150), (0,0.002) to (220,150), (-0.002,0.002) to
  // (220,170), (-0.002,0) to (200,170).
  static constexpr const char* kSquare = "(200,150) (220,150) (220,170) (200,170)";
  static std::string S(const std::string& text) {
    std::string out = text;
    const std::string mark = "SQ";
    // The search starts again from the front each time. This ends because the inserted coordinates
    // never contain "SQ".
    for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark)) {
      out.replace(at, mark.size(), kSquare);
    }
    return out;
  }
};

TEST_F(ShapeTest, RunwayAreasAndRegionsInTheAutomaticStyle) {
  // The header's last field is hatch/fill. In the automatic style the polygon is filled solid with
  // the second colour and outlined with the first.
  EXPECT_EQ(DrawShape({"COORDTYPE", "RWY_AREA", "auto/auto"}),
            (std::vector<std::string>{S("Polygon SQ pen #FF0000 w1 style0 brush #008000")}));
  // A hatch without a fill is drawn automatically too.
  EXPECT_EQ(DrawShape({"COORDTYPE", "RWY_XS", "5/"}),
            (std::vector<std::string>{S("Polygon SQ pen #FF0000 w1 style0 brush #008000")}));
  // Here the coordinate type is OTHER, and REGION before the hatch/fill pair makes it a filled
  // shape.
  EXPECT_EQ(DrawShape({"COORDTYPE", "OTHER", "REGION/auto/auto"}),
            (std::vector<std::string>{S("Polygon SQ pen #FF0000 w1 style0 brush #008000")}));
  // A translucent fill: GDI+ fill, then the outline with the GDI+ pen.
  EXPECT_EQ(DrawShape({"COORDTYPE", "RWY_AREA", "auto/auto"}, {"COLOR", "red", "green/64"}),
            (std::vector<std::string>{S("PlusFillPolygon SQ #40008000"), S("PlusDrawPolygon SQ #FFFF0000")}));
}

TEST_F(ShapeTest, ExplicitHatchAndFillStyles) {
  // GDI+ hatch in the fill colour on the third colour, outlined; a GDI hatch over it.
  EXPECT_EQ(DrawShape({"COORDTYPE", "RWY_AREA", "5/12"}),
            (std::vector<std::string>{S("PlusFillPolygon SQ #FF008000 hatch12"), S("PlusDrawPolygon SQ #FFFF0000"),
                                      S("Polygon SQ pen #FF0000 w1 style0 brush #008000 hatch5")}));
  // 53: a solid GDI+ fill.
  EXPECT_EQ(DrawShape({"COORDTYPE", "OTHER", "REGION+POLYGON/-1/53"}),
            (std::vector<std::string>{S("PlusFillPolygon SQ #FF008000"), S("PlusDrawPolygon SQ #FFFF0000")}));
  // Fill only: no outline, the hatch with the null pen.
  EXPECT_EQ(
      DrawShape({"COORDTYPE", "OTHER", "REGION/2/53"}),
      (std::vector<std::string>{S("PlusFillPolygon SQ #FF008000"), S("Polygon SQ pen none brush #008000 hatch2")}));
  // Neither: solid in the fill colour.
  EXPECT_EQ(DrawShape({"COORDTYPE", "OTHER", "REGION/-1/-1"}),
            (std::vector<std::string>{S("Polygon SQ pen none brush #008000")}));
  // Adding POLYGON to REGION brings back the outline in the first colour, where REGION alone drew
  // with the null pen.
  EXPECT_EQ(DrawShape({"COORDTYPE", "OTHER", "REGION+POLYGON/-1/-1"}),
            (std::vector<std::string>{S("Polygon SQ pen #FF0000 w1 style0 brush #008000")}));
}

TEST_F(ShapeTest, AHatchWithoutFillShowsTheThirdColourInItsGaps) {
  // Hatch 4 with no fill style, so the gaps between the hatch lines are the only background shown.
  DrawShape({"COORDTYPE", "OTHER", "REGION+POLYGON/4/-1"});
  // The records are read from the display's device context directly, because the background mode
  // and colour of a polygon are only stored in the records, not in the text form.
  auto polygons = OfKind(platform::Records(Dc()), DrawOp::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0]->bkMode, OPAQUE);
  // The third colour, blue, fills the hatch gaps through an opaque background.
  EXPECT_EQ(polygons[0]->bkColor, RGB(0, 0, 255));
  // Without a third colour the gaps stay transparent.
  DrawShape({"COORDTYPE", "OTHER", "REGION+POLYGON/4/-1"}, {"COLOR", "red", "green"});
  polygons = OfKind(platform::Records(Dc()), DrawOp::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0]->bkMode, TRANSPARENT);
}

TEST_F(ShapeTest, OutlinesAndShapesWithoutDrawing) {
  EXPECT_EQ(
      DrawShape({"COORDTYPE", "APW", "POLYGON"}),
      (std::vector<std::string>{"Polyline (200,150) (220,150) (220,170) (200,170) (200,150) pen #FF0000 w1 style0"}));
  EXPECT_EQ(DrawShape({"COORDTYPE", "APW", "POLYLINE"}),
            (std::vector<std::string>{S("Polyline SQ pen #FF0000 w1 style0")}));
  // red/10 gives alpha 0x0A and a GDI+ line for the polyline.
  EXPECT_EQ(DrawShape({"COORDTYPE", "APW", "POLYLINE"}, {"COLOR", "red/10"}),
            (std::vector<std::string>{S("PlusDrawLines SQ #0AFF0000")}));
  EXPECT_TRUE(DrawShape({"COORDTYPE", "APW", "NONE"}).empty());
  // A header whose index names no shape is skipped.
  gMaps.mapStore.maps.clear();
  // The map holds no shapes, so neither header names one. The one with index 7 and the one without
  // an index are both skipped, and nothing is drawn.
  AddMap("M", {{"COORDTYPE", "APW", "POLYGON", "7"}, {"COORDTYPE", "APW", "POLYGON"}});
  EXPECT_TRUE(Draw().empty());
}

TEST_F(ShapeTest, RunwayArrowsShowTheRunwaysActivity) {
  Screen().Color_Arrival = RGB(1, 1, 1);
  Screen().Color_Departure = RGB(2, 2, 2);
  Screen().Color_Mixed = RGB(3, 3, 3);
  struct Case {
    bool arrival;
    bool departure;
    const char* header;
    std::vector<std::string> drawn;
  };
  // The arrow colour comes from the runway's activity: arrival, departure, or mixed when both
  // apply. 128 fills the arrival colour translucently through GDI+. Fill style 53 uses the map's
  // green and red instead of an activity colour. With no activity nothing is drawn.
  const Case cases[] = {
      {false, false, "RWY_ARROWS/auto/255", {}},
      {true, false, "RWY_ARROWS/auto/255", {S("Polygon SQ pen #010101 w1 style0 brush #010101")}},
      {false, true, "RWY_ARROWS/auto/255", {S("Polygon SQ pen #020202 w1 style0 brush #020202")}},
      {true, true, "RWY_ARROWS/auto/255", {S("Polygon SQ pen #030303 w1 style0 brush #030303")}},
      {true, false, "RWY_ARROWS/auto/128", {S("PlusFillPolygon SQ #80010101")}},
      {true, false, "RWY_ARROWS/-1/", {S("Polygon SQ pen #010101 w1 style0 brush #010101")}},
      {true, false, "RWY_ARROWS/-1/53", {S("PlusFillPolygon SQ #FF008000"), S("PlusDrawPolygon SQ #FFFF0000")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.header) + (c.arrival ? " arr" : "") + (c.departure ? " dep" : ""));
    gShared.ActiveArrivalRunways.clear();
    gShared.ActiveDepartureRunways.clear();
    if (c.arrival) gShared.ActiveArrivalRunways["ABCD"] = {"09L"};
    if (c.departure) gShared.ActiveDepartureRunways["ABCD"] = {"09L", "27R"};
    // WXYZ also has an arrival runway called 09L. It must not make ABCD09L look active, as the
    // case with neither flag set shows.
    gShared.ActiveArrivalRunways["WXYZ"] = {"09L"};  // another airport's runway of that name
    EXPECT_EQ(DrawShape({"COORDTYPE", c.header, "ABCD09L"}), c.drawn);
  }
}

// ---- Clean-up ----

TEST_F(RendererTest, EveryObjectIsDeletedAndTheContextGetsItsStateBack) {
  gMaps.mapStore.colors["glass"] = RGB(9, 9, 9);
  gMaps.mapStore.symbols["S"] = {{5, 0, 0, 3, 3, 0, 90}, {8, 0, 0, 1, 1}, {7, 0, 0, 2, 0, 2, 2}};
  gMaps.mapStore.lineStyles["L"] = LineStyleDef{2, 1, {2, 2}};
  MapRecord& map = AddMap("M", {});
  // Exercises each kind of drawing object: a translucent fill, a user-style pen, a changed font
  // and alignment, a labelled symbol, a hatched GDI+ region, and a ZOOM gate that ends the map
  // before the last line.
  map.commands = {
      {"COLOR", "red", "glass/40", "blue"},
      {"STYLE", "7", "2", "L"},
      {"FONTSIZE", "+", "3"},
      {"TEXTALIGN", "T"},
      LineCommand(),
      {"SYMBOL", "S", Deg(0), Deg(0), "X", "1", "1", "3"},
      AddShape(map, {"COORDTYPE", "OTHER", "REGION+POLYGON/3/12"}, {At(0, 0), At(0, 0.001), At(0.001, 0.001)}),
      {"ZOOM", "99999"},
      LineCommand()};
  TestScreen& screen = Screen();
  // Counts the objects alive before the test's own surface and objects exist. The count at the end
  // must match this one.
  const platform::LiveObjectCounts before = platform::LiveObjects();
  HDC dc = platform::CreateSurfaceDC(400, 300, platform::Backend::Recording);
  HFONT font = CreateFontA(-9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HPEN pen = CreatePen(PS_DOT, 1, RGB(7, 7, 7));
  HBRUSH brush = CreateSolidBrush(RGB(8, 8, 8));
  // The context gets its own font, pen, brush, text colour and background mode. The renderer must
  // put them all back when it is done.
  SelectObject(dc, font);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SetTextColor(dc, RGB(4, 5, 6));
  SetBkMode(dc, OPAQUE);
  // The count with the test's objects selected. Every object the renderer creates must be gone
  // again by the time DrawMaps returns.
  const platform::LiveObjectCounts selected = platform::LiveObjects();

  DrawMaps(screen, screen, true, dc, 0, RECT{0, 0, 400, 300}, 0, 0);

  EXPECT_EQ(platform::LiveObjects(), selected);
  // SelectObject returns the object it replaces. Getting `font` back means `font` was still
  // selected after the drawing.
  EXPECT_EQ(SelectObject(dc, font), font);
  EXPECT_EQ(SelectObject(dc, pen), pen);
  EXPECT_EQ(SelectObject(dc, brush), brush);
  EXPECT_EQ(GetTextColor(dc), RGB(4, 5, 6));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  DeleteDC(dc);
  DeleteObject(font);
  DeleteObject(pen);
  DeleteObject(brush);
  // Deleting the context and the three objects brings the count back to where it started.
  EXPECT_EQ(platform::LiveObjects(), before);
}

TEST_F(RendererTest, PointsThatCouldNotBeResolvedAreNotDrawn) {
  gMaps.mapStore.symbols["S"] = {{3, 0, 0}};
  // "<!>" marks a point whose name could not be resolved. Latitude 91 is outside the valid range.
  // The three commands using such points draw nothing, and only the last line is drawn.
  AddMap("M", {{"LINE", "<!>", "PT1", "<!>", "PT2"},
               {"LINE", Deg(91), Deg(0), Deg(0), Deg(0)},
               {"SYMBOL", "S", Deg(91), "0.0"},
               {"TEXT", "<!>", "PT1", "X"},
               LineCommand()});
  EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(RendererTest, ARedrawAfterTheCommandsWereReplacedDrawsTheNewOnes) {
  // As the geometry resolution puts new lists in place.
  MapRecord& map = AddMap("M", {LineCommand()});
  EXPECT_EQ(OfKind(Draw(), DrawOp::Line)[0]->points[0].x, 220);
  // Longitude 0.005 starts the line at x 200 + 50 = 250.
  MapCommandList resolved = {LineCommand(0, 0.005, 0, 0)};
  std::swap(map.commands, resolved);
  EXPECT_EQ(OfKind(Draw(), DrawOp::Line)[0]->points[0].x, 250);
}

TEST_F(RendererTest, NewContentsAtTheOldListsPlaceAreDrawnOnceMarked) {
  // A freed list's memory can come back for the next one of the same size.
  MapRecord& map = AddMap("M", {LineCommand()});
  EXPECT_EQ(OfKind(Draw(), DrawOp::Line)[0]->points[0].x, 220);
  // Clearing the list and adding one command keeps the list's address and size, which is why this
  // test needs the mark.
  map.commands.clear();  // the same memory, the same size
  map.commands.Add(LineCommand(0, 0.005, 0, 0));
  // Without this call, the change at the unchanged address and size is not guaranteed to be picked
  // up. With it, the next draw shows the new line.
  MarkMapContentChanged(map);
  EXPECT_EQ(OfKind(Draw(), DrawOp::Line)[0]->points[0].x, 250);
}

// ---- Stand states ----

// A stand map that the rules switch on while its stand is occupied: the
// stand is drawn in the map's colour exactly while the state holds.
TEST_F(RendererTest, StandColoursFollowTheStandStates) {
  // One stand map in folder Stands. Its ACTIVE rule switches it on while stand A1 of ABCD is
  // occupied. The text defines the colour named "occupied".
  ReadMapsText(gMaps.mapStore,
               "COLORDEF:occupied:200:0:0\n"
               "MAP:A1 occupied\nFOLDER:Stands\nACTIVE:STAND:OCCUPIED:ABCD/A1\nFONTSIZE:0\n",
               false);
  // An empty problem means the text was read without error.
  ASSERT_EQ(gMaps.mapStore.problem, "");
  ASSERT_EQ(gMaps.mapStore.maps.size(), 1u);
  MapRecord& map = gMaps.mapStore.maps[0];
  // The drawing commands are appended after reading: the stand's colour and then a filled region.
  map.commands.Add({"COLOR", "occupied"});
  map.commands.Add(
      AddShape(map, {"COORDTYPE", "OTHER", "REGION/auto/auto"}, {At(0, 0), At(0, 0.001), At(0.001, 0.001)}));
  MapActivationInputs inputs;
  inputs.airport = "ABCD";

  // No stand is occupied yet, so the rule leaves the map off and no polygon appears.
  MapActivation::Evaluate(gMaps.mapStore, inputs);
  EXPECT_TRUE(OfKind(Draw(), DrawOp::Polygon).empty());

  gMaps.mapStore.occupiedStands = {"ABCD/A1"};
  // The occupied set only takes effect once the rules are evaluated again.
  MapActivation::Evaluate(gMaps.mapStore, inputs);
  const auto polygons = OfKind(Draw(), DrawOp::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // The fill is the COLORDEF value 200:0:0.
  EXPECT_EQ(polygons[0]->brush.colour, RGB(200, 0, 0));

  gMaps.mapStore.occupiedStands.clear();
  // Clearing the stand and evaluating again switches the map off once more.
  MapActivation::Evaluate(gMaps.mapStore, inputs);
  EXPECT_TRUE(OfKind(Draw(), DrawOp::Polygon).empty());
}

// ---- A whole maps file ----

class MapsFileTest : public MapRenderTest {
 protected:
  void Load() {
    ReadMapsText(gMaps.mapStore, ReadFileForTest("tests/maps/fixtures/renderer_airport.txt"), false);
    ASSERT_EQ(gMaps.mapStore.problem, "");
    // Cleared so that ResolveMapGeometry does the resolution for the freshly read maps.
    gMaps.mapStore.geometryResolved = false;
    ResolveMapGeometry(
        gMaps.mapStore, [](const std::string&) { return At(91, 181); }, 0.0);
  }
  // The same runways go both to the shared state the renderer reads for the arrow colours and to
  // the activation inputs the rules use. The two therefore agree.
  void SetRunways(bool arrival, bool departure) {
    gShared.ActiveArrivalRunways.clear();
    gShared.ActiveDepartureRunways.clear();
    MapActivationRunways arrivals, departures;
    if (arrival) arrivals["ABCD"] = {"09"};
    if (departure) departures["ABCD"] = {"09"};
    for (const auto& [airport, runways] : arrivals) gShared.ActiveArrivalRunways[airport] = runways;
    for (const auto& [airport, runways] : departures) gShared.ActiveDepartureRunways[airport] = runways;
    MapActivationInputs inputs;
    inputs.airport = "ABCD";
    inputs.arrivalRunways = &arrivals;
    inputs.departureRunways = &departures;
    // The maps' activation is decided here. Draw() must come after this call.
    MapActivation::Evaluate(gMaps.mapStore, inputs);
  }
};

TEST_F(MapsFileTest, ASmallAirportInLayerOrder) {
  Load();
  // Arrival only, so the arrows of runway 09 take the display's arrival colour.
  SetRunways(true, false);
  Draw();
  const std::string arrow = " pen #FFFF40 w1 style0 brush #FFFF40";  // Color_Arrival
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         // Layer 1: the grass, filled without outline.
                         "PlusFillPolygon (50,210) (350,210) (350,90) (50,90) #FF006000",
                         // Layer 2: the runway area hatched over a GDI+ pattern, its
                         // dashed centre line, and the arrows of the active runway.
                         "PlusFillPolygon (100,152) (300,152) (300,148) (100,148) #FF3C3C3C hatch12",
                         "PlusDrawPolygon (100,152) (300,152) (300,148) (100,148) #FF3C3C3C",
                         "Polygon (100,152) (300,152) (300,148) (100,148) pen #3C3C3C w1 style0 brush #3C3C3C hatch5",
                         "Line (110,150) (290,150) pen #FFFFFF w1 style7",
                         "Polygon (102,150) (100,152) (104,152) (106,150) (104,148) (100,148)" + arrow,
                         "Polygon (185,150) (183,152) (187,152) (189,150) (187,148) (183,148)" + arrow,
                         "Polygon (269,150) (267,152) (271,152) (273,150) (271,148) (267,148)" + arrow,
                         // Layer 3: taxiways, a light and texts; the other airport's map
                         // is left out.
                         "Line (150,140) (150,110) pen #FFC800 w3 style65536",
                         "Polyline (250,110) (200,110) (150,110) pen #FFC800 w3 style65536",
                         "Ellipse [199,109,202,112] pen #FFC800 w1 style0 brush #FFC800",
                         "Text (250,98) \"TWY A\" colour #FFC800 font \"EuroScope\" -11 align 0",
                         "Text (280,130) \"APRON\" colour #C8C8FF font \"EuroScope\" -11 align 2",
                     }));
}

TEST_F(MapsFileTest, RunwayArrowsComeAndGoWithTheRunwaysActivity) {
  Load();
  Screen().Color_Mixed = RGB(1, 2, 3);
  // The arrows are the six-point polygons. Their brush colours are collected in drawing order.
  const auto arrows = [&] {
    std::vector<COLORREF> colours;
    for (const DrawRecord& r : Draw()) {
      if (r.op == DrawOp::Polygon && r.points.size() == 6) colours.push_back(r.brush.colour);
    }
    return colours;
  };
  SetRunways(false, false);
  // With runway 09 idle, the arrows' map is not drawn at all.
  EXPECT_TRUE(arrows().empty());
  SetRunways(false, true);
  // One colour per arrow, and the fixture draws three arrows.
  EXPECT_EQ(arrows(), std::vector<COLORREF>(3, Screen().Color_Departure));
  SetRunways(true, true);
  // With arrival and departure both set, each arrow takes the mixed colour, here set to 1, 2, 3.
  EXPECT_EQ(arrows(), std::vector<COLORREF>(3, RGB(1, 2, 3)));
}

}  // namespace
}  // namespace map_render_test

/*
 * Checks what display 0 draws in its background phases on a recording surface: text notes with
 * note creation and delete mode, auto-rotation of tower inset windows, the airport data overlay of
 * runways and stands, and raw-video outlines that fade with age. DrawPhase replaces the surface
 * and clears the host's clickable objects, so the records and objects afterwards come from that
 * one phase only. Records filters the recorded operations by kind and keeps their drawing order.
 * RawVideoTest adds helpers that fill track slots and read back each fill's offset and colour.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "traffic_test_support.h"

namespace display_test {
namespace {

using platform::DrawOp;
using platform::DrawRecord;

class BackgroundProductsTest : public TrafficTest {
 protected:
  // One phase of display 0 on a fresh recording surface.
  void DrawPhase(int phase) {
    // The previous surface is deleted so that its records do not mix with this phase's records.
    if (dc_) DeleteDC(dc_);
    dc_ = platform::CreateSurfaceDC(1280, 800, platform::Backend::Recording);
    // Clickable objects are cleared so that Objects() shows only what this draw registers.
    Sim().world().displays[0].objects.clear();
    Screen().OnRefresh(dc_, phase);
  }
  std::vector<DrawRecord> Records(DrawOp op) const {
    std::vector<DrawRecord> out;
    for (const auto& r : platform::Records(dc_)) {
      if (r.op == op) out.push_back(r);
    }
    return out;
  }
  void TearDown() override {
    if (dc_) DeleteDC(dc_);
    TrafficTest::TearDown();
  }

 private:
  HDC dc_ = nullptr;
};

TEST_F(BackgroundProductsTest, NotesAreDrawnIntoTheBackground) {
  OpenDisplay();
  DrawPhase(0);
  // With no notes, nothing draws text.
  EXPECT_TRUE(Records(DrawOp::Text).empty());

  // A scale of 2 doubles the -10 font height to -20. With a 25-pixel cell, each note's top sits 12
  // pixels (half a cell, rounded down) above its point.
  gSettings.System_GUI_Scale_Screen = 2.0;
  Screen().TextNotes_Font = {"Arial", -10, 700, 0, 0, 0};
  Screen().Color_Text_Notes = RGB(9, 8, 7);
  gInteraction.TextNotes = {{Pixel(0, 0), "FIRST"}, {Pixel(100, -50), "SECOND"}};
  DrawPhase(0);
  const auto texts = Records(DrawOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  // Height 20, cell 25: each text's top half a cell above its point.
  EXPECT_EQ(texts[0].text, "FIRST");
  EXPECT_EQ(texts[0].points[0].x, CentreX);
  EXPECT_EQ(texts[0].points[0].y, CentreY - 12);
  EXPECT_EQ(texts[1].points[0].x, CentreX + 100);
  EXPECT_EQ(texts[1].points[0].y, CentreY - 50 - 12);
  EXPECT_EQ(texts[0].font.lfHeight, -20);
  EXPECT_EQ(texts[0].font.lfWeight, 700);
  EXPECT_EQ(texts[0].textColor, RGB(9, 8, 7));
  EXPECT_EQ(texts[0].textAlign, static_cast<UINT>(TA_CENTER | TA_TOP));
  EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
}

TEST_F(BackgroundProductsTest, NoteCreationAndDeleteMode) {
  OpenDisplay();
  gInteraction.TextNotes = {{Pixel(0, 0), "A"}, {Pixel(0, 100), "BB"}, {Pixel(0, 200), "CCC"}};
  // A pending request in phase 1 appends the text as a new note, clears the request and asks the
  // host to refresh map content.
  gInteraction.NoteCreateRequest = true;
  gInteraction.PendingNoteText = "NEW";
  DrawPhase(1);
  ASSERT_EQ(gInteraction.TextNotes.size(), 4u);
  EXPECT_EQ(gInteraction.TextNotes.back().Text, "NEW");
  EXPECT_FALSE(gInteraction.NoteCreateRequest);
  EXPECT_FALSE(Sim().transcript().Events("refreshMapContent").empty());

  gInteraction.TextNotes.pop_back();
  // In delete mode the notes are drawn as outlines with click areas of type 5, not as text.
  gInteraction.NoteDeleteMode = true;
  DrawPhase(1);
  // Outlines only; the ids follow the list order.
  EXPECT_TRUE(Records(DrawOp::Text).empty());
  const auto outlines = Records(DrawOp::Polyline);
  ASSERT_EQ(outlines.size(), 3u);
  const auto notes = Objects(5);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[1].id, "1");
  // "BB" in the 10-pixel note font: 12 wide (6 a character), 12 high.
  EXPECT_EQ(notes[1].area.left, CentreX - 6);
  EXPECT_EQ(notes[1].area.right, CentreX + 6);
  EXPECT_EQ(notes[1].area.top, CentreY + 100 - 6);
  // The outline lies 2 pixels left of the click area and 1 pixel right of it.
  EXPECT_EQ(outlines[1].points[0].x, CentreX - 6 - 2);
  EXPECT_EQ(outlines[1].points[1].x, CentreX + 6 + 1);
  // After the middle note is erased, id "1" belongs to the "CCC" note at +200, so ids follow list
  // positions rather than the notes.
  gInteraction.TextNotes.erase(gInteraction.TextNotes.begin() + 1);
  DrawPhase(1);
  EXPECT_EQ(Objects(5)[1].area.top, CentreY + 200 - 6);
}

TEST_F(BackgroundProductsTest, InsetWindowsTurnWithAGroundDisplay) {
  // Each mode runs in a fresh fixture, because TearDown and SetUp run at the end of each pass.
  for (const char* mode : {"GroundMode", "TowerMode"}) {
    SCOPED_TRACE(mode);
    OpenDisplay(mode);
    std::vector<DisplayWindow>& windows = Screen().TowerWindows;
    windows.clear();
    for (int i = 0; i < 3; ++i) {
      windows.push_back(DisplayWindow::Tower(i + 2));
      windows.back().Open = true;
      windows.back().AutoRotation = true;
      windows.back().Rotation = 45;
    }
    // Window 0 is open and auto-rotating. Window 1 is panning and window 2 is closed, and both are
    // expected to keep 45 in either mode.
    windows[1].Panning = true;
    windows[2].Open = false;
    DrawPhase(0);
    // North is up on the host's picture.
    EXPECT_NEAR(windows[0].Rotation, mode == std::string("GroundMode") ? 0 : 45, 1e-9);
    EXPECT_EQ(windows[1].Rotation, 45);
    EXPECT_EQ(windows[2].Rotation, 45);
    TearDown();
    SetUp();
  }
}

TEST_F(BackgroundProductsTest, AirportDataOverlay) {
  OpenDisplay();
  gInteraction.ShowAirportData = true;
  ViewSettings& view = gSettings.CurrentViewSettings;
  view.Airport_Refpoint = Pixel(0, -300);
  view.Intersections.clear();
  // One horizontal runway, 400 pixels long, across the centre, with a three-point area polygon.
  view.Runways.resize(1);
  AirportRunway& runway = view.Runways[0];
  runway.end1 = Pixel(-200, 0);
  runway.end2 = Pixel(200, 0);
  runway.heading1 = 90;
  runway.areaPolygon = {Pixel(-200, -5), Pixel(200, -5), Pixel(200, 5)};
  const auto stand = [](const char* name, int dx, bool circle) {
    Stand s;
    s.icao = "EHAM";
    s.name = name;
    s.centre = Pixel(dx, 100);
    s.heading = 180;
    if (circle) {
      s.geometry = {s.centre};
      s.radius = 0.1;  // 20 pixels
    } else {
      s.geometry = {Pixel(dx - 5, 95), Pixel(dx + 5, 95), Pixel(dx + 5, 105), Pixel(dx - 5, 105)};
    }
    return s;
  };
  gStands.Store.stands = {stand("OCC", -100, false), stand("MAN", 0, false), stand("CIR", 100, true),
                          stand("NOH", 200, false)};
  gStands.Store.stands[0].occupied = gStands.Store.stands[0].assigned = true;
  gStands.Store.stands[1].manual = true;
  gStands.Store.stands[3].heading = -1;
  // The live pen, font and brush counts before and after the draw must match, so the overlay
  // releases every GDI object it makes.
  const platform::LiveObjectCounts before = platform::LiveObjects();
  DrawPhase(1);

  // One polygon (3 lines) and three stadiums (26 lines each) of the runway.
  int runwayLines = 0;
  // Lines starting within 20 pixels of the runway's row are counted: 3 edges of the three-point
  // polygon plus 3 stadiums of 26 lines each make 81.
  for (const auto& r : Records(DrawOp::Line)) runwayLines += r.points[0].y > 380 && r.points[0].y < 420;
  EXPECT_EQ(runwayLines, 3 + 3 * 26);
  // Stands: the occupied one red, the free manual one dotted green.
  const auto outlines = Records(DrawOp::Polyline);
  // The circular stand adds no polyline, which leaves three outlines for four stands.
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(outlines[0].pen.Colour(), RGB(255, 0, 0));
  EXPECT_EQ(outlines[1].pen.Colour(), RGB(0, 255, 0));
  EXPECT_EQ(outlines[1].pen.Pattern(), PS_DOT);
  const auto texts = Records(DrawOp::Text);
  const auto occ = std::find_if(texts.begin(), texts.end(), [](const DrawRecord& r) { return r.text == "OCC"; });
  ASSERT_NE(occ, texts.end());
  EXPECT_EQ(occ->textColor, RGB(255, 0, 0));
  // Heading lines: 30 metres (3 pixels) for a polygon stand, the radius for
  // a circular one, none without a heading.
  std::vector<int> headingLengths;
  for (const auto& r : Records(DrawOp::Line)) {
    // Heading lines are vertical and start on the stands' row: 3 pixels for OCC and MAN, 20 (the
    // radius) for CIR, and none for NOH.
    if (r.points[0].y == CentreY + 100 && r.points[0].x == r.points[1].x) {
      headingLengths.push_back(r.points[1].y - r.points[0].y);
    }
  }
  EXPECT_EQ(headingLengths, (std::vector<int>{3, 3, 20}));
  const platform::LiveObjectCounts after = platform::LiveObjects();
  EXPECT_EQ(after.pens + after.fonts + after.brushes, before.pens + before.fonts + before.brushes);
}

class RawVideoTest : public BackgroundProductsTest {
 protected:
  // A square outline around (dx, 0) in slot `slot`, `age` seconds old.
  void Outline(RawVideoTrack& track, int slot, int dx, int age) {
    // The slot's time is set age seconds before the current time.
    track.times[slot] = gShared.CurrentTime - age;
    track.outlines[slot] = {Pixel(dx - 5, -5), Pixel(dx + 5, -5), Pixel(dx + 5, 5), Pixel(dx - 5, 5)};
  }
  std::vector<std::pair<int, ARGB>> Fills() {
    std::vector<std::pair<int, ARGB>> out;
    for (const auto& r : Records(DrawOp::PlusFillPolygon)) {
      // The first point is dx - 5, so adding 5 recovers each outline's dx.
      out.emplace_back(r.points[0].x - CentreX + 5, r.plusBrush.foreground);
    }
    return out;
  }
};

TEST_F(RawVideoTest, OutlinesFadeWithTheirAge) {
  OpenDisplay();
  gShared.CurrentTime = 1000;
  CAXscreen& d = Screen();
  d.Color_RawVideo = RGB(200, 100, 0);
  d.Color_RawVideoHistory = RGB(0, 100, 200);
  // An afterglow of 30 gives 20 seconds to fade. Alpha is 255 × (1 − age/20): age 10 gives 128,
  // age 19 gives 13, and age 20 gives 0, so that outline is dropped.
  d.RawVideo_Afterglow = 30;  // 20 seconds to fade
  RawVideoTrack track;
  Outline(track, 0, 0, 0);
  Outline(track, 1, 10, 10);
  Outline(track, 2, 20, 19);  // alpha 13
  Outline(track, 3, 30, 20);  // gone
  gStands.RawVideoTracks = {track};
  DrawPhase(1);
  // Oldest first, the newest on top in the raw-video colour.
  EXPECT_EQ(Fills(), (std::vector<std::pair<int, ARGB>>{{20, Gdiplus::MakeARGB(13, 0, 100, 200)},
                                                        {10, Gdiplus::MakeARGB(128, 0, 100, 200)},
                                                        {0, Gdiplus::MakeARGB(255, 200, 100, 0)}}));
  // Brightness 50 halves the alphas: 13 falls to 6 and is skipped, while 128 and 255 stay drawn.
  d.RawVideo_Brightness = 50;
  DrawPhase(1);
  EXPECT_EQ(Fills().size(), 2u) << "alpha 6 or less is skipped";

  // Gradient: from the history colour (faded) to the raw-video colour (new).
  d.RawVideo_Brightness = 100;
  d.RawVideo_Gradient = true;
  DrawPhase(1);
  // At age 10, halfway, the gradient mixes (0,100,200) and (200,100,0) into (100,100,100).
  EXPECT_EQ(Fills()[1].second, Gdiplus::MakeARGB(128, 100, 100, 100));
  EXPECT_EQ(Fills()[2].second, Gdiplus::MakeARGB(255, 200, 100, 0));

  d.RawVideo_Gradient = false;
  // A maximum history of 0 keeps only the newest slot.
  d.RawVideo_MaxHistory = 0;
  DrawPhase(1);
  EXPECT_EQ(Fills(), (std::vector<std::pair<int, ARGB>>{{0, Gdiplus::MakeARGB(255, 200, 100, 0)}}));
  d.RawVideo = false;
  DrawPhase(1);
  EXPECT_TRUE(Fills().empty());
}

// Without a GroundMode airport, raw video is not drawn, but the airport data overlay still draws
// its arcs.
TEST_F(RawVideoTest, NoRawVideoWithoutAnAirport) {
  Sim().AddDisplay("Apronis display");
  Sim().Start();
  gShared.CurrentTime = 1000;
  RawVideoTrack track;
  Outline(track, 0, 0, 0);
  gStands.RawVideoTracks = {track};
  gInteraction.ShowAirportData = true;
  DrawPhase(1);
  EXPECT_TRUE(Fills().empty());
  EXPECT_FALSE(Records(DrawOp::Arc).empty()) << "the overlay still is drawn";
}

}  // namespace
}  // namespace display_test

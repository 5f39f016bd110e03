/*
 * Tests DrawLabelItem and EvaluateLabelField on a recording surface inside the host simulator.
 * They cover item placement by column and gap, the measuring pass against the drawing pass,
 * screen-object registration and types, text colours, fills, blinking, hover placeholders and the
 * column cap. RunRow runs a row twice, measuring from pen (0, 0) and then drawing from (10, 100),
 * so that the two advances and column counts can be compared. Drawn filters the recorded
 * operations by kind, and Object looks up a registered object by its "callsign:code" id.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "interaction/labels/label_items.h"
#include "label_test_support.h"

namespace label_test {
namespace {

using platform::DrawOp;
using platform::DrawRecord;

// Field codes of the label items used below.
constexpr int CALLSIGN = 1, STAND = 6, ASSR = 10, ALRT = 13, AFL = 15, SI = 31;

// What one row of items measures and draws from pen (10, 100).
struct Row {
  // The pen x and the column count after the measuring pass from x 0; the drawn pair holds the
  // same after drawing from x 10.
  int measuredX = 0;
  int measuredColumns = 0;
  int drawnX = 0;
  int drawnColumns = 0;
};

class LabelItemsTest : public LabelTest {
 protected:
  Row RunRow(const LabelItemContext& context, const LabelLayoutSlot& items) {
    Row row;
    POINT pen{0, 0};
    // Measuring (last argument true) advances the pen and counts columns but draws and registers
    // nothing.
    for (const LabelItem& item : items) DrawLabelItem(context, item, Surface(), pen, row.measuredColumns, true);
    row.measuredX = pen.x;
    // Each pass keeps its own column counter, so both start from zero.
    pen = {10, 100};
    for (const LabelItem& item : items) DrawLabelItem(context, item, Surface(), pen, row.drawnColumns, false);
    row.drawnX = pen.x;
    return row;
  }

  std::vector<DrawRecord> Drawn(DrawOp op) {
    std::vector<DrawRecord> out;
    // Records accumulate across runs until ClearRecords is called.
    for (const DrawRecord& r : platform::Records(Surface())) {
      if (r.op == op) out.push_back(r);
    }
    return out;
  }

  // The pointer goes stale if Objects() grows afterwards.
  const hostsim::ScreenObject* Object(const std::string& id) {
    for (const auto& o : Objects()) {
      if (o.id == id) return &o;
    }
    return nullptr;
  }
};

TEST_F(LabelItemsTest, ItemsStartAtTheirColumnOrAfterTheirGap) {
  AddTraffic("ABC123");
  // With pressure altitude 0 under a 6000 transition altitude, AFL reads "A000": four characters,
  // 32 pixels.
  Report("ABC123").pressureAltitude = 0;
  Screen().TransitionAltitude = 6000;
  const LabelItemContext twr = Context("ABC123", {.kind = LabelKind::Twr});
  // The second and third numbers of an item act as a start column and a gap in characters; an item
  // starts at the later of the two.
  struct Case {
    LabelLayoutSlot items;
    int columns;
    int aflX;  // where AFL is drawn
  };
  // 8-pixel characters: ABC123 is 48 wide, A060 32.
  const Case cases[] = {
      {{{CALLSIGN, 0, 0}, {AFL, 8, 1}}, 12, 10 + 48 + 16},  // two X up to column 8
      {{{CALLSIGN, 0, 0}, {AFL, 8, 3}}, 13, 10 + 48 + 24},  // the gap overlaps the column: XX and a blank
      {{{AFL, 0, 5}}, 4, 10},                               // the first text of a row has no gap
      {{{ASSR, 9, 9}, {AFL, 0, 5}}, 4, 10},                 // an empty item takes no room
  };
  // In the first case the callsign ends at column 6 and 6 + 1 is short of 8, so AFL starts at
  // column 8, x = 10 + 64 and 8 + 4 = 12 columns. In the second, 6 + 3 = 9 passes 8, so x = 10 +
  // 72 and 13 columns.
  for (const Case& c : cases) {
    platform::ClearRecords(Surface());
    const Row row = RunRow(twr, c.items);
    EXPECT_EQ(row.measuredColumns, c.columns);
    EXPECT_EQ(row.drawnColumns, c.columns);
    EXPECT_EQ(row.drawnX - 10, row.measuredX) << "measuring advances as drawing does";
    const auto texts = Drawn(DrawOp::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "A000");
    EXPECT_EQ(texts.back().points[0].x, c.aflX);
    EXPECT_EQ(texts.back().points[0].y, 100);
  }
}

TEST_F(LabelItemsTest, MeasuringDrawsAndRegistersNothing) {
  AddTraffic("ABC123");
  const LabelItemContext gnd = Context("ABC123");
  POINT pen{0, 0};
  int columns = 0;
  for (const LabelItem& item : LabelLayoutSlot{{CALLSIGN, 0, 0}, {STAND, 0, 1}})
    DrawLabelItem(gnd, item, Surface(), pen, columns, true);
  // Six callsign characters are 48 pixels; the empty stand adds nothing.
  EXPECT_EQ(pen.x, 48);
  EXPECT_TRUE(platform::Records(Surface()).empty());
  EXPECT_TRUE(Objects().empty());
}

TEST_F(LabelItemsTest, ClickableFieldsRegisterEvenWhenEmpty) {
  AddTraffic("ABC123");
  RunRow(Context("ABC123"), {{CALLSIGN, 0, 0}, {STAND, 0, 1}, {ALRT, 0, 1}});
  // Both the callsign and the empty stand register, but ALRT does not.
  ASSERT_EQ(Objects().size(), 2u);  // ALRT is not clickable
  const hostsim::ScreenObject* callsign = Object("ABC123:1");
  ASSERT_NE(callsign, nullptr);
  EXPECT_EQ(callsign->type, 1203);
  EXPECT_TRUE(callsign->moveable);
  // The callsign's area runs from one pixel left of the pen to two pixels past its text, and from
  // 13 pixels above the baseline to 3 below it.
  EXPECT_EQ(callsign->area.left, 9);
  EXPECT_EQ(callsign->area.top, 100 - 13);  // lround(0.8 x 16)
  EXPECT_EQ(callsign->area.right, 10 + 48 + 2);
  EXPECT_EQ(callsign->area.bottom, 100 + 3);
  EXPECT_EQ(callsign->tooltip.rfind("ABC123", 0), 0u);
  // The empty stand after the callsign: three pixels wide at the pen.
  const hostsim::ScreenObject* stand = Object("ABC123:6");
  ASSERT_NE(stand, nullptr);
  // The stand's area starts one pixel left of the pen at 58 and is three pixels wide.
  EXPECT_EQ(stand->area.left, 57);
  EXPECT_EQ(stand->area.right, 60);
}

TEST_F(LabelItemsTest, ObjectTypesFollowKindModeAndPlan) {
  AddTraffic("ABC123");
  AddTraffic("NOPLAN", false);
  // Index 1 is Tower(3), the window that the 99421 object type clips against.
  Screen().TowerWindows.push_back(DisplayWindow::Tower(2));
  Screen().TowerWindows.push_back(DisplayWindow::Tower(3));
  DisplayWindow& tsw = Screen().TowerWindows[1];
  tsw.Left = 20, tsw.Top = 50, tsw.Right = 40, tsw.Bottom = 300;
  struct Case {
    const char* callsign;
    bool proMode;
    Options options;
    int type;  // 0: not registered
    const char* tooltip;
  };
  // Pro mode without identification gives 1202 with a plan and 1201 without. Twr gives 1102 and
  // 1101. A non-zero objectType replaces the default type. App and Apw register nothing when their
  // window is absent.
  const Case cases[] = {
      {"NOPLAN", false, {}, 1203, ""},
      {"ABC123", true, {.identified = false}, 1202, "ABC123"},
      {"NOPLAN", true, {.identified = false}, 1201, "Unassociated track"},
      {"ABC123", false, {.kind = LabelKind::Twr}, 1102, "ABC123"},
      {"NOPLAN", false, {.kind = LabelKind::Twr}, 1101, "Unassociated track"},
      {"ABC123", false, {.kind = LabelKind::Gnd, .objectType = 99421}, 99421, "ABC123"},
      // The display has no APP window 2 and no approach-path window 5.
      {"ABC123", false, {.kind = LabelKind::App, .objectType = 99312}, 0, ""},
      {"ABC123", false, {.kind = LabelKind::Apw, .objectType = 99705}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.callsign << " expecting " << c.type);
    // Pro mode is shared global state, so it is set again in each case.
    gShared.Equip_ProMode = c.proMode;
    Objects().clear();
    POINT pen{10, 100};
    int columns = 0;
    DrawLabelItem(Context(c.callsign, c.options), {CALLSIGN, 0, 0}, Surface(), pen, columns, false);
    if (c.type == 0) {
      EXPECT_TRUE(Objects().empty());
      continue;
    }
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0].type, c.type);
    // Only a prefix is compared, so an empty expected tooltip matches any.
    EXPECT_EQ(Objects()[0].tooltip.substr(0, std::string(c.tooltip).size()), c.tooltip);
  }
  // The TSW window's field is clipped to the window below its title strip.
  Objects().clear();
  POINT pen{10, 100};
  int columns = 0;
  DrawLabelItem(Context("ABC123", {.objectType = 99421}), {CALLSIGN, 0, 0}, Surface(), pen, columns, false);
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Objects()[0].area.left, 20);
  EXPECT_EQ(Objects()[0].area.right, 40);
  EXPECT_EQ(Objects()[0].area.top, 87);
  // At pen y 60 the top would be 60 - 13 = 47, which lies above the window's 15-pixel title strip,
  // so it is raised to 65.
  pen = {10, 60};
  DrawLabelItem(Context("ABC123", {.objectType = 99421}), {CALLSIGN, 0, 0}, Surface(), pen, columns, false);
  EXPECT_EQ(Objects()[1].area.top, 50 + 15);
}

TEST_F(LabelItemsTest, CallsignTakesTheAssumedAndOtherColours) {
  AddTraffic("ABC123");
  Screen().Label_Use_Assumed_Other_Colors = true;
  SetTextColor(Surface(), RGB(1, 2, 3));
  struct Case {
    int state;
    TrafficCategory category;
    COLORREF colour;
  };
  // A transfer to me takes the category colour, a transfer from me takes Color_Unknown even for an
  // arrival, and assumed keeps the caller's colour.
  const Case cases[] = {
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED, TrafficCategory::Arrival, Screen().Color_Arrival},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED, TrafficCategory::Departure, Screen().Color_Departure},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED, TrafficCategory::Other, Screen().Color_Unknown},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED, TrafficCategory::Arrival, Screen().Color_Unknown},
      {EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED, TrafficCategory::Arrival, RGB(1, 2, 3)},
  };
  for (const Case& c : cases) {
    Plan("ABC123").state = c.state;
    platform::ClearRecords(Surface());
    RunRow(Context("ABC123", {.category = c.category}), {{CALLSIGN, 0, 0}});
    ASSERT_EQ(Drawn(DrawOp::Text).size(), 1u);
    EXPECT_EQ(Drawn(DrawOp::Text)[0].textColor, c.colour) << "state " << c.state;
    EXPECT_EQ(GetTextColor(Surface()), RGB(1, 2, 3)) << "the caller's colour is put back";
  }
}

TEST_F(LabelItemsTest, FieldsPaintTheirFillAndBlinkInPlace) {
  AddTraffic("ABC123");
  // The alert entry gives ALRT the text "RWY INCURSION" on a warning fill. SI gets "AP>" from the
  // tracking id in the transfer-to-me state.
  gShared.AlertMap_RIM["ABC123"] = "ABC123";
  Plan("ABC123").state = EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED;
  Plan("ABC123").trackingCallsign = "EHAM_APP";
  Plan("ABC123").trackingId = "AP";
  Screen().LabelFields[LabelFieldsIndex(SI)][1] = true;
  gShared.BlinkPhase = true;

  // The surface is created before the snapshot, so its DC and font are not counted and the check
  // below sees only what drawing leaves behind.
  Surface();
  const platform::LiveObjectCounts before = platform::LiveObjects();
  const Row row = RunRow(Context("ABC123"), {{ALRT, 0, 0}, {SI, 0, 1, 10}});
  const auto fills = Drawn(DrawOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].brush.colour, Screen().Color_Warning);
  const auto texts = Drawn(DrawOp::Text);
  ASSERT_EQ(texts.size(), 1u) << "the blinking AP> is hidden in this phase";
  EXPECT_EQ(texts[0].text, "RWY INCURSION");
  EXPECT_EQ(texts[0].textColor, Screen().Color_WarningText);
  // The hidden field keeps its room: a blank and three characters.
  EXPECT_EQ(row.drawnX - 10, 8 * (13 + 1 + 3));
  EXPECT_EQ(platform::LiveObjects(), before);

  gShared.BlinkPhase = false;
  platform::ClearRecords(Surface());
  RunRow(Context("ABC123"), {{ALRT, 0, 0}, {SI, 0, 1, 10}});
  EXPECT_EQ(Drawn(DrawOp::Text).back().text, "AP>");
}

TEST_F(LabelItemsTest, FieldUnderThePointerIsFilledTranslucently) {
  AddTraffic("ABC123");
  // The transparency becomes the fill's alpha. The fill spans only the hovered callsign field, 9
  // to 60, and leaves the stand out.
  Screen().GroundLabel_Field_Transparency_Bg = 128;
  Screen().Color_SelectedFieldFill_Gnd = RGB(10, 20, 30);
  gInteraction.HoveredLabelItem = "ABC123:1";
  Surface();
  const platform::LiveObjectCounts before = platform::LiveObjects();
  RunRow(Context("ABC123"), {{CALLSIGN, 0, 0}, {STAND, 0, 1}});
  const auto fills = Drawn(DrawOp::PlusFillRectangle);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].plusBrush.foreground, Gdiplus::MakeARGB(128, 10, 20, 30));
  EXPECT_EQ(fills[0].rect.left, 9);
  EXPECT_EQ(fills[0].rect.right, 60);
  EXPECT_EQ(platform::LiveObjects(), before);

  // Transparency 0 fills nothing.
  Screen().GroundLabel_Field_Transparency_Bg = 0;
  platform::ClearRecords(Surface());
  RunRow(Context("ABC123"), {{CALLSIGN, 0, 0}});
  EXPECT_TRUE(Drawn(DrawOp::PlusFillRectangle).empty());
}

TEST_F(LabelItemsTest, HoveredLabelsShowPlaceholdersOfEmptyFields) {
  AddTraffic("ABC123");
  Plan("ABC123").received = false;
  struct Case {
    LabelItem item;
    const char* hovered;
    const char* plain;
  };
  // Placeholders appear only on a hovered label, and the plan here is marked not received.
  const Case cases[] = {
      {{27, 0, 0}, "ADEP", ""},       // no data
      {{8, 0, 0, 1}, "/W", ""},       // WTC
      {{16, 0, 0, 4}, " CFL", ""},    // no cleared level
      {{6, 0, 0}, "", ""},            // STAND only with received data
      {{32, 0, 0}, "STS", ""},        // STS with a valid plan
      {{13, 0, 0}, "", ""},           // ALRT has none
      {{99, 0, 0}, "", ""},           // no such field
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Field("ABC123", c.item, {.hovered = true}), c.hovered) << "code " << c.item[0];
    EXPECT_EQ(Field("ABC123", c.item), c.plain) << "code " << c.item[0];
  }
}

TEST_F(LabelItemsTest, HugeColumnsAreCut) {
  AddTraffic("ABC123");
  // The start is capped at column 1000, and the six callsign characters follow: 1006.
  const Row row = RunRow(Context("ABC123"), {{CALLSIGN, 2000000000, 2000000000}});
  EXPECT_EQ(row.measuredColumns, 1000 + 6);
}

}  // namespace
}  // namespace label_test

// The alerts list: rows in warning or caution colours, long callsigns cut,
// the acknowledgement objects of area alerts by their kind, and a window
// drawn in every display mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/lists/list_window_frame.h"
#include "lists_test_support.h"
#include "settings/alert_texts.h"

namespace display_test {
namespace {

class AlertsListTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    OpenDisplay("TowerMode");
    CAXscreen& d = Screen();
    d.AlertsWindow.Open = true;
    d.Color_WarningText = RGB(1, 0, 0);
    d.Color_CautionText = RGB(2, 0, 0);
    d.Color_WForeground = RGB(3, 0, 0);
  }
  static AlertEntry Alert(int level, const std::string& callsign, const std::string& text, const char* kind) {
    return AlertEntry{level, callsign, text, AlertKindIndex(kind)};
  }
  void Draw() { DrawWindow(&DrawAlertsList, AlertsWindowId); }
};

TEST_F(AlertsListTest, RowsShowTheirLevelAndAreaAlertsCanBeAcknowledged) {
  gShared.AlertList = {
      Alert(0, "KLM1234567X", "Runway incursion", "RIM"),
      Alert(1, "BAW2", "No contact", "No_Contact_Info"),
      Alert(0, "DLH3", "Area penetration", "APW"),
      // A configured text: the kind still counts, the wording does not.
      Alert(0, "AFR4", "Zone", "RVM"),
      Alert(0, "SAS5", "Area penetration", "Twy_Closed"),
  };
  Draw();
  // An 11-character callsign shows 9 and the ellipsis.
  EXPECT_EQ(ColourOf("KLM123456\x85"), RGB(1, 0, 0));
  EXPECT_EQ(ColourOf("BAW2"), RGB(2, 0, 0));
  EXPECT_EQ(ColourOf("Runway incursion"), RGB(3, 0, 0));
  EXPECT_EQ(Ids(AlertsWindowId), (std::vector<std::string>{"title", "close", "bg", "cs:DLH3", "cs:AFR4"}));
  // The object reaches over the whole row.
  const auto* object = Object(AlertsWindowId, "cs:DLH3");
  const ListScale s = ListScale::Current();
  EXPECT_EQ(object->area.right, Screen().AlertsWindow.Frame.Right - s.C(0.5));
  EXPECT_EQ(object->area.left, Screen().AlertsWindow.Frame.Left + s.W(5) - s.C(0.33));
  EXPECT_NE(TextRecord("ALERTS"), nullptr);
}

TEST_F(AlertsListTest, SizeFollowsTheAlertsInEveryDisplayMode) {
  const ListScale s = ListScale::Current();
  const WindowFrame& f = Screen().AlertsWindow.Frame;
  Draw();
  EXPECT_EQ(f.Bottom - f.Top, s.TitleHeight() + 2 * s.RowHeight());
  EXPECT_EQ(f.Right - f.Left, s.W(10) + s.C(34));

  Screen().List_Alerts_Items = 5;
  for (int i = 0; i < 6; ++i) gShared.AlertList.push_back(Alert(0, "C" + std::to_string(i), "Conflict", "RMCA"));
  gInteraction.DisplayInactive = true;
  gInteraction.GroundModeActive = gInteraction.TowerModeActive = false;
  Draw();
  EXPECT_EQ(f.Right - f.Left, s.W(26) + s.C(34));
  EXPECT_EQ(f.Bottom - f.Top, s.TitleHeight() + 6 * s.RowHeight());
  EXPECT_NE(Object(AlertsWindowId, "vslider"), nullptr);
}

}  // namespace
}  // namespace display_test

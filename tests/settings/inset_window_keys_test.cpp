// The APP and TSW window keys: every form in a global and in a display load,
// with and without keepWindowLayout, against a display with two APP windows
// and one TSW window; the reset and the creation copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/display_data.h"
#include "settings/setting_registry.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings_folder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Apply sends one line through CutSettingLine and ApplyEntries, the same cut-and-apply path a file
// load uses, without writing any file.
class InsetWindowKeysTest : public SettingsFolderTest {
 protected:
  static void Apply(const std::string& line, DisplayData* display, bool keepWindowLayout) {
    SettingEntry entry;
    // A line that CutSettingLine refuses is a fatal failure that returns from Apply only, so
    // ApplyEntries is never reached for it.
    ASSERT_TRUE(CutSettingLine(line, entry));
    SettingsLoader::ApplyEntries({entry}, display, keepWindowLayout);
  }
};

// Global passes a null display, and DisplayKeep passes the display with keepWindowLayout set.
enum Load { Global, Display, DisplayKeep };

// One line, the load it is read in, whether it is reported, and what it
// leaves (checked against the display, or the globals for a global load).
struct KeyCase {
  std::string line;
  Load load;
  bool reported;
  // The check runs on the display even for a Global case, where it confirms that the display was
  // left alone.
  std::function<void(const DisplayData&)> check;
};

// The display and its windows as SetUp left them.
void Untouched(const DisplayData& d) {
  // These are window 1's values as the loop builds it. Each case marked none must leave them, both
  // 99300 copies in the z-order and the two View copies unchanged.
  const DisplayWindow& w = d.ApproachWindows[0];
  EXPECT_FALSE(w.Open);
  EXPECT_EQ(w.Left, 100);
  EXPECT_EQ(w.Right, -1);
  EXPECT_EQ(w.Scale, 1.0);
  EXPECT_EQ(w.AltFilter, 0);
  EXPECT_FALSE(w.AutoRotation);
  EXPECT_EQ(d.TowerWindows[0].Scale, 1.0);
  EXPECT_EQ(d.TowerWindows[0].Centre.m_Latitude, 0.0);
  EXPECT_THAT(d.ZOrder, ElementsAre(17, 99300, 18, 99300));
  EXPECT_EQ(d.View.Window_APP_Scale, 10.0);
  EXPECT_EQ(d.View.Window_APP_AltFilter, 99900);
}

void Rect(const DisplayWindow& w, int left, int top, int right, int bottom) {
  EXPECT_EQ(w.Left, left);
  EXPECT_EQ(w.Top, top);
  EXPECT_EQ(w.Right, right);
  EXPECT_EQ(w.Bottom, bottom);
}

TEST_F(InsetWindowKeysTest, EveryFormStoresReportsOrPassesOver) {
  const auto none = [](const DisplayData& d) { Untouched(d); };
  const std::vector<KeyCase> cases = {
      // Layout: opening puts the id on top once, closing removes every copy;
      // both move the window to the given or default place.
      {"Window_APP = 1,1", Display, false,
       [](const DisplayData& d) {
         EXPECT_TRUE(d.ApproachWindows[0].Open);
         // With no edges given, the window goes to 100,100 with a 200x200 size, so Right and
         // Bottom are 300.
         Rect(d.ApproachWindows[0], 100, 100, 300, 300);
         // Both 99300 copies are replaced by a single copy at the top.
         EXPECT_THAT(d.ZOrder, ElementsAre(17, 18, 99300));
       }},
      {"Window_APP = 1,0", Display, false,
       [](const DisplayData& d) {
         // Closing also moves the window, and it removes every copy of the id from the order.
         EXPECT_FALSE(d.ApproachWindows[0].Open);
         Rect(d.ApproachWindows[0], 100, 100, 300, 300);
         EXPECT_THAT(d.ZOrder, ElementsAre(17, 18));
       }},
      {"Window_TSW = 1,1,10,20", Display, false,
       [](const DisplayData& d) {
         // The first field is a 1-based position in TowerWindows, not the window's Number, which
         // is 2 here. 10,20 plus the 200 default size gives 210,220, and the first tower window's
         // id is 99400.
         Rect(d.TowerWindows[0], 10, 20, 210, 220);
         EXPECT_EQ(d.ZOrder.back(), 99400);
       }},
      {"Window_APP = 2,1,0,5,15,40", Display, false,
       [](const DisplayData& d) {
         // The last two fields are width and height: 0+15 gives Right 15 and 5+40 gives Bottom 45.
         // The second approach window's id is 99301.
         Rect(d.ApproachWindows[1], 0, 5, 15, 45);
         EXPECT_EQ(d.ZOrder.back(), 99301);
       }},
      {"Window_APP = 1,1", Global, true, none},
      {"Window_APP = 1,1", DisplayKeep, false, none},
      {"Window_APP = 1", DisplayKeep, true, none},
      {"Window_APP = 1,1,10", Display, true, none},
      {"Window_APP = 3,1", Display, true, none},
      {"Window_APP = 0,1", Display, true, none},
      {"Window_APP = 1,2", Display, true, none},
      {"Window_APP = 1,1,-1,0", Display, true, none},
      {"Window_APP = 1,1,10,20,14,100", Display, true, none},
      {"Window_APP = 1,x", Display, true, none},
      // Edges beyond the 32-bit range.
      {"Window_APP = 1,1,2147483600,0,100,100", Display, true, none},
      {"Window_TSW = 1,1,0,2147483647", Display, true, none},

      // Centres.
      {"Window_TSW_CenterPos = 1,N052.18.00.000,E004.45.00.000", Display, false,
       [](const DisplayData& d) {
         EXPECT_DOUBLE_EQ(d.TowerWindows[0].Centre.m_Latitude, 52.3);
         EXPECT_DOUBLE_EQ(d.TowerWindows[0].Centre.m_Longitude, 4.75);
       }},
      {"Window_TSW_CenterPos = 1,N052.18.00.000,E004.45.00.000", DisplayKeep, false, none},
      {"Window_TSW_CenterPos = 1,N052.18.00.000,E004.45.00.000", Global, true, none},
      {"Window_TSW_CenterPos = 1", DisplayKeep, true, none},
      {"Window_APP_CenterPos = 1,XYZ", Display, true, none},
      {"Window_APP_CenterPos = 3,N052.18.00.000,E004.45.00.000", Display, true, none},
      {"Window_TSW_CenterPos = 1,N095.00.00.000,E004.45.00.000", Display, true, none},

      // Values: one value for the global or the display's copy, "n,value"
      // for window n alone.
      {"Window_APP_Scale = 100", Display, false,
       [](const DisplayData& d) {
         // A single value sets only the display's View copy; the window's own Scale is unchanged.
         EXPECT_EQ(d.View.Window_APP_Scale, 100.0);
         EXPECT_EQ(d.ApproachWindows[0].Scale, 1.0);
       }},
      {"Window_APP_Scale = 2,50", Display, false,
       [](const DisplayData& d) {
         // "2,50" reaches only the second window, and the View copy stays at 10.
         EXPECT_EQ(d.ApproachWindows[1].Scale, 50.0);
         EXPECT_EQ(d.ApproachWindows[0].Scale, 1.0);
         EXPECT_EQ(d.View.Window_APP_Scale, 10.0);
       }},
      {"Window_APP_Scale = 2,50", DisplayKeep, false, none},
      {"Window_APP_Scale = 2,50", Global, true, none},
      {"Window_APP_Scale = 100.5", Display, true, none},
      {"Window_APP_Scale = nan", Display, true, none},
      {"Window_APP_Scale = 1,nan", Display, true, none},
      {"Window_TSW_Scale = 5000", Display, false,
       [](const DisplayData& d) { EXPECT_EQ(d.View.Window_TSW_Scale, 5000.0); }},
      {"Window_TSW_Scale = 1,100000", Display, false,
       [](const DisplayData& d) { EXPECT_EQ(d.TowerWindows[0].Scale, 100000.0); }},
      {"Window_APP_AltFilter = 1,5000,7", Display, false,
       [](const DisplayData& d) {
         // The third field is ignored, and the other window keeps 0.
         EXPECT_EQ(d.ApproachWindows[0].AltFilter, 5000);
         EXPECT_EQ(d.ApproachWindows[1].AltFilter, 0);
       }},
      {"Window_APP_AltFilter = 99901", Display, true, none},
      {"Window_APP_AltFilter = ", Display, false, none},
      {"Window_APP_AltFilter = ", Global, true, none},
      {"Window_APP_Extensions = ,", Display, false, none},
      {"Window_APP_Extensions = 2,999", Display, false,
       [](const DisplayData& d) { EXPECT_EQ(d.ApproachWindows[1].Extensions, 999); }},
      {"Window_APP_Extensions_TickWidth = 1,0.5", Display, false,
       [](const DisplayData& d) { EXPECT_EQ(d.ApproachWindows[0].TickWidth, 0.5); }},
      {"Window_APP_Extensions_TickWidth = 99.1", Display, true, none},

      // Rotation: the three spellings of Auto keep the degrees; a number
      // clears the flag.
      {"Window_APP_Rotation = auto", Display, false,
       [](const DisplayData& d) {
         // Degrees stays 0 when the flag is set.
         EXPECT_TRUE(d.View.Window_APP_Rotation.Auto);
         EXPECT_EQ(d.View.Window_APP_Rotation.Degrees, 0.0);
       }},
      {"Window_APP_Rotation = 1, 45", Display, false,
       [](const DisplayData& d) {
         // A space after the comma is accepted before a number but not before Auto, which is
         // reported just below.
         EXPECT_FALSE(d.ApproachWindows[0].AutoRotation);
         EXPECT_EQ(d.ApproachWindows[0].Rotation, 45.0);
       }},
      {"Window_TSW_Rotation = 1,AUTO", Display, false,
       [](const DisplayData& d) { EXPECT_TRUE(d.TowerWindows[0].AutoRotation); }},
      {"Window_APP_Rotation = 1, Auto", Display, true, none},
      {"Window_APP_Rotation = 1,Auto", Global, true, none},
      {"Window_APP_Rotation = AutO", Display, true, none},
      {"Window_APP_Rotation = 2,400", Display, true, none},
      {"Window_APP_Rotation = -400", Global, true, none},

      // Counts and switches.
      {"Window_APP_Number = 2,5", Display, false,
       [](const DisplayData& d) { EXPECT_EQ(d.View.Window_APP_Number, 2); }},
      {"Window_APP_Number = 11", Display, true, none},
      {"Window_APP_Draw_Scale = yes", Display, true, none},
      {"Window_APP_Sync_Maps = 1", Display, true, none},
      {"Window_APP_DefPos = 50,60", Display, true, none},
      {"Window_APP_DefPos = 100", Global, true, none},
      {"Window_APP_DefSize = 14,200", Global, true, none},
      {"Window_TSW_DefSize = 15,15,15", Global, true, none},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.line + (c.load == Global ? " (global)" : c.load == DisplayKeep ? " (keep layout)" : ""));
    // Each case starts from reset globals and a freshly built display, so no case sees another's
    // changes.
    ResetSettingsState();
    DisplayData display;
    display.ApproachWindows.push_back(DisplayWindow::Approach(1));
    display.ApproachWindows.push_back(DisplayWindow::Approach(2));
    display.TowerWindows.push_back(DisplayWindow::Tower(2));
    // The duplicate 99300 makes any change to the order visible to Untouched.
    display.ZOrder = {17, 99300, 18, 99300};
    Apply(c.line, c.load == Global ? nullptr : &display, c.load == DisplayKeep);
    // Each reported case must produce exactly one invalid item and each accepted case none.
    EXPECT_EQ(gSettings.SettingsInvalidItems.size(), c.reported ? 1u : 0u);
    // Every key in the table is recognised, so refusals show up only as invalid items.
    EXPECT_THAT(gSettings.SettingsUnrecognizedItems, IsEmpty());
    c.check(display);
  }
}

TEST_F(InsetWindowKeysTest, GlobalValuesAndTheirResetAndCreationCopies) {
  EXPECT_EQ(gSettings.Window_TSW_Scale, 10.0);  // until the first reset
  WriteMain(
      "Window_APP_Rotation = Auto\n"
      "Window_APP_Scale = 20\n"
      "Window_TSW_Rotation = 15\n"
      "Window_APP_DefPos = 5,6\n"
      "Window_TSW_DefSize = 300,15\n"
      "Window_TSW_Sync_RawVideo = 0\n"
      "Window_APP_Draw_NorthRef = 0\n"
      "Window_TSW_Number = 3\n");
  // This is a global load of the main file.
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, false);
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
  // The file sets no TSW scale, yet the value is now 100 instead of the 10 seen before, so the
  // load's reset supplied it.
  EXPECT_EQ(gSettings.Window_TSW_Scale, 100.0);
  // "Auto" with a capital A is one of the accepted spellings.
  EXPECT_EQ(gSettings.Window_APP_Rotation, (WindowRotation{true, 0.0}));
  EXPECT_EQ(gSettings.Window_TSW_Rotation, (WindowRotation{false, 15.0}));
  EXPECT_EQ(gSettings.Window_APP_DefPos.x, 5);
  EXPECT_EQ(gSettings.Window_TSW_DefSize.cx, 300);
  EXPECT_FALSE(gSettings.Window_TSW_Sync_RawVideo);

  // A new display takes the values; its own section changes only its copy,
  // and a later global reload does not reach it.
  DisplayData display;
  // The display's View takes copies of the globals at this point.
  CopySettingsAtDisplayCreation(display);
  // The ICAO is set after the copy, so the [EHAM] section applies to this display on the next
  // display load.
  display.View.AirportIcao = "EHAM";
  EXPECT_EQ(display.View.Window_APP_Scale, 20.0);
  EXPECT_FALSE(display.View.Window_APP_Draw_NorthRef);
  EXPECT_EQ(display.View.Window_TSW_Number, 3);
  WriteMain("Window_APP_Scale = 30\n[EHAM]\nWindow_TSW_Number = 2\n");
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, false);
  SettingsLoader::Load(&display, SettingsLoader::MainFile, false, true);
  EXPECT_EQ(gSettings.Window_APP_Scale, 30.0);
  // The second global file no longer names APP rotation, so the reload resets it to the default
  // WindowRotation.
  EXPECT_EQ(gSettings.Window_APP_Rotation, (WindowRotation{}));
  // Neither the global reload nor the display load of the same file changes the display's copy
  // from 20.
  EXPECT_EQ(display.View.Window_APP_Scale, 20.0);
  EXPECT_TRUE(display.View.Window_APP_Rotation.Auto);
  EXPECT_EQ(display.View.Window_TSW_Number, 2);
  // The [EHAM] line reaches only the display, and the global count falls back to 1 after the
  // reload.
  EXPECT_EQ(gSettings.Window_TSW_Number, 1);
}

}  // namespace

// The List_ keys beyond the key table of setting_keys_test.cpp: the
// runway-end window keys of an airport section, and a settings file that
// holds every List_ key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/display_data.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings_folder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ListKeysTest : public SettingsFolderTest {
 protected:
  // A display of an airport whose runway ends are 09 and 27 (first runway)
  // and 18 and 36 (second), each with its inbound and outbound window.
  static void AddRunwayEndWindows(DisplayData& d) {
    int index = 0;
    for (const char* end : {"09", "27", "18", "36"}) {
      d.InboundWindows.emplace(end, RunwayEndWindow(index, {100, 100}));
      d.OutboundWindows.emplace(end, RunwayEndWindow(index, {100, 100}));
      ++index;
    }
  }
  static void Apply(const std::string& line, DisplayData* display) {
    SettingEntry entry;
    ASSERT_TRUE(CutSettingLine(line, entry));
    SettingsLoader::ApplyEntries({entry}, display, false);
  }
  static std::vector<std::string> TakeInvalid() { return std::exchange(gSettings.SettingsInvalidItems, {}); }
};

TEST_F(ListKeysTest, RunwayEndWindowKeysSetStateCornerAndWindowOrder) {
  DisplayData d;
  AddRunwayEndWindows(d);
  d.ZOrder = {17, 99101, 18, 99100, 99201};
  const auto window = [&d](const char* end) { return d.InboundWindows.at(end); };

  // Every window opens, stacked in designator order; the outbound ids stay.
  Apply("List_Inbound=*,1", &d);
  EXPECT_EQ(d.ZOrder, (std::vector<int>{17, 18, 99201, 99100, 99102, 99101, 99103}));
  EXPECT_TRUE(window("36").Open);

  // One window follows its runway end: out of the order until it is active.
  Apply("List_Inbound=27, 2", &d);
  EXPECT_FALSE(window("27").Open);
  EXPECT_TRUE(window("27").AutoOpen);
  EXPECT_EQ(d.ZOrder, (std::vector<int>{17, 18, 99201, 99100, 99102, 99103}));

  // Refused entries change nothing at all.
  for (const char* value : {"27 ,1", "27l,1", "*,3", "*,1,50", "09,x", "27,1,x,60", "09,1,2,3,4", "*"}) {
    Apply(std::string("List_Inbound=") + value, &d);
    EXPECT_THAT(TakeInvalid(), ElementsAre(std::string("List_Inbound (") + value + ")"));
  }
  EXPECT_EQ(d.ZOrder, (std::vector<int>{17, 18, 99201, 99100, 99102, 99103}));
  EXPECT_TRUE(window("27").AutoOpen);

  // Closing all moves all and takes every inbound id out of the order.
  Apply("List_Inbound=*,0,50,60", &d);
  EXPECT_EQ(d.ZOrder, (std::vector<int>{17, 18, 99201}));
  for (const auto& [end, w] : d.InboundWindows) {
    EXPECT_FALSE(w.Open || w.AutoOpen) << end;
    EXPECT_EQ(w.Left, 50) << end;
    EXPECT_EQ(w.Top, 60) << end;
  }

  // An outbound window opens on top of everything at its corner.
  Apply("List_Outbound=18,1,50,400", &d);
  EXPECT_EQ(d.ZOrder, (std::vector<int>{17, 18, 99201, 99202}));
  EXPECT_EQ(d.OutboundWindows.at("18").Top, 400);
  EXPECT_THAT(TakeInvalid(), IsEmpty());
}

TEST_F(ListKeysTest, RunwayEndWindowKeysBelongToAnAirportSectionWithWindows) {
  Apply("List_Inbound=*,1", nullptr);
  Apply("List_Outbound=09,1", nullptr);
  EXPECT_THAT(TakeInvalid(), ElementsAre("List_Inbound (*,1)", "List_Outbound (09,1)"));
  // A tower display has no runway-end windows: "*" does nothing quietly.
  DisplayData tower;
  const std::vector<int> order = tower.ZOrder;
  Apply("List_Outbound=*,1", &tower);
  Apply("List_Outbound=09,1", &tower);
  EXPECT_THAT(TakeInvalid(), ElementsAre("List_Outbound (09,1)"));
  EXPECT_EQ(tower.ZOrder, order);
}

TEST_F(ListKeysTest, AFileWithEveryListKeyLoadsWithoutProblems) {
  CopyFixtureFolder("list_keys");
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, IsEmpty());
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
  EXPECT_EQ(gSettings.List_Inbound_DefPos.x, 900);

  DisplayData d;
  d.View.AirportIcao = "EHAM";
  AddRunwayEndWindows(d);
  SettingsLoader::Load(&d, SettingsLoader::MainFile, false, false);
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, IsEmpty());
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
  // The display took the global part and its section.
  EXPECT_TRUE(d.StandsWindow.Open);
  EXPECT_EQ(d.StandsWindow.Frame.Left, 600);
  EXPECT_EQ(d.List_Departure_Sort, 2);
  EXPECT_EQ(d.View.List_Outbound_SID_MaxChars, 5);
  EXPECT_TRUE(d.InboundWindows.at("36").AutoOpen);
  EXPECT_TRUE(d.OutboundWindows.at("09").Open);
  EXPECT_EQ(d.ZOrder.back(), 99200);
}

}  // namespace

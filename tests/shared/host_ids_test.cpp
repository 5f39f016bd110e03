// The numbered window families' object types: every type the encoders give
// decodes to the window, part and plan it was made from, and no two of them
// meet.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

#include "shared/host_ids.h"

namespace {

// One numbered window family as the test expects it: how many windows it has and whether they
// carry label and menu object types.
struct Family {
  WindowFamily Id;
  int Windows;
  bool Labels, Menu;
};

TEST(HostIds, WindowObjectTypesDecodeToWhatTheyNameAndNeverMeet) {
  const Family families[] = {
      {WindowFamily::ApproachPath, 100, true, true}, {WindowFamily::Inbound, 100, false, false},
      {WindowFamily::Outbound, 100, false, false},   {WindowFamily::ApproachInset, 10, true, true},
      {WindowFamily::TowerInset, 10, true, true},    {WindowFamily::WindRose, 100, false, false},
  };
  // Every decoded type is recorded here; a failed emplace means two encodings produced the same
  // number.
  std::map<int, std::tuple<WindowFamily, int, WindowPart, LabelPlan>> seen;
  const auto check = [&seen](int type, WindowFamily family, int index, WindowPart part, LabelPlan plan) {
    const std::optional<WindowObject> object = DecodeWindowObject(type);
    ASSERT_TRUE(object) << type;
    EXPECT_EQ(object->Family, family) << type;
    EXPECT_EQ(object->Index, index) << type;
    EXPECT_EQ(object->Part, part) << type;
    EXPECT_EQ(object->WindowId(), WindowIdBase(family) + index) << type;
    // Approach inset labels are encoded with only one plan, so their decoded Plan is not compared.
    if (part == WindowPart::Label && family != WindowFamily::ApproachInset) {
      EXPECT_EQ(object->Plan, plan) << type;
    }
    EXPECT_TRUE(seen.emplace(type, std::tuple{family, index, part, plan}).second) << type << " named twice";
  };
  for (const Family& f : families) {
    for (int i = 0; i < f.Windows; ++i) {
      // A family's window ids run on from its base, so window i is the base plus i.
      const int window = WindowIdBase(f.Id) + i;
      check(window, f.Id, i, WindowPart::Window, LabelPlan::None);
      if (f.Menu) check(WindowMenuObjectType(window), f.Id, i, WindowPart::Menu, LabelPlan::None);
      if (!f.Labels) continue;
      // The approach inset gets a single label type per window, so the plan loop stops after None.
      const bool onePlan = f.Id == WindowFamily::ApproachInset;
      for (LabelPlan plan : {LabelPlan::None, LabelPlan::Correlated, LabelPlan::ByCallsign}) {
        check(WindowLabelObjectType(window, plan), f.Id, i, WindowPart::Label, plan);
        if (onePlan) break;
      }
    }
  }
  // The main picture's labels, and types outside the blocks.
  for (LabelPlan plan : {LabelPlan::None, LabelPlan::Correlated, LabelPlan::ByCallsign})
    EXPECT_EQ(MainLabelPlan(GroundLabelObjectType(plan)), plan);
  // Tower labels have only two plans: false decodes to None and true to Correlated.
  EXPECT_EQ(MainLabelPlan(TowerLabelObjectType(false)), LabelPlan::None);
  EXPECT_EQ(MainLabelPlan(TowerLabelObjectType(true)), LabelPlan::Correlated);
  // These types lie outside every block; index 50 is past the 10 approach inset windows, so that
  // id decodes to nothing.
  for (int type : {TopBarObjectType, StandsWindowId, AircraftObjectType, ApproachInsetWindowIdBase + 50, 100000})
    EXPECT_FALSE(DecodeWindowObject(type)) << type;
}

}  // namespace

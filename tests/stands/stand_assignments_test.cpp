#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "stands/stand_assignments.h"

namespace {

// The labels' look-up finds what the map holds after every kind of change,
// in a table large enough that callsigns share their first slot.
TEST(StandAssignmentMapTest, LookUpFollowsEveryChange) {
  StandAssignmentMap map;
  EXPECT_EQ(map.Find("ABC1"), nullptr);
  for (int i = 0; i < 200; ++i) map["ABC" + std::to_string(i)] = {"EHAM", "D" + std::to_string(i), false};
  for (int i = 0; i < 200; ++i) {
    const StandAssignment* found = map.Find("ABC" + std::to_string(i));
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(found->stand, "D" + std::to_string(i));
  }
  EXPECT_EQ(map.Find("ABC200"), nullptr);
  EXPECT_EQ(map.Find("ABC"), nullptr);

  // A value changed in place shows at once; removed and added entries too.
  map.find("ABC7")->second.stand = "E7";
  EXPECT_EQ(map.Find("ABC7")->stand, "E7");
  map.erase("ABC7");
  map.erase(map.find("ABC8"));
  EXPECT_EQ(map.Find("ABC7"), nullptr);
  EXPECT_EQ(map.Find("ABC8"), nullptr);
  map["XYZ9"] = {"EHRD", "A1", true};
  EXPECT_TRUE(map.Find("XYZ9")->changed);
  EXPECT_EQ(map.Find("ABC9")->stand, "D9");

  // Long callsigns, kept in the slot up to 15 characters and compared in
  // the map beyond, are told apart by their whole text.
  map[std::string(15, 'L')] = {"EHAM", "L15", false};
  map[std::string(20, 'L')] = {"EHAM", "L20", false};
  EXPECT_EQ(map.Find(std::string(15, 'L'))->stand, "L15");
  EXPECT_EQ(map.Find(std::string(20, 'L'))->stand, "L20");
  EXPECT_EQ(map.Find(std::string(16, 'L')), nullptr);
  EXPECT_EQ(map.Find(std::string(14, 'L')), nullptr);

  // A copy and a moved-to map find in their own entries; a cleared map
  // finds nothing.
  StandAssignmentMap copy(map);
  copy["XYZ9"].stand = "A2";
  EXPECT_EQ(copy.Find("XYZ9")->stand, "A2");
  EXPECT_EQ(map.Find("XYZ9")->stand, "A1");
  StandAssignmentMap moved(std::move(map));
  EXPECT_EQ(moved.Find("XYZ9")->stand, "A1");
  copy = moved;
  EXPECT_EQ(copy.Find("XYZ9")->stand, "A1");
  moved.clear();
  EXPECT_EQ(moved.Find("XYZ9"), nullptr);
  EXPECT_EQ(copy.Find("ABC9")->stand, "D9");
}

}  // namespace

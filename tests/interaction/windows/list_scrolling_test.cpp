// Clicks on a list's scroll bar: steps, pages and the jump of a right click
// on the track.
#include "interaction/windows/list_scrolling.h"

#include <gtest/gtest.h>

#include <optional>

#include "host/api/EuroScopePlugIn.h"
#include "settings/display_windows.h"
#include "settings/settings_state.h"

namespace {

constexpr int L = EuroScopePlugIn::BUTTON_LEFT;
constexpr int R = EuroScopePlugIn::BUTTON_RIGHT;

TEST(ListScrolling, StepsAndPagesStayWithinTheRows) {
  const SliderTravel travel{0, 100};
  struct Case {
    const char* id;
    int button, first, rows, shown;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"up", L, 45, 50, 10, 44},          {"up", L, 0, 50, 10, 0},
      {"down", L, 45, 50, 10, 40},        {"down", L, 5, 50, 10, 6},
      {"down", L, 0, 3, 10, 0},           {"sliderdown", L, 0, 3, 10, 0},
      {"sliderdown", L, 5, 50, 10, 15},   {"sliderdown", L, 35, 50, 10, 40},
      {"sliderup", L, 5, 50, 10, 0},      {"sliderup", L, 25, 50, 10, 15},
      {"up", R, 5, 50, 10, std::nullopt}, {"title", L, 5, 50, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrolledFirstRow(c.id, c.button, 0, c.first, c.rows, c.shown, travel), c.expected)
        << c.id << " button " << c.button << " first " << c.first;
  }
}

TEST(ListScrolling, RightClickOnTheTrackJumpsToTheRowUnderIt) {
  const SliderTravel travel{100, 300};
  // Half way down 100 rows: row 50, centred in a page of 10.
  EXPECT_EQ(ScrolledFirstRow("sliderdown", R, 200, 0, 100, 10, travel), 45);
  EXPECT_EQ(ScrolledFirstRow("sliderup", R, 299, 0, 100, 10, travel), 90);
  EXPECT_EQ(ScrolledFirstRow("sliderup", R, 50, 60, 100, 10, travel), 0);
  // Fewer rows than the window shows: 0 wins.
  EXPECT_EQ(ScrolledFirstRow("sliderdown", R, 200, 0, 3, 10, travel), 0);
  // A track without height jumps to the top instead of dividing by zero.
  EXPECT_EQ(ScrolledFirstRow("sliderdown", R, 200, 7, 100, 10, SliderTravel{150, 150}), 0);
}

TEST(ListScrolling, ListTravelRunsBetweenTheArrowButtons) {
  ResetSettingsState();
  WindowFrame frame;
  frame.Top = 100;
  frame.Bottom = 300;
  const SliderTravel travel = ListSliderTravel(frame);
  EXPECT_EQ(travel.Top, 100 + 15 + 16 + 1 + 18);
  EXPECT_EQ(travel.Bottom, 300 - 18 - 2);
}

}  // namespace

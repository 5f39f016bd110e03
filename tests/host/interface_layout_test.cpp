// The interface's binary shape, which the host relies on when it calls a
// module: the sizes of the handles passed by value and the order of the
// display's virtual callbacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "host/api/EuroScopePlugIn.h"

using namespace EuroScopePlugIn;

namespace {

constexpr std::size_t kPointer = sizeof(void*);

TEST(HostInterface, HandlesHaveTheHostsSizes) {
  struct Case {
    const char* name;
    std::size_t size, expected;
  };
  const Case cases[] = {
      {"CPosition", sizeof(CPosition), 16},
      {"CFlightPlan", sizeof(CFlightPlan), kPointer},
      {"CRadarTarget", sizeof(CRadarTarget), kPointer},
      {"CRadarTargetPositionData", sizeof(CRadarTargetPositionData), 2 * kPointer},
      {"CController", sizeof(CController), 2 * kPointer},
      {"CSectorElement", sizeof(CSectorElement), 2 * kPointer},
      // The virtual table, the host's view and the plug-in object.
      {"CRadarScreen", sizeof(CRadarScreen), 3 * kPointer},
  };
  for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
  EXPECT_FALSE(std::has_virtual_destructor_v<CRadarScreen>);
  EXPECT_TRUE(std::is_abstract_v<CRadarScreen>);
}

#if defined(__GNUC__)
// The slot of a virtual member function in its class's table: the Itanium
// ABI (GCC and clang, also for Windows targets of mingw) stores a pointer to
// a virtual member as one plus the slot's byte offset.
template <class F>
std::ptrdiff_t Slot(F member) {
  static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t words[2];
  std::memcpy(words, &member, sizeof words);
  return (words[0] - 1) / static_cast<std::ptrdiff_t>(kPointer);
}

TEST(HostInterface, DisplayCallbacksTakeTheHostsSlots) {
  using S = CRadarScreen;
  const std::ptrdiff_t slots[] = {
      Slot(&S::OnAsrContentLoaded),
      Slot(&S::OnAsrContentToBeSaved),
      Slot(&S::OnRefresh),
      Slot(&S::OnAsrContentToBeClosed),
      Slot(&S::OnControllerPositionUpdate),
      Slot(&S::OnControllerDisconnect),
      Slot(&S::OnRadarTargetPositionUpdate),
      Slot(&S::OnFlightPlanDisconnect),
      Slot(&S::OnFlightPlanFlightPlanDataUpdate),
      Slot(&S::OnFlightPlanControllerAssignedDataUpdate),
      Slot(&S::OnFlightPlanFlightStripPushed),
      Slot(&S::OnCompileCommand),
      Slot(&S::OnOverScreenObject),
      Slot(&S::OnButtonDownScreenObject),
      Slot(&S::OnButtonUpScreenObject),
      Slot(&S::OnClickScreenObject),
      Slot(&S::OnDoubleClickScreenObject),
      Slot(&S::OnMoveScreenObject),
      Slot(&S::OnFunctionCall),
  };
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(std::size(slots)); ++i)
    EXPECT_EQ(slots[i], i) << "callback " << i;
}
#endif

}  // namespace

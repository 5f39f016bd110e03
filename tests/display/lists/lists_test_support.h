// List-window tests draw one window of a ground display at EHAM as phase 3
// would, on a fresh recording surface, and look at its texts, colours and
// screen objects.
#pragma once

#include <string>
#include <vector>

#include "../traffic_test_support.h"
#include "display/drawing_objects.h"
#include "display/refresh_parts.h"

namespace display_test {

class ListsTest : public TrafficTest {
 protected:
  using WindowDrawing = void (*)(HDC, int, CAXscreen&, WindowDrawingSet&);

  void DrawWindow(WindowDrawing draw, int windowId) {
    HDC dc = FreshSurface();
    WindowDrawingSet set(dc, Screen());
    platform::ClearRecords(dc);
    draw(dc, windowId, Screen(), set);
  }

  // The colour a text was drawn in; -1 when it was not drawn.
  long long ColourOf(const std::string& text) const {
    const platform::DrawRecord* r = TextRecord(text);
    return r ? static_cast<long long>(r->textColor) : -1;
  }
  // The ids of the objects of a type, in the order registered.
  std::vector<std::string> Ids(int type) {
    std::vector<std::string> ids;
    for (const auto& o : Objects(type)) ids.emplace_back(o.id);
    return ids;
  }
};

}  // namespace display_test

// The rows of the scrollable lists of a display: stands (17), arrivals
// (18), departures (19), alerts (20) and the map-selection window (21),
// for the clicks and double clicks on the scroll bar, the thumb's drag and
// the mouse wheel, which move the first row each shows; a first row is
// never stored below 0.
#pragma once

#include <optional>
#include <string_view>

#include "interaction/windows/list_scrolling.h"

struct DisplayWindowState;

struct ScrollableList {
  int* FirstRow = nullptr;
  int Rows = 0;   // rows the list has
  int Items = 0;  // rows it shows
  // Where the thumb's drag and a right click on the track are measured.
  SliderTravel Travel;
};

// The list of window `windowId`; nothing for any other window.
std::optional<ScrollableList> ScrollableListOf(DisplayWindowState& display, int windowId);

// Moves the first row by `rows` (positive: further down the list); down
// no further than the last full page, never below 0.
void ScrollListBy(const ScrollableList& list, int rows);

// A click with `button` at height `pointY` on object `id` of the list's
// window: the scroll bar's arrows and track move the first row as
// ScrolledFirstRow says; any other object leaves it. True when the object
// is one of those.
bool ScrollListByClick(const ScrollableList& list, std::string_view id, int button, int pointY);

// The rows of the scrollable lists of a display: stands (17), arrivals
// (18), departures (19), alerts (20) and the map-selection window (21),
// for the double click, the slider drag and the mouse wheel, which move the
// first row each shows; a first row is never stored below 0.
#pragma once

#include <optional>

struct DisplayWindowState;

struct ScrollableList {
  int* FirstRow = nullptr;
  int Rows = 0;   // rows the list has
  int Items = 0;  // rows it shows
};

// The list of window `windowId`; nothing for any other window.
std::optional<ScrollableList> ScrollableListOf(DisplayWindowState& display, int windowId);

// Moves the first row by `rows` (positive: further down the list); down
// no further than the last full page, never below 0.
void ScrollListBy(const ScrollableList& list, int rows);

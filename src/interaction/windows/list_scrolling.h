// Clicks on the scroll bar of a list window: the arrows step one row, the
// track above and below the thumb one page, and a right click on the track
// jumps to where it was clicked.
#pragma once

#include <optional>
#include <string_view>

struct WindowFrame;

// Where a right click on the track is measured: the top and bottom of the
// thumb's travel in display pixels.
struct SliderTravel {
  double Top = 0.0;
  double Bottom = 0.0;
};

// The travel of the stands, arrivals, departures and alerts lists.
SliderTravel ListSliderTravel(const WindowFrame& frame);
// The travel of the map-selection window (no header strip).
SliderTravel MapSelectionSliderTravel(const WindowFrame& frame);

// The first row that puts the row at height `pointY` of the travel in the
// middle of the window (right click on the track, slider drag), within
// 0 ... rows - shown.
int FirstRowAtTrackPoint(int pointY, int rows, int shown, const SliderTravel& travel);

// The first row shown after a click on an arrow or the track of the scroll
// bar (ScrollBarIds) with `button` at height `pointY`, for `rows` rows of
// which the window shows `shown`; never below 0. Nothing for another object
// or a button the object does not take.
std::optional<int> ScrolledFirstRow(std::string_view id, int button, int pointY, int firstRow, int rows, int shown,
                                    const SliderTravel& travel);

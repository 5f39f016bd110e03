// What the frame that every window shares does on a click (FrameIds): the
// title stacks the window, the close button closes it, the zoom buttons of
// the APP and TSW windows step their scale.
#pragma once

#include <functional>
#include <string_view>

#include "interaction/input/click_handlers.h"

struct DisplayWindowState;

// A click on the title of window click.Type brings it to the front (left
// button) or sends it to the back (right); a left click on its close
// button runs `close`. True when the click was on either.
bool WindowFrameClick(DisplayWindowState& display, const ScreenClick& click, const std::function<void()>& close);

// 1 for the zoom-in button, -1 for the zoom-out button, 0 for any other
// object.
int ZoomButtonStep(std::string_view id);

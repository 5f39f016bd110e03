// Dragging an aircraft label: the offset of the label from its aircraft is
// kept per callsign, in the display's table for the main picture and in
// each APP, TSW and approach-path window's own table.
#pragma once

#include <string_view>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;
struct LabelSource;

// One drag call on label object `id` (the callsign, or callsign:field) of
// type `objectType`; a callsign without a radar target changes nothing.
void DragLabel(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType, const LabelSource& source,
               std::string_view id, POINT point, bool released);

// A label table above this many entries is emptied before it takes a new one.
inline constexpr std::size_t MaxLabelOffsetEntries = 1000;

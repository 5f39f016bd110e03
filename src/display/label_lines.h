// What the labels of aircraft share on the main display and in the
// approach-path windows: the traffic category of a flight, the label's lines
// measured once and drawn from the top, its box, and the translucent box of
// the emphasised aircraft.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "interaction/labels/label_items.h"
#include "platform/gdi.h"
#include "settings/label_layout.h"

inline constexpr int LabelLineCount = 4;

// Arrival when the received plan's destination occurs in `airport`, else
// departure when its origin does, else other.
TrafficCategory TrafficCategoryOf(const EuroScopePlugIn::CFlightPlan& plan, const std::string& airport);
// The layout category (LayoutCategoryArr …): UNC without a valid plan.
int LabelLayoutCategory(const EuroScopePlugIn::CFlightPlan& plan, TrafficCategory category);

// The four lines of a label worked out and measured: the widest line is the
// label's width; a line shows when it places text.
struct MeasuredLabel {
  std::array<const LabelLayoutSlot*, LabelLineCount> Lines{};
  // The items of every line, line after line (one list per label).
  std::vector<LabelItemLayout> Items;
  std::array<bool, LabelLineCount> HasText{};
  int Width = 0;
};
MeasuredLabel MeasureLabel(const LabelItemContext& context, const LabelLayoutSlots& layouts, int layoutKind,
                           int layoutCategory, HDC dc);
// The same into `label`, for a caller that measures one label after another:
// the item list keeps its room from the label before.
void MeasureLabel(const LabelItemContext& context, const LabelLayoutSlots& layouts, int layoutKind,
                  int layoutCategory, HDC dc, MeasuredLabel& label);

// The box around a label whose lines hang from the anchor (ax, ay), `cy`
// the line unit: line 0 one unit above the anchor, lines below it only when
// they show.
RECT LabelBox(const MeasuredLabel& label, int ax, int ay, int cy);
// The lines drawn from the top, at ax + 1.
void DrawLabelLines(const LabelItemContext& context, const MeasuredLabel& label, HDC dc, int ax, int ay, int cy);

// The emphasised label's box: a translucent fill and border through GDI+
// (alpha below 1: none), drawn with the text alignment `entryAlign`; the
// alignment is left and baseline afterwards.
void EmphasiseLabelBox(HDC dc, const RECT& box, int fillAlpha, COLORREF fill, int borderAlpha, COLORREF border,
                       int borderWidth, UINT entryAlign);

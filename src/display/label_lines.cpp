/*
 * Classifies a flight against an airport text, picks its layout category, then measures a label's
 * four lines from the layout slots, boxes them and draws them. MeasureLabel has to run first:
 * LabelBox and DrawLabelLines read the Lines pointers, HasText flags and Width it fills, and
 * DrawLabelLines walks Items in the same line-after-line order MeasureLabel laid them out in.
 * EmphasiseLabelBox stands apart, painting a GDI+ fill and border over a given box.
 */
#include "display/label_lines.h"

#include <algorithm>

#include "platform/gdiplus.h"

TrafficCategory TrafficCategoryOf(const EuroScopePlugIn::CFlightPlan& plan, const std::string& airport) {
  if (!plan.IsValid()) return TrafficCategory::Other;
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  if (!data.IsReceived()) return TrafficCategory::Other;
  const std::string_view destination = HostText(data.GetDestination());
  // find is a substring search, so the destination may occur anywhere in `airport`; an empty code
  // is excluded because it would match any text. Destination is tested first, so a plan whose
  // origin and destination both occur counts as an arrival.
  if (!destination.empty() && airport.find(destination) != std::string::npos) return TrafficCategory::Arrival;
  const std::string_view origin = HostText(data.GetOrigin());
  if (!origin.empty() && airport.find(origin) != std::string::npos) return TrafficCategory::Departure;
  return TrafficCategory::Other;
}

int LabelLayoutCategory(const EuroScopePlugIn::CFlightPlan& plan, TrafficCategory category) {
  // Without a valid plan the category passed in is ignored.
  if (!plan.IsValid()) return LayoutCategoryUnc;
  switch (category) {
    case TrafficCategory::Arrival: return LayoutCategoryArr;
    case TrafficCategory::Departure: return LayoutCategoryDep;
    case TrafficCategory::Other: break;
  }
  return LayoutCategoryOth;
}

MeasuredLabel MeasureLabel(const LabelItemContext& context, const LabelLayoutSlots& layouts, int layoutKind,
                           int layoutCategory, HDC dc) {
  MeasuredLabel label;
  MeasureLabel(context, layouts, layoutKind, layoutCategory, dc, label);
  return label;
}

void MeasureLabel(const LabelItemContext& context, const LabelLayoutSlots& layouts, int layoutKind,
                  int layoutCategory, HDC dc, MeasuredLabel& label) {
  label.Width = 0;
  std::size_t items = 0;
  for (int line = 0; line < LabelLineCount; ++line) {
    // The pointers point into `layouts`, which must outlive every later use of the label.
    label.Lines[line] = &layouts[LabelLayoutSlotIndex(layoutKind, layoutCategory, line)];
    items += label.Lines[line]->size();
  }
  // The items of the last label measured are overwritten in place, their
  // texts' storage kept.
  label.Items.resize(items);
  std::size_t next = 0;
  for (int line = 0; line < LabelLineCount; ++line) {
    int width = 0;
    int columns = 0;
    for (const LabelItem& item : *label.Lines[line]) {
      LabelItemLayout& laidOut = label.Items[next++];
      // The columns already taken on the line are passed in, so each item is laid out after those
      // before it; the line's width is the sum of the advances.
      LayOutLabelItem(context, item, dc, columns, laidOut);
      width += laidOut.Advance();
      columns += laidOut.Columns();
    }
    // A line shows only when its items take at least one column, so a line whose items all take
    // none is hidden even though it has items.
    label.HasText[line] = columns >= 1;
    label.Width = std::max(label.Width, width);
  }
}

RECT LabelBox(const MeasuredLabel& label, int ax, int ay, int cy) {
  RECT box{ax - 2, ay - RoundedPixels((label.HasText[0] ? 1.9 : 0.9) * cy), ax + label.Width + 5,
           ay - RoundedPixels(0.7 * cy) + 1};
  for (int line = 1; line < LabelLineCount; ++line) {
    if (label.HasText[line]) box.bottom += cy;
  }
  return box;
}

void DrawLabelLines(const LabelItemContext& context, const MeasuredLabel& label, HDC dc, int ax, int ay, int cy) {
  int y = ay - cy;
  std::size_t first = 0;  // the line's first item in label.Items
  for (int line = 0; line < LabelLineCount; ++line) {
    const LabelLayoutSlot& items = *label.Lines[line];
    if (label.HasText[line]) {
      POINT pen{ax + 1, y};
      int columns = 0;
      for (std::size_t i = 0; i < items.size(); ++i) {
        PlaceLabelItem(context, items[i], label.Items[first + i], dc, pen, columns, false);
      }
    }
    // Advanced for hidden lines too, because Items holds the items of every line.
    first += items.size();
    if (line == 0 || label.HasText[line]) y += cy;
  }
}

void EmphasiseLabelBox(HDC dc, const RECT& box, int fillAlpha, COLORREF fill, int borderAlpha, COLORREF border,
                       int borderWidth, UINT entryAlign) {
  const auto argb = [](int alpha, COLORREF c) {
    // Alpha is clamped to 0–255 before the cast to BYTE, so an alpha such as 300 gives 255 rather
    // than wrapping.
    return Gdiplus::MakeARGB(static_cast<BYTE>(std::clamp(alpha, 0, 255)), static_cast<BYTE>(GetRValue(c)),
                             static_cast<BYTE>(GetGValue(c)), static_cast<BYTE>(GetBValue(c)));
  };
  // The caller's alignment is in force while GDI+ draws; the alignment is then reset to left and
  // baseline, not to the one found on entry.
  SetTextAlign(dc, entryAlign);
  GpGraphics* graphics = nullptr;
  GdipCreateFromHDC(dc, &graphics);
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  // Alpha below 1 skips the fill entirely; the border below follows the same rule.
  if (fillAlpha >= 1) {
    GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(argb(fillAlpha, fill), &brush);
    GdipFillRectangleI(graphics, brush, box.left, box.top, w, h);
    GdipDeleteBrush(brush);
  }
  if (borderAlpha >= 1) {
    GpPen* pen = nullptr;
    GdipCreatePen1(argb(borderAlpha, border), static_cast<REAL>(borderWidth), Gdiplus::UnitPixel, &pen);
    GdipDrawRectangleI(graphics, pen, box.left, box.top, w, h);
    GdipDeletePen(pen);
  }
  GdipDeleteGraphics(graphics);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
}

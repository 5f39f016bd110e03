/*
 * Draws the shared window frame: a title strip with a close button, optional zoom-in and zoom-out
 * buttons, the title and the body rectangle. DisplayStyle 0 gives the classic flat look, and any
 * other value gives rounded title corners with a hover highlight on the close button. Each
 * clickable part is registered as a screen object under frameType, so clicks can be matched to the
 * button drawn there. Pens and brushes are created on every call. The previous pen and brush are
 * restored before these are deleted at the end.
 */
#include "display/window_frame.h"

#include <optional>
#include <string_view>

#include "interaction/interaction_state.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"

namespace {

// The colour value that means "no colour".
constexpr COLORREF kNoColour = 999999999;

COLORREF BodyColour(const DisplayData& display, int frameType, bool useKindColour) {
  // Without kind colouring every body uses WBackground2.
  if (!useKindColour) return display.Color_WBackground2;
  if (const std::optional<WindowObject> window = DecodeFamilyWindow(frameType)) {
    switch (window->Family) {
      case WindowFamily::ApproachPath: return display.Color_AppPath_Background;
      case WindowFamily::ApproachInset: return display.Color_APP_Background;
      case WindowFamily::TowerInset:
        // The tower inset's own colour is used unless it holds the no-colour value.
        return display.Color_TSW_Background == kNoColour ? display.Color_WBackground4 : display.Color_TSW_Background;
      default: break;
    }
  }
  // A frame type that does not decode to a family, or a family not listed, gets WBackground4.
  return display.Color_WBackground4;
}

void Segment(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// Lengths of the frame at the window GUI scale, truncated toward zero.
class FrameScale {
 public:
  explicit FrameScale(double scale) : scale_(scale) {}
  // The result is truncated: at scale 1.5, 15 becomes 22 and 5 becomes 7.
  int operator()(double length) const { return static_cast<int>(length * scale_); }

 private:
  double scale_;
};

}  // namespace

void DrawWindowFrame(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, HDC dc, int frameType,
                     const char* title, int bodyType, const char* bodyId, int left, int top, int right, int bottom,
                     bool useKindColour, bool bodyMovable, bool zoomButtons) {
  const FrameScale s(gSettings.System_GUI_Scale_Windows);
  const int T = s(15);  // title strip height
  const int r = s(5);   // corner of the rounded look
  const bool classic = display.DisplayStyle == 0;

  HPEN foregroundPen = CreatePen(PS_SOLID, s(1), display.Color_WForeground);
  HPEN borderPen = CreatePen(PS_SOLID, s(1), display.Color_WBorder);
  HBRUSH titleBarBrush = CreateSolidBrush(display.Color_WTitleBar);
  HBRUSH titleButtonBrush = CreateSolidBrush(display.Color_WTitleButton);
  HBRUSH bodyBrush = CreateSolidBrush(BodyColour(display, frameType, useKindColour));

  // The title's draggable area stops T short of the right edge, so the close button area stays
  // outside it.
  screen.AddScreenObject(frameType, FrameIds::Title, RECT{left, top, right - T, top + T}, true, "");
  // The previous objects are kept so they can be reselected before the created ones are deleted,
  // because GDI objects should not be deleted while selected into a context.
  HPEN previousPen = SelectObject(dc, borderPen);
  HBRUSH previousBrush = SelectObject(dc, titleBarBrush);

  RECT button{};
  if (classic) {
    Rectangle(dc, left, top, right, top + T);
    // A 10-unit square inset 3 units from the strip's top-right corner. The two segments below
    // draw its cross.
    button = RECT{right - s(13), top + s(3), right - s(3), top + s(13)};
    FillRect(dc, &button, titleButtonBrush);
    SelectObject(dc, foregroundPen);
    Segment(dc, button.right - 2, button.top + 1, button.left, button.bottom - 1);
    Segment(dc, button.left + 1, button.top + 1, button.right - 1, button.bottom - 1);
    DrawEdge(dc, &button, BDR_RAISEDOUTER, BF_RECT);
  } else {
    HPEN titleTextPen = CreatePen(PS_SOLID, s(1), display.Color_WTitleText);
    // The rounded strip extends r below the title height. The body rectangle drawn last covers its
    // lower corners, so only the top corners stay round.
    RoundRect(dc, left, top, right, top + T + r, r, r);
    button = RECT{right - s(13) - r, top, right, top + s(13) + r};
    // Under the cursor the button is filled and the cross keeps the border pen. Otherwise the
    // cross is drawn with the title-text pen.
    if (frameType == gInteraction.WindowUnderCursor) {
      SelectObject(dc, titleButtonBrush);
      RoundRect(dc, button.left, button.top, button.right, button.bottom, r, r);
    } else {
      SelectObject(dc, titleTextPen);
    }
    // u centres the cross in the button. Each diagonal is drawn twice, offset by a pixel, to make
    // it two pixels thick.
    const int u = (r + s(13)) / 2;
    const int xL = right - s(3) - u;
    const int xR = right + s(3) - u;
    const int yT = top + u - s(4);
    const int yB = top + u + s(2);
    Segment(dc, xL, yT - 1, xR + 1, yB);
    Segment(dc, xL, yT, xR + 1, yB + 1);
    Segment(dc, xR, yT - 1, xL - 1, yB);
    Segment(dc, xR, yT, xL - 1, yB + 1);
    // The border pen is selected again before the title-text pen is deleted.
    SelectObject(dc, borderPen);
    DeleteObject(titleTextPen);
  }
  screen.AddScreenObject(frameType, FrameIds::Close, button, false, "");

  if (zoomButtons) {
    if (classic) {
      // The zoom-in button sits 30 units left of the close button, and zoom-out sits a further
      // title height left of that.
      OffsetRect(&button, -s(30), 0);
      FillRect(dc, &button, titleButtonBrush);
      screen.AddScreenObject(frameType, FrameIds::ZoomIn, button, false, "");
      const int x = (button.left + button.right) / 2 - 1;
      const int y = (button.top + button.bottom) / 2 - 1;
      Segment(dc, x, button.top + 1, x, button.bottom - 2);
      Segment(dc, button.left + 1, y, button.right - 2, y);
      DrawEdge(dc, &button, BDR_RAISEDOUTER, BF_RECT);
      OffsetRect(&button, -T, 0);
      FillRect(dc, &button, titleButtonBrush);
      screen.AddScreenObject(frameType, FrameIds::ZoomOut, button, false, "");
      const int y2 = (button.top + button.bottom) / 2 - 1;
      Segment(dc, button.left + 1, y2, button.right - 2, y2);
      DrawEdge(dc, &button, BDR_RAISEDOUTER, BF_RECT);
    } else {
      // Rounded zoom buttons are cut to the strip's height and shifted 25, then 19 further left.
      // Their plus and minus strokes are doubled for thickness.
      button.bottom = top + T;
      OffsetRect(&button, -s(25), 0);
      RoundRect(dc, button.left, button.top, button.right, button.bottom, r, r);
      screen.AddScreenObject(frameType, FrameIds::ZoomIn, button, false, "");
      const int x = (button.left + button.right) / 2;
      const int y = top + s(7);
      for (int dx : {-1, 0}) Segment(dc, x + dx, button.top + s(4), x + dx, button.bottom - s(4) + 1);
      for (int dy : {0, 1}) Segment(dc, button.left + s(4), y + dy, button.right - s(4), y + dy);
      OffsetRect(&button, -s(19), 0);
      RoundRect(dc, button.left, button.top, button.right, button.bottom, r, r);
      screen.AddScreenObject(frameType, FrameIds::ZoomOut, button, false, "");
      for (int dy : {0, 1}) Segment(dc, button.left + s(4), y + dy, button.right - s(4), y + dy);
    }
  }

  SetTextColor(dc, display.Color_WTitleText);
  // A null title draws empty text, and a null body id is likewise passed as empty below.
  const std::string_view text = title ? title : "";
  if (classic) {
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    TextOutA(dc, left + s(5), top + s(12), text);
  } else {
    SetTextAlign(dc, TA_CENTER | TA_BASELINE);
    // The title is centred between the left edge and the start of the close button. Alignment is
    // then set back to left.
    TextOutA(dc, (left + right - T) / 2, top + s(12), text);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  }

  screen.AddScreenObject(bodyType, bodyId ? bodyId : "", RECT{left, top + T, right, bottom}, bodyMovable, "");
  SelectObject(dc, borderPen);
  SelectObject(dc, bodyBrush);
  // The body is drawn last, over the lower part of the title shape.
  Rectangle(dc, left, top + T, right, bottom);

  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  for (HPEN pen : {foregroundPen, borderPen}) DeleteObject(pen);
  for (HBRUSH brush : {titleBarBrush, titleButtonBrush, bodyBrush}) DeleteObject(brush);
}

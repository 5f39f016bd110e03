// Label items: one item of an aircraft label worked out from its field rule,
// placed in its row by character columns, registered as a screen object when
// it can be clicked and painted in the colours its field asks for. The
// refresh calls DrawLabelItem twice per label, once to measure and once to
// draw, with one LabelItemContext per label.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"
#include "settings/label_layout.h"

struct DisplayData;

// The label family an item is drawn for, and the column of the four flags of
// each Label_<FIELD> setting (label_fields.h counts them the same way). The
// layout slots count their kinds in another order (label_layout.h).
enum class LabelKind { App = 0, Gnd = 1, Twr = 2, Apw = 3 };

// The class of an aircraft on a display: it selects colours and the label
// layout.
enum class TrafficCategory { Departure = 1, Arrival = 2, Other = 3 };

// Colour of a field's text: the caller's, or one of the display's colours.
enum class TextClass { Default = 0, WarningText = 1, CautionText = 2, WarningColour = 3, NewStand = 4 };
// Background of a field.
enum class FillClass { None = 0, Warning = 1, Caution = 2 };

// What a field rule gives: the text and how it is painted.
struct FieldResult {
  std::string Text;
  TextClass Class = TextClass::Default;
  FillClass Fill = FillClass::None;
  // The field keeps its room but is not painted in this refresh.
  bool BlinkHidden = false;
};

// What comes out the same for every label of one drawing pass, worked out
// when first asked and kept for the pass's other labels: look-ups in the
// host (its state does not change while the display draws) and measures of
// the labels' font (the pass draws every label in one font).
class LabelPassMemo {
 public:
  // The runway ends the host has active at the airports whose name contains
  // `airport`, for departures or arrivals, joined by ",".
  const std::string& ActiveEnds(EuroScopePlugIn::CPlugIn* host, std::string_view airport, bool departure);
  // Whether any aircraft has an alert of the alert lists or an emergency code.
  bool AnyAlertListed();
  // The stand an arrival assigned to stand `name` of airport `icao` finds
  // held: the first stand of that airport and name, when an aircraft is
  // parked on it or it is occupied. The held stands are collected once a
  // pass, so that an arrival's label looks in that short list alone instead
  // of the stands' index.
  std::optional<std::uint32_t> HeldStand(std::string_view icao, std::string_view name);
  // Whether any stand is held, as HeldStand counts them.
  bool AnyStandHeld();
  // The extent of an empty text on `dc`: the height of the labels' font.
  SIZE EmptyTextExtent(HDC dc) { return emptyExtent_ ? *emptyExtent_ : MeasureEmptyText(dc); }
  // How far a field's box reaches above and below the baseline for a text
  // `height` pixels high.
  std::pair<int, int> FieldBoxSpan(int height) { return height == spanHeight_ ? span_ : WorkOutSpan(height); }
  // The width on `dc` of a filler of `xs` "X" and then `spaces` spaces.
  int FillerWidth(HDC dc, int xs, int spaces);

 private:
  SIZE MeasureEmptyText(HDC dc);
  std::pair<int, int> WorkOutSpan(int height);

  struct Ends {
    std::string Airport;
    bool Departure = false;
    std::string Text;
  };
  std::vector<Ends> ends_;
  // A pass's labels use a handful of fillers: a short list, searched in turn.
  struct Filler {
    int Xs = 0;
    int Spaces = 0;
    int Width = 0;
  };
  std::vector<Filler> fillers_;
  std::optional<bool> anyAlertListed_;
  // The held first stands by airport and name, viewing the stands' own
  // texts (the stands do not change while a pass draws); collected when
  // first asked.
  using StandKey = std::pair<std::string_view, std::string_view>;
  struct StandKeyHash {
    std::size_t operator()(const StandKey& key) const;
  };
  std::optional<std::unordered_map<StandKey, std::uint32_t, StandKeyHash>> heldStands_;
  std::optional<SIZE> emptyExtent_;
  int spanHeight_ = -1;
  std::pair<int, int> span_{};
};

// Everything about one label that its items share.
struct LabelItemContext {
  LabelItemContext(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, LabelKind kind,
                   TrafficCategory category, EuroScopePlugIn::CRadarTarget target, EuroScopePlugIn::CFlightPlan plan,
                   bool hovered, bool secondary, bool identified, int objectType);

  EuroScopePlugIn::CRadarScreen& Screen;
  const DisplayData& Display;
  LabelKind Kind;
  TrafficCategory Category;
  EuroScopePlugIn::CRadarTarget Target;
  EuroScopePlugIn::CFlightPlan Plan;
  EuroScopePlugIn::CFlightPlanData PlanData;
  // The label of the aircraft under the pointer, drawn last.
  bool Hovered;
  // The target has a secondary return (radar flags 2 or more).
  bool Secondary;
  // The target counts as identified by Mode S.
  bool Identified;
  // Screen-object type of the items; 0 on the main display.
  int ObjectType;

  // Read once per label.
  std::string TargetCallsign;
  EuroScopePlugIn::CRadarTargetPositionData Position;
  bool PlanValid;

  // The information text of the label's screen objects, made when first asked.
  const std::string& ObjectMessage() const;
  // Hands over an information text the caller has made already (the
  // target's own screen object), built for `builtFor` (null: "Unassociated
  // track"). It is taken only when the label's own rule would build the
  // text for the same flight, and must then outlive the context.
  void OfferObjectMessage(const std::string* builtFor, const std::string& message);

  // The look-ups of the pass the label is drawn in: `memo`, when the caller
  // draws more labels and keeps it for them (it must outlive the context),
  // else the context's own.
  void SharePassMemo(LabelPassMemo& memo) { sharedMemo_ = &memo; }
  LabelPassMemo& PassMemo() const { return sharedMemo_ ? *sharedMemo_ : ownMemo_; }
  // The extent of an empty text and a field box's reach above and below the
  // baseline, worked out once for the pass (or the label).
  SIZE EmptyTextExtent(HDC dc) const { return PassMemo().EmptyTextExtent(dc); }
  std::pair<int, int> FieldBoxSpan(int height) const { return PassMemo().FieldBoxSpan(height); }

  // The screen-object id of the label's field `code`, "<callsign>:<code>",
  // valid until the next call.
  const std::string& FieldObjectId(int code) const;

 private:
  mutable std::optional<std::string> message_;
  const std::string* offeredMessage_ = nullptr;
  LabelPassMemo* sharedMemo_ = nullptr;
  mutable LabelPassMemo ownMemo_;
  mutable std::string fieldId_;
};

// The field rule of the item's code, with the flag gate and, on a hovered
// label, the placeholder of an empty field.
FieldResult EvaluateLabelField(const LabelItemContext& context, const LabelItem& item);

// Measures (`measureOnly`) or draws one item at `pen` (x advances by what it
// places; y is the baseline) and adds the characters it places to
// `rowColumns`. The draw pass registers the clickable fields.
void DrawLabelItem(const LabelItemContext& context, const LabelItem& item, HDC dc, POINT& pen, int& rowColumns,
                   bool measureOnly);

// DrawLabelItem in two steps, for a caller that measures a whole label
// before drawing it: the item worked out once (its field, and the widths of
// the filler before it and of its text), then placed, measured or drawn, as
// often as needed with the same font and at the same row position.
struct LabelItemLayout {
  FieldResult Field;
  int FillerWidth = 0;
  int FillerColumns = 0;
  SIZE Extent{};

  // How far placing the item moves the pen, and the characters it adds to
  // its row.
  int Advance() const { return FillerWidth + Extent.cx; }
  int Columns() const { return Field.Text.empty() ? 0 : FillerColumns + static_cast<int>(Field.Text.size()); }
};
LabelItemLayout LayOutLabelItem(const LabelItemContext& context, const LabelItem& item, HDC dc, int rowColumns);
// The same into `layout`, for a caller that keeps its items in a list.
void LayOutLabelItem(const LabelItemContext& context, const LabelItem& item, HDC dc, int rowColumns,
                     LabelItemLayout& layout);
void PlaceLabelItem(const LabelItemContext& context, const LabelItem& item, const LabelItemLayout& layout, HDC dc,
                    POINT& pen, int& rowColumns, bool measureOnly);

// A text the host returned, empty for none.
inline std::string HostLabelText(const char* text) { return text ? std::string(text) : std::string(); }
// The same where the text is used at once, before the next host call.
inline std::string_view HostText(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The codes of the fields that register a screen object.
bool IsClickableLabelField(int code);

// The nearest whole pixel (halves away from zero), saturated to the int
// range; 0 for a value that is not a number.
int RoundedPixels(double value);

// The manual alerts that controllers set through markers in the scratch pad,
// in their fixed order, each with its display text of the moment.
struct ManualAlert {
  std::string_view Text;
  std::string_view Marker;
};
std::array<ManualAlert, 4> ManualAlerts();

// `scratchPad` with the first occurrence of each manual-alert marker removed,
// the markers taken in their order.
std::string RemoveManualAlertMarkers(std::string scratchPad);

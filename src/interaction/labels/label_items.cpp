/*
 * Evaluates, measures and draws single label items. An item is read as up to four numbers: field
 * code, column, gap and option. EvaluateLabelField gates the field by its flag for the label kind,
 * runs the matching field rule and adds a placeholder on hovered labels. LayOutLabelItem works out
 * the filler before the item and measures its text, and PlaceLabelItem moves the pen, registers
 * clickable fields as screen objects with a hover fill, and paints the text. LabelItemContext
 * carries one label's target, plan and display data and builds its object message and field ids on
 * demand; LabelPassMemo keeps per-pass values such as filler widths, active runway ends, the alert
 * check and held stands.
 */
#include "interaction/labels/label_items.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include "interaction/labels/aircraft_info.h"
#include "interaction/interaction_state.h"
#include "interaction/labels/label_field_rules.h"
#include "platform/gdiplus.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/label_fields.h"
#include "shared/state.h"
#include "stands/stand_index.h"
#include "stands/stands_state.h"

namespace {

// The field codes by their short names; SID is written LabelField::SID, as
// Windows declares a type of that name too.
using namespace LabelField;

// A column or gap beyond this many characters is no layout anyone means; it
// is cut so that a bad setting cannot make a label allocate without end.
constexpr int MaxFillerLength = 1000;

// Maps each field code to its rule. WakeField's third argument tells WTC (0), WTG_EU (1) and WTG
// (2) apart, and an unknown code gives an empty result.
FieldResult RunFieldRule(const LabelItemContext& c, int code, LabelItemOption option) {
  switch (code) {
    case CALLSIGN: return CallsignField(c, option);
    case ARWY: return RunwayField(c, option, false);
    case DRWY: return RunwayField(c, option, true);
    case LabelField::SID: return ProcedureField(c, option, true);
    case STAR: return ProcedureField(c, option, false);
    case STAND: return StandField(c, option);
    case ATYP: return AircraftTypeField(c, option);
    case WTC: return WakeField(c, option, 0);
    case RMK: return RemarkField(c, option);
    case ASSR: return AssignedCodeField(c, option);
    case ASSR_E: return AssignedCodeMismatchField(c, option);
    case TSSR: return ReportedCodeField(c, option);
    case ALRT: return AlertField(c, option);
    case COMM: return CommunicationField(c, option);
    case AFL: return LevelField(c, option);
    case CFL: return ClearedLevelField(c, option);
    case VS: return ClimbField(c, option);
    case GS: return GroundSpeedField(c, option);
    case REG: return RegistrationField(c, option);
    case REF: return ReferenceCodeField(c, option);
    case DEP: return DepartureClearanceField(c, option);
    case AHDG: return AssignedHeadingField(c, option);
    case TYP: return IataTypeField(c, option);
    case AFL_VS: return LevelAndClimbField(c, option);
    case WTG: return WakeField(c, option, 2);
    case WTG_EU: return WakeField(c, option, 1);
    case ADEP: return OriginField(c, option);
    case ADES: return DestinationField(c, option);
    case FLTID: return FlightIdField(c, option);
    case FLTID_E: return FlightIdMismatchField(c, option);
    case SI: return SectorIndicatorField(c, option);
    case STS: return GroundStateField(c, option);
    case MALRT: return ManualAlertField(c, option);
    case A_FLAG: return ManualAlertFlagField(c, option);
    default: return {};
  }
}

// What an empty field shows on a hovered label; none for fields without.
const char* Placeholder(const LabelItemContext& c, int code, LabelItemOption option) {
  switch (code) {
    case ASSR: return "ASSR";
    case TSSR: return "TSSR";
    // With units 4 the placeholder is padded like the field's own text.
    case CFL: return option.Units() == 4 ? " CFL" : "CFL";
    case AHDG: return "AHDG";
    case DEP: return "DEP";
    case ADEP: return "ADEP";
    case ADES: return "ADES";
    case ARWY:
    case DRWY: return "RWY";
    case LabelField::SID: return "SID";
    case STAR: return "STAR";
    case ATYP: return "ATYP";
    case TYP: return "TYP";
    case WTC:
    case WTG:
    // Option value 1 gives the placeholder with the slash.
    case WTG_EU: return option.Value == 1 ? "/W" : "W";
    case REF: return "-";
    case REG: return "REG";
    case RMK: return "RMK";
    case SI: return "SI";
    // STS only offers a placeholder with a valid plan, and STAND also needs received plan data.
    case STS: return c.PlanValid ? "STS" : nullptr;
    case STAND: return c.PlanValid && c.PlanData.IsReceived() ? "STAND" : nullptr;
    default: return nullptr;
  }
}

// Fields that look at their flag themselves.
bool GatesItself(int code) { return code == ARWY || code == DRWY || code == MALRT; }

// The filler before an item: "X" up to the item's column, then spaces up to
// its gap when the row has text already.
struct FillerSize {
  int Xs = 0;
  int Spaces = 0;
};
// Example: column 10, gap 2, 6 columns used gives 4 Xs; the gap of 2 is not above 4, so no spaces.
// Column 3, gap 2, 6 columns used gives 0 Xs and 2 spaces. The first item in a row (rowColumns 0)
// never gets gap spaces.
FillerSize FillerBefore(int column, int gap, int rowColumns) {
  FillerSize filler;
  if (column > rowColumns) filler.Xs = std::min(column - rowColumns, MaxFillerLength);
  const int wanted = std::min(gap, MaxFillerLength);
  if (rowColumns > 0 && wanted > filler.Xs) filler.Spaces = wanted - filler.Xs;
  return filler;
}

// The rectangle of an inset window below its title strip.
RECT ClipToWindow(RECT r, int left, int top, int right, int bottom) {
  r.left = std::max<int>(r.left, left);
  // The top is pushed below the title strip, 15 pixels scaled by the window GUI scale.
  r.top = std::max<int>(r.top, top + ScaledPixels(15 * gSettings.System_GUI_Scale_Windows));
  r.right = std::min<int>(r.right, right);
  r.bottom = std::min<int>(r.bottom, bottom);
  return r;
}

void FillTranslucent(HDC dc, const RECT& r, int alpha, COLORREF colour) {
  GpGraphics* graphics = nullptr;
  // If no GDI+ graphics object can be made, nothing is drawn.
  if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return;
  GpSolidFill* brush = nullptr;
  // Opacity is capped at 255.
  const auto a = static_cast<BYTE>(std::min(alpha, 255));
  GdipCreateSolidFill(Gdiplus::MakeARGB(a, static_cast<BYTE>(GetRValue(colour)), static_cast<BYTE>(GetGValue(colour)),
                               static_cast<BYTE>(GetBValue(colour))),
                      &brush);
  GdipFillRectangleI(graphics, brush, r.left, r.top, r.right - r.left, r.bottom - r.top);
  GdipDeleteBrush(brush);
  GdipDeleteGraphics(graphics);
}

// The opacity and colour of the field under the pointer, per label kind.
std::pair<int, COLORREF> FieldHighlight(const DisplayData& d, LabelKind kind) {
  switch (kind) {
    case LabelKind::Gnd: return {d.GroundLabel_Field_Transparency_Bg, d.Color_SelectedFieldFill_Gnd};
    case LabelKind::Twr: return {d.TowerLabel_Field_Transparency_Bg, d.Color_SelectedFieldFill_Twr};
    case LabelKind::App: return {d.AppLabel_Field_Transparency_Bg, d.Color_SelectedFieldFill_App};
    case LabelKind::Apw: return {d.ApwLabel_Field_Transparency_Bg, d.Color_SelectedFieldFill_APW};
  }
  // An unlisted kind gets zero opacity, which means no fill.
  return {0, 0};
}

// The hover fill and the screen object of a clickable field.
void RegisterField(const LabelItemContext& c, int code, const RECT& rect, HDC dc) {
  const DisplayData& d = c.Display;
  const std::string& id = c.FieldObjectId(code);
  // Only the field whose id matches the hovered item gets the translucent fill.
  if (id == gInteraction.HoveredLabelItem) {
    const auto [transparency, colour] = FieldHighlight(d, c.Kind);
    if (transparency > 0) FillTranslucent(dc, rect, transparency, colour);
  }

  RECT area = rect;
  int type = c.ObjectType;
  // The window a label inside an APP, TSW or approach-path window belongs to.
  const std::optional<WindowObject> window = DecodeWindowObject(c.ObjectType);
  switch (c.Kind) {
    case LabelKind::Gnd: {
      if (window && window->Family == WindowFamily::TowerInset) {
        const std::size_t index = static_cast<std::size_t>(window->Index);
        if (index < d.TowerWindows.size()) {
          const DisplayWindow& w = d.TowerWindows[index];
          area = ClipToWindow(area, w.Left, w.Top, w.Right, w.Bottom);
        }
      }
      // A ground label without an object type chooses one by how it addresses the flight: by
      // callsign outside pro mode or when identified, else correlated with a valid plan, else
      // none.
      if (type <= 0) {
        const LabelPlan plan = !gShared.Equip_ProMode || c.Identified ? LabelPlan::ByCallsign
                               : c.PlanValid                          ? LabelPlan::Correlated
                                                                      : LabelPlan::None;
        type = GroundLabelObjectType(plan);
      }
      break;
    }
    case LabelKind::Twr: type = TowerLabelObjectType(c.PlanValid); break;
    case LabelKind::App: {
      // An approach label with no decodable window, or a window index past the configured windows,
      // registers no object, although its hover fill may already be drawn.
      if (!window) return;
      const std::size_t index = static_cast<std::size_t>(window->Index);
      if (index >= d.ApproachWindows.size()) return;
      const DisplayWindow& w = d.ApproachWindows[index];
      area = ClipToWindow(area, w.Left, w.Top, w.Right, w.Bottom);
      break;
    }
    case LabelKind::Apw: {
      // The same rule applies to approach-path windows.
      if (!window) return;
      const std::size_t index = static_cast<std::size_t>(window->Index);
      if (index >= d.ApproachPathWindows.size()) return;
      const ApproachPath& w = d.ApproachPathWindows[index];
      area = ClipToWindow(area, w.windowLeft, w.windowTop, w.windowRight, w.windowBottom);
      break;
    }
  }
  // The object carries the label's message, which is built on first use.
  c.Screen.AddScreenObject(type, id.c_str(), area, true, c.ObjectMessage().c_str());
}

COLORREF ClassColour(const DisplayData& d, TextClass textClass) {
  switch (textClass) {
    case TextClass::WarningText: return d.Color_WarningText;
    case TextClass::CautionText: return d.Color_CautionText;
    case TextClass::WarningColour: return d.Color_Warning;
    case TextClass::NewStand: return d.Color_New_Stand;
    case TextClass::Default: break;
  }
  // The default class has no colour here; PaintField only calls this for other classes.
  return 0;
}

// The colour of a CALLSIGN drawn in the caller's colour, unless the
// assumed-and-other colours say otherwise.
std::optional<COLORREF> CallsignColour(const LabelItemContext& c) {
  const DisplayData& d = c.Display;
  // With the option off, or without a plan, the caller's colour is kept.
  if (!d.Label_Use_Assumed_Other_Colors || !c.PlanValid) return std::nullopt;
  switch (c.Plan.GetState()) {
    case EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED:
      switch (c.Category) {
        case TrafficCategory::Arrival: return d.Color_Arrival;
        case TrafficCategory::Departure: return d.Color_Departure;
        case TrafficCategory::Other: return d.Color_Unknown;
      }
      // A category outside the three listed keeps the caller's colour.
      return std::nullopt;
    case EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED: return d.Color_Unknown;
    default: return std::nullopt;
  }
}

void PaintField(const LabelItemContext& c, const FieldResult& field, int code, const RECT& rect, HDC dc, POINT pen) {
  const DisplayData& d = c.Display;
  // The background is filled before the text so that the text stays on top.
  if (field.Fill != FillClass::None) {
    HBRUSH brush = CreateSolidBrush(field.Fill == FillClass::Warning ? d.Color_Warning : d.Color_Caution);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }
  std::optional<COLORREF> colour;
  if (field.Class != TextClass::Default) {
    colour = ClassColour(d, field.Class);
  } else if (code == CALLSIGN) {
    colour = CallsignColour(c);
  }
  if (!colour) {
    TextOutA(dc, pen.x, pen.y, field.Text);
    return;
  }
  // The previous colour is restored so that later items are not tinted.
  const COLORREF previous = SetTextColor(dc, *colour);
  TextOutA(dc, pen.x, pen.y, field.Text);
  SetTextColor(dc, previous);
}

}  // namespace

LabelItemContext::LabelItemContext(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, LabelKind kind,
                                   TrafficCategory category, EuroScopePlugIn::CRadarTarget target,
                                   EuroScopePlugIn::CFlightPlan plan, bool hovered, bool secondary, bool identified,
                                   int objectType)
    : Screen(screen),
      Display(display),
      Kind(kind),
      Category(category),
      Target(target),
      Plan(plan),
      PlanData(plan.GetFlightPlanData()),
      Hovered(hovered),
      Secondary(secondary),
      Identified(identified),
      ObjectType(objectType),
      TargetCallsign(HostLabelText(target.GetCallsign())),
      Position(target.GetPosition()),
      PlanValid(plan.IsValid()) {}

namespace {

// APP and tower labels name the flight plan; ground and approach-path labels
// the target, unless pro mode finds it unidentified.
bool ObjectMessageByPlan(const LabelItemContext& c) {
  return c.Kind == LabelKind::App || c.Kind == LabelKind::Twr || (gShared.Equip_ProMode && !c.Identified);
}

}  // namespace

void LabelItemContext::OfferObjectMessage(const std::string* builtFor, const std::string& message) {
  // The first built or offered message wins, and later offers are ignored.
  if (message_ || offeredMessage_) return;
  bool same = false;
  // An offer is taken only if it was built for the same name ObjectMessage would use: the target
  // callsign, the plan callsign, or no name (a null builtFor) for an unassociated track. Only a
  // pointer is kept, so the offered string must outlive this context.
  if (!ObjectMessageByPlan(*this)) {
    same = builtFor && *builtFor == TargetCallsign;
  } else if (PlanValid) {
    same = builtFor && *builtFor == HostLabelText(Plan.GetCallsign());
  } else {
    same = !builtFor;
  }
  if (same) offeredMessage_ = &message;
}

const std::string& LabelItemContext::ObjectMessage() const {
  // An offered message takes the place of building one.
  if (offeredMessage_) return *offeredMessage_;
  if (!message_) {
    const bool byPlan = ObjectMessageByPlan(*this);
    if (!byPlan) {
      message_ = BuildAircraftInfoText(Screen, Display, TargetCallsign);
    } else if (PlanValid) {
      message_ = BuildAircraftInfoText(Screen, Display, HostLabelText(Plan.GetCallsign()));
    } else {
      message_ = "Unassociated track";
    }
  }
  return *message_;
}

// Measures the empty string and keeps its extent in the memo.
SIZE LabelPassMemo::MeasureEmptyText(HDC dc) {
  SIZE extent{};
  GetTextExtentPoint32A(dc, std::string_view(""), &extent);
  emptyExtent_ = extent;
  return extent;
}

std::pair<int, int> LabelPassMemo::WorkOutSpan(int height) {
  // 80% of the height above the pen and 20% below: height 20 gives 16 above and 4 below.
  span_ = {RoundedPixels(0.8 * height), RoundedPixels(0.2 * height)};
  spanHeight_ = height;
  return span_;
}

int LabelPassMemo::FillerWidth(HDC dc, int xs, int spaces) {
  // A linear search over the Xs and spaces pairs seen this pass, so each pair is measured only
  // once.
  for (const Filler& f : fillers_) {
    if (f.Xs == xs && f.Spaces == spaces) return f.Width;
  }
  std::string text(static_cast<std::size_t>(xs), 'X');
  text.append(static_cast<std::size_t>(spaces), ' ');
  SIZE extent{};
  GetTextExtentPoint32A(dc, text, &extent);
  fillers_.push_back(Filler{xs, spaces, extent.cx});
  return extent.cx;
}

const std::string& LabelItemContext::FieldObjectId(int code) const {
  // "<callsign>:" is written once per label; each call replaces the code.
  const std::size_t prefix = TargetCallsign.size() + 1;
  if (fieldId_.size() < prefix) fieldId_.assign(TargetCallsign).append(1, LabelFieldSeparator);
  // 12 characters hold any int, sign included.
  char digits[12];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), code).ptr;
  fieldId_.resize(prefix);
  fieldId_.append(digits, static_cast<std::size_t>(end - digits));
  return fieldId_;
}

const std::string& LabelPassMemo::ActiveEnds(EuroScopePlugIn::CPlugIn* host, std::string_view airport,
                                             bool departure) {
  // Cached per airport and direction for the pass.
  for (const Ends& e : ends_) {
    if (e.Departure == departure && e.Airport == airport) return e.Text;
  }
  Ends& made = ends_.emplace_back();
  made.Airport = airport;
  made.Departure = departure;
  // Without a host the empty text is cached.
  if (!host) return made.Text;
  using EuroScopePlugIn::CSectorElement;
  using EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY;
  for (CSectorElement e = host->SectorFileElementSelectFirst(SECTOR_ELEMENT_RUNWAY); e.IsValid();
       e = host->SectorFileElementSelectNext(e, SECTOR_ELEMENT_RUNWAY)) {
    // A runway element counts when its airport name contains the given text.
    if (HostText(e.GetAirportName()).find(airport) == std::string_view::npos) continue;
    for (int end = 0; end < 2; ++end) {
      // Each element has two ends, and every end active for the direction is listed,
      // comma-separated, for example "27,33".
      if (!e.IsElementActive(departure, end)) continue;
      if (!made.Text.empty()) made.Text += ",";
      made.Text += HostText(e.GetRunwayName(end));
    }
  }
  return made.Text;
}

bool LabelPassMemo::AnyAlertListed() {
  // The alert list is checked only once per pass.
  if (!anyAlertListed_) anyAlertListed_ = AlertsListed();
  return *anyAlertListed_;
}

std::size_t LabelPassMemo::StandKeyHash::operator()(const StandKey& key) const {
  const std::hash<std::string_view> hash;
  // Combines the two hashes so that the order of ICAO and name matters.
  return hash(key.first) * 31 ^ hash(key.second);
}

bool LabelPassMemo::AnyStandHeld() {
  // Built once per pass from the stands with a parked callsign or marked occupied. The index is
  // fetched only when the first such stand turns up. Only the first stand of each ICAO and name
  // pair is kept, so duplicates resolve to it. The keys view strings in gStands' store, which must
  // stay unchanged during the pass.
  if (!heldStands_) {
    heldStands_.emplace();
    const std::vector<Stand>& stands = gStands.Store.stands;
    const StandIndex* index = nullptr;
    for (std::uint32_t i = 0; i < stands.size(); ++i) {
      const Stand& stand = stands[i];
      if (stand.parkedCallsign.empty() && !stand.occupied) continue;
      if (!index) index = &gStands.Store.CurrentIndex();
      if (index->FirstStand(stand.icao, stand.name) == i) heldStands_->emplace(StandKey{stand.icao, stand.name}, i);
    }
  }
  return !heldStands_->empty();
}

std::optional<std::uint32_t> LabelPassMemo::HeldStand(std::string_view icao, std::string_view name) {
  // An empty set answers without a lookup.
  if (!AnyStandHeld()) return std::nullopt;
  const auto held = heldStands_->find(StandKey{icao, name});
  if (held == heldStands_->end()) return std::nullopt;
  return held->second;
}

namespace {

// The field's flag for the label's kind; none for a field without a flag set.
std::optional<bool> FieldFlag(const LabelItemContext& context, int code) {
  const int index = LabelFieldsIndex(code);
  // Codes without a flag index have no flag. Flags are indexed by field and then by label kind.
  if (index < 0) return std::nullopt;
  return context.Display.LabelFields[static_cast<std::size_t>(index)][static_cast<std::size_t>(context.Kind)];
}

}  // namespace

// A field without a flag counts as not set.
bool LabelFieldFlagSet(const LabelItemContext& context, int code) { return FieldFlag(context, code).value_or(false); }

namespace {

bool ClickableFieldCode(int code) {
  switch (code) {
    case CALLSIGN:
    case ARWY:
    case LabelField::SID:
    case STAR:
    case STAND:
    case RMK:
    case CFL:
    case DEP:
    case AHDG:
    case STS: return true;
    default: return false;
  }
}

}  // namespace

bool IsClickableLabelField(int code) { return ClickableFieldCode(code); }

int RoundedPixels(double value) {
  // NaN, the only value not equal to itself, gives 0; values outside the int range are clamped to
  // its ends.
  if (value != value) return 0;
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  return static_cast<int>(std::lround(value));
}

FieldResult EvaluateLabelField(const LabelItemContext& context, const LabelItem& item) {
  // Missing entries read as 0: item[0] is the code, [1] the column, [2] the gap and [3] the
  // option.
  const int code = item.empty() ? 0 : item[0];
  const LabelItemOption option{item.size() > 3 ? item[3] : 0};
  // A field with a flag set shows on other labels only when its flag is set.
  const std::optional<bool> flag = context.Hovered || GatesItself(code) ? std::nullopt : FieldFlag(context, code);
  // A field is hidden only when it has a flag and that flag is unset.
  const bool gated = flag && !*flag;
  // One result object, returned on every path, so that it is built in the
  // caller's place rather than copied there.
  FieldResult result = gated ? FieldResult{} : RunFieldRule(context, code, option);
  // A hovered label replaces an empty text with the field's placeholder, if it has one.
  if (context.Hovered && result.Text.empty()) {
    if (const char* placeholder = Placeholder(context, code, option)) result.Text = placeholder;
  }
  return result;
}

LabelItemLayout LayOutLabelItem(const LabelItemContext& context, const LabelItem& item, HDC dc, int rowColumns) {
  LabelItemLayout layout;
  LayOutLabelItem(context, item, dc, rowColumns, layout);
  return layout;
}

void LayOutLabelItem(const LabelItemContext& context, const LabelItem& item, HDC dc, int rowColumns,
                     LabelItemLayout& layout) {
  layout.Field = EvaluateLabelField(context, item);
  // Reset, since the layout object may be reused from an earlier item.
  layout.FillerWidth = 0;
  layout.FillerColumns = 0;
  // Only a field with text gets filler, so an empty field takes no column or gap.
  if (!layout.Field.Text.empty()) {
    const FillerSize filler = FillerBefore(item.size() > 1 ? item[1] : 0, item.size() > 2 ? item[2] : 0, rowColumns);
    layout.FillerColumns = filler.Xs + filler.Spaces;
    // Measured in the DC's current font and cached in the pass memo.
    if (layout.FillerColumns > 0) layout.FillerWidth = context.PassMemo().FillerWidth(dc, filler.Xs, filler.Spaces);
  }
  if (layout.Field.Text.empty()) {
    // An empty field still gets the extent of the empty string.
    layout.Extent = context.EmptyTextExtent(dc);
  } else {
    GetTextExtentPoint32A(dc, layout.Field.Text, &layout.Extent);
  }
}

void PlaceLabelItem(const LabelItemContext& context, const LabelItem& item, const LabelItemLayout& layout, HDC dc,
                    POINT& pen, int& rowColumns, bool measureOnly) {
  const FieldResult& field = layout.Field;
  const int code = item.empty() ? 0 : item[0];
  // The pen moves past the filler before the field's box is placed.
  pen.x += layout.FillerWidth;
  const SIZE extent = layout.Extent;
  if (!measureOnly) {
    const auto [above, below] = context.FieldBoxSpan(extent.cy);
    // The box runs one pixel left and two pixels right of the text, spanning the baseline as
    // FieldBoxSpan gives it.
    const RECT rect{pen.x - 1, pen.y - above, pen.x + extent.cx + 2, pen.y + below};
    // A clickable field is registered even while its text is blink-hidden.
    if (IsClickableLabelField(code)) RegisterField(context, code, rect, dc);
    if (!field.BlinkHidden && !field.Text.empty()) PaintField(context, field, code, rect, dc, pen);
  }
  pen.x += extent.cx;
  // The row's columns grow by the layout's column count, for the next item's filler.
  rowColumns += layout.Columns();
}

void DrawLabelItem(const LabelItemContext& context, const LabelItem& item, HDC dc, POINT& pen, int& rowColumns,
                   bool measureOnly) {
  // Lays out and places in one step, for callers that do not keep the layout.
  PlaceLabelItem(context, item, LayOutLabelItem(context, item, dc, rowColumns), dc, pen, rowColumns, measureOnly);
}

// The List_ keys: the fixed list windows' state, rows shown, column
// switches, wake-category schemes, row limits and sort choices, the default
// corners of the runway-end windows and the runway-end window keys of an
// airport section.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/setting_forms.h"
#include "settings/setting_key_rows.h"

namespace {

using S = SettingsState;
using D = DisplayData;
constexpr CopyClass Creation = CopyClass::Creation;

// Two fields x and y of a corner, both whole numbers.
std::optional<POINT> ReadCorner(const std::string& x, const std::string& y) {
  const std::optional<int> left = ReadSettingInteger(x);
  const std::optional<int> top = ReadSettingInteger(y);
  if (!left || !top) return std::nullopt;
  return POINT{*left, *top};
}

// "open" or "open,x,y": the window is open only when the first field reads
// as the number 1; the corner is taken with the flag or not at all.
std::optional<ListWindowPlacement> ReadListWindowPlacement(const SettingContext& c, ListWindowPlacement current) {
  const std::vector<std::string>& fields = c.ValueFields;
  if (fields.size() != 1 && fields.size() != 3) return std::nullopt;
  if (fields.size() == 3) {
    const std::optional<POINT> corner = ReadCorner(fields[1], fields[2]);
    if (!corner) return std::nullopt;
    current.Position = *corner;
  }
  current.Open = ReadLenientInteger(fields[0]) == 1;
  return current;
}

// The key of a fixed list window: the global placement, or the display's
// open flag and the corner of its frame.
using WindowSlot = FixedWindow& (*)(DisplayData&);
template <auto Member>
FixedWindow& WindowOf(DisplayData& display) {
  return display.*Member;
}

SettingKey ListWindowKey(std::string key, ListWindowPlacement SettingsState::*global, WindowSlot window) {
  const auto placementOf = [window](DisplayData& d) {
    const FixedWindow& w = window(d);
    return ListWindowPlacement{w.Open, POINT{w.Frame.Left, w.Frame.Top}};
  };
  const auto place = [window](DisplayData& d, const ListWindowPlacement& placement) {
    FixedWindow& w = window(d);
    w.Open = placement.Open;
    w.Frame.Left = placement.Position.x;
    w.Frame.Top = placement.Position.y;
  };
  SettingKey row;
  row.Key = std::move(key);
  row.Scope = SettingScope::Both;
  row.Copy = CopyClass::Load;
  row.Apply = [global, placementOf, place](const SettingContext& c) {
    const ListWindowPlacement current = c.Display ? placementOf(*c.Display) : gSettings.*global;
    const std::optional<ListWindowPlacement> read = ReadListWindowPlacement(c, current);
    if (!read) return SettingResult::Invalid;
    if (c.Display) {
      place(*c.Display, *read);
    } else {
      gSettings.*global = *read;
    }
    return SettingResult::Stored;
  };
  row.Reset = [global](SettingDefaults& defaults, int) { gSettings.*global = defaults.Settings.*global; };
  row.CopyToDisplay = [global, place](DisplayData& d) { place(d, gSettings.*global); };
  return row;
}

// The whole value as a number, one of `accepted` (the sort choices).
SettingKey SortKey(std::string key, GlobalSlot<int> global, DisplaySlot<int> display, std::vector<int> accepted) {
  return TypedSettingKey<int>(
      std::move(key),
      [accepted = std::move(accepted)](const SettingContext& c, int& value) {
        const std::optional<int> number = ReadSettingInteger(c.Entry.Value);
        if (!number || std::find(accepted.begin(), accepted.end(), *number) == accepted.end()) return false;
        value = *number;
        return true;
      },
      global, display);
}

// Global only: exactly two numbers x,y.
SettingKey DefaultCornerKey(std::string key, GlobalSlot<POINT> global) {
  return TypedSettingKey<POINT>(
      std::move(key),
      [](const SettingContext& c, POINT& corner) {
        if (c.ValueFields.size() != 2) return false;
        const std::optional<POINT> read = ReadCorner(c.ValueFields[0], c.ValueFields[1]);
        if (read) corner = *read;
        return read.has_value();
      },
      global, nullptr);
}

// What a runway-end window key sets: its state (0 closed, 1 open on top, 2
// following its runway end) and, in the four-field form, its corner.
struct RunwayEndWindowEntry {
  int State = 0;
  std::optional<POINT> Corner;
};

std::optional<RunwayEndWindowEntry> ReadRunwayEndWindowEntry(const std::vector<std::string>& fields) {
  if (fields.size() != 2 && fields.size() != 4) return std::nullopt;
  RunwayEndWindowEntry entry;
  const std::optional<int> state = ReadSettingInteger(fields[1]);
  if (!state) return std::nullopt;
  if (fields.size() == 4) {
    entry.Corner = ReadCorner(fields[2], fields[3]);
    if (!entry.Corner) return std::nullopt;
  }
  if (*state < 0 || *state > 2) return std::nullopt;
  entry.State = *state;
  return entry;
}

void ApplyRunwayEndWindowEntry(RunwayEndWindow& window, const RunwayEndWindowEntry& entry, std::vector<int>& zOrder,
                               int idBase) {
  window.Open = entry.State == 1;
  window.AutoOpen = entry.State == 2;
  if (window.Open) ShowWindowId(zOrder, idBase + window.Index);
  if (entry.Corner) {
    window.Left = entry.Corner->x;
    window.Top = entry.Corner->y;
  }
}

// List_Inbound and List_Outbound, in an airport section only: "*" or a
// runway-end designator (exact), the state, and optionally the corner.
SettingKey RunwayEndWindowKey(std::string key, std::map<std::string, RunwayEndWindow> DisplayWindowState::*windows,
                              int idBase) {
  return SpecialSettingKey(std::move(key), SettingScope::DisplayOnly, [windows, idBase](const SettingContext& c) {
    const std::optional<RunwayEndWindowEntry> entry = ReadRunwayEndWindowEntry(c.ValueFields);
    if (!entry) return SettingResult::Invalid;
    DisplayData& d = *c.Display;
    std::map<std::string, RunwayEndWindow>& family = d.*windows;
    const std::string& end = c.ValueFields[0];
    if (end == "*") {
      if (family.empty()) return SettingResult::Stored;
      std::erase_if(d.ZOrder, [idBase](int id) { return id >= idBase && id < idBase + 100; });
      for (auto& [designator, window] : family) ApplyRunwayEndWindowEntry(window, *entry, d.ZOrder, idBase);
      return SettingResult::Stored;
    }
    const auto found = family.find(end);
    if (found == family.end()) return SettingResult::Invalid;
    HideWindowId(d.ZOrder, idBase + found->second.Index);
    ApplyRunwayEndWindowEntry(found->second, *entry, d.ZOrder, idBase);
    return SettingResult::Stored;
  });
}

SettingKey SchemeKey(std::string key, GlobalSlot<int> global, DisplaySlot<int> display) {
  return ChoiceKey(std::move(key), {"0", "1", "2"}, global, display, Creation);
}

}  // namespace

// A column switch; an integer key with its range whose display copy is taken
// at every load, or only at creation (in ViewSettings).
#define LIST_FLAG_ROW(name) FlagKey(SETTING_DISPLAY_ROW(name))
#define LIST_INTEGER_ROW(name, min, max) IntegerKey(#name, min, max, SettingGlobal<&S::name>, DisplayCopy<&D::name>)
#define LIST_CREATION_INTEGER_ROW(name, min, max) \
  IntegerKey(#name, min, max, SettingGlobal<&S::name>, ViewCopy<&ViewSettings::name>, Creation)

void AddListSettingKeys() {
  RegisterSettingKeys({
      ListWindowKey("List_Alerts", &S::List_Alerts, WindowOf<&D::AlertsWindow>),
      LIST_INTEGER_ROW(List_Alerts_Items, 5, 999),
      ListWindowKey("List_Arrival", &S::List_Arrival, WindowOf<&D::ArrivalsWindow>),
      LIST_FLAG_ROW(List_Arrival_RWY),
      LIST_FLAG_ROW(List_Arrival_TYPE),
      LIST_FLAG_ROW(List_Arrival_WTC),
      SchemeKey(SETTING_VIEW_ROW(List_Arrival_WTC_Type)),
      LIST_FLAG_ROW(List_Arrival_SSR),
      LIST_FLAG_ROW(List_Arrival_RULE),
      LIST_FLAG_ROW(List_Arrival_ADEP),
      LIST_FLAG_ROW(List_Arrival_ETA),
      LIST_FLAG_ROW(List_Arrival_STAND),
      LIST_FLAG_ROW(List_Arrival_CLEARANCE),
      LIST_INTEGER_ROW(List_Arrival_Items, 5, 999),
      LIST_CREATION_INTEGER_ROW(List_Arrival_MaxTime, 0, 999),
      SortKey(SETTING_DISPLAY_ROW(List_Arrival_Sort), {-2, -1, 1, 2}),
      ListWindowKey("List_Departure", &S::List_Departure, WindowOf<&D::DeparturesWindow>),
      LIST_FLAG_ROW(List_Departure_RWY),
      LIST_FLAG_ROW(List_Departure_SID),
      LIST_CREATION_INTEGER_ROW(List_Departure_SID_MaxChars, 3, 99),
      LIST_FLAG_ROW(List_Departure_TYPE),
      LIST_FLAG_ROW(List_Departure_WTC),
      LIST_FLAG_ROW(List_Departure_SSR),
      LIST_FLAG_ROW(List_Departure_RULE),
      LIST_FLAG_ROW(List_Departure_ADES),
      SchemeKey(SETTING_VIEW_ROW(List_Departure_WTC_Type)),
      LIST_FLAG_ROW(List_Departure_EOBT),
      LIST_FLAG_ROW(List_Departure_STAND),
      LIST_FLAG_ROW(List_Departure_CLEARANCE),
      LIST_INTEGER_ROW(List_Departure_Items, 5, 999),
      SortKey(SETTING_DISPLAY_ROW(List_Departure_Sort), {-3, -2, -1, 1, 2, 3}),
      RunwayEndWindowKey("List_Inbound", &D::InboundWindows, InboundWindowIdBase),
      DefaultCornerKey(SETTING_GLOBAL_ROW(List_Inbound_DefPos)),
      LIST_FLAG_ROW(List_Inbound_DTT),
      LIST_FLAG_ROW(List_Inbound_TYPE),
      LIST_FLAG_ROW(List_Inbound_WTC),
      SchemeKey(SETTING_VIEW_ROW(List_Inbound_WTC_Type)),
      LIST_FLAG_ROW(List_Inbound_SSR),
      LIST_FLAG_ROW(List_Inbound_RULE),
      LIST_FLAG_ROW(List_Inbound_ETA),
      LIST_FLAG_ROW(List_Inbound_STAND),
      RunwayEndWindowKey("List_Outbound", &D::OutboundWindows, OutboundWindowIdBase),
      DefaultCornerKey(SETTING_GLOBAL_ROW(List_Outbound_DefPos)),
      LIST_CREATION_INTEGER_ROW(List_Outbound_ExpiryTime, 1, 5940),
      LIST_CREATION_INTEGER_ROW(List_Outbound_CouplingTime, 1, 5940),
      LIST_FLAG_ROW(List_Outbound_TYPE),
      LIST_FLAG_ROW(List_Outbound_WTC),
      SchemeKey(SETTING_VIEW_ROW(List_Outbound_WTC_Type)),
      LIST_FLAG_ROW(List_Outbound_SSR),
      LIST_FLAG_ROW(List_Outbound_RULE),
      LIST_FLAG_ROW(List_Outbound_SID),
      LIST_CREATION_INTEGER_ROW(List_Outbound_SID_MaxChars, 3, 99),
      LIST_FLAG_ROW(List_Outbound_ADES),
      ListWindowKey("List_Stand", &S::List_Stand, WindowOf<&D::StandsWindow>),
      LIST_INTEGER_ROW(List_Stand_Items, 5, 999),
  });
}

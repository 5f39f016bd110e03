// Window keys of the approach-path windows, the tool windows (runway
// configuration, RVR, QNH, METAR, clock), the wind roses and the map
// selection window. Every handler converts and checks the whole entry, and
// finds the window it addresses, before it stores anything or touches the
// z-order, so a refused entry changes nothing.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "settings/setting_forms.h"
#include "settings/setting_key_rows.h"

namespace {

using S = SettingsState;
using D = DisplayData;

int SaturatedSum(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Every field from `first` on as an integer, or nothing when one fails.
std::optional<std::vector<int>> ReadIntegers(const std::vector<std::string>& fields, std::size_t first) {
  std::vector<int> numbers;
  for (std::size_t i = first; i < fields.size(); ++i) {
    const std::optional<int> n = ReadSettingInteger(fields[i]);
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

// ---- Window_APW_DefPos, Window_APW_DefSize ----

// Exactly two integers of at least `min`.
SettingKey PixelPairKey(std::string key, int min, GlobalSlot<POINT> global) {
  return TypedSettingKey<POINT>(
      std::move(key),
      [min](const SettingContext& c, POINT& value) {
        if (c.ValueFields.size() != 2) return false;
        const std::optional<std::vector<int>> n = ReadIntegers(c.ValueFields, 0);
        if (!n || (*n)[0] < min || (*n)[1] < min) return false;
        value = POINT{(*n)[0], (*n)[1]};
        return true;
      },
      global, nullptr);
}

// ---- Tool windows ----

// A tool window moved to (left, top). A window with a rectangle of its own
// (the METAR window) keeps its width and height.
void MoveToolWindow(FixedWindow& window, int left, int top) {
  WindowFrame& f = window.Frame;
  if (f.Right != -1 || f.Bottom != -1) {
    f.Right = SaturatedSum(left, static_cast<int>(std::int64_t{f.Right} - f.Left));
    f.Bottom = SaturatedSum(top, static_cast<int>(std::int64_t{f.Bottom} - f.Top));
  }
  f.Left = left;
  f.Top = top;
}

// open; open, left, top; and for the METAR window also open, left, top,
// width, height. The open field is lenient: only 1 opens.
SettingKey ToolWindowKey(std::string key, GlobalSlot<ToolWindowSetting> global, DisplaySlot<FixedWindow> window,
                         bool withSize) {
  SettingKey row;
  row.Key = std::move(key);
  row.Scope = SettingScope::Both;
  row.Copy = CopyClass::Load;
  row.Apply = [global, window, withSize](const SettingContext& c) {
    const std::vector<std::string>& f = c.ValueFields;
    if (f.size() != 1 && f.size() != 3 && !(withSize && f.size() == 5)) return SettingResult::Invalid;
    const std::optional<std::vector<int>> n = ReadIntegers(f, 1);
    if (!n) return SettingResult::Invalid;
    const bool open = ReadLenientInteger(f[0]) == 1;
    if (!c.Display) {
      ToolWindowSetting& g = global(gSettings, gShared);
      g.Open = open;
      if (f.size() >= 3) {
        g.Left = (*n)[0];
        g.Top = (*n)[1];
      }
      if (f.size() == 5) {
        g.Width = (*n)[2];
        g.Height = (*n)[3];
      }
      return SettingResult::Stored;
    }
    FixedWindow& w = window(*c.Display);
    w.Open = open;
    if (f.size() == 3) MoveToolWindow(w, (*n)[0], (*n)[1]);
    if (f.size() == 5) {
      w.Frame.Left = (*n)[0];
      w.Frame.Top = (*n)[1];
      w.Frame.Right = SaturatedSum((*n)[0], (*n)[2]);
      w.Frame.Bottom = SaturatedSum((*n)[1], (*n)[3]);
    }
    return SettingResult::Stored;
  };
  row.Reset = [global](SettingDefaults& defaults, int) {
    global(gSettings, gShared) = global(defaults.Settings, defaults.Shared);
  };
  // The display takes the open flag and the corner; the METAR window's own
  // rectangle keeps its size.
  row.CopyToDisplay = [global, window](DisplayData& d) {
    const ToolWindowSetting& g = global(gSettings, gShared);
    FixedWindow& w = window(d);
    w.Open = g.Open;
    MoveToolWindow(w, g.Left, g.Top);
  };
  return row;
}

// ---- Window_APW ----

constexpr int FamilySize = 100;

// runway, mode[/runway]; + left, top; + width, height.
SettingResult ApplyApproachPathWindow(const SettingContext& c) {
  const std::vector<std::string>& f = c.ValueFields;
  if (f.size() != 2 && f.size() != 4 && f.size() != 6) return SettingResult::Invalid;
  const std::optional<std::vector<int>> n = ReadIntegers(f, 1);
  if (!n) return SettingResult::Invalid;
  const int mode = (*n)[0];
  if (mode < 0 || mode > 2) return SettingResult::Invalid;
  if (f.size() >= 4 && ((*n)[1] < 0 || (*n)[2] < 0)) return SettingResult::Invalid;
  if (f.size() == 6 && ((*n)[3] < 15 || (*n)[4] < 15)) return SettingResult::Invalid;
  // Mode 2 names the runway whose arrivals keep the window open.
  const std::size_t slash = f[1].find('/');
  if (mode == 2 && slash == std::string::npos) return SettingResult::Invalid;

  DisplayData& d = *c.Display;
  std::vector<ApproachPath>& paths = d.ApproachPathWindows;
  const auto found = std::find_if(paths.begin(), paths.end(), [&](const ApproachPath& p) {
    return p.airport == d.View.AirportIcao && p.runway == f[0];
  });
  if (found == paths.end()) return SettingResult::Invalid;
  // Its window id would be one of the inbound windows' ids.
  const auto index = found - paths.begin();
  if (index >= FamilySize) return SettingResult::Invalid;

  const int id = ApproachPathWindowIdBase + static_cast<int>(index);
  HideWindowId(d.ZOrder, id);
  ApproachPath& path = *found;
  path.windowLeft = f.size() >= 4 ? (*n)[1] : gSettings.Window_APW_DefPos.x;
  path.windowTop = f.size() >= 4 ? (*n)[2] : gSettings.Window_APW_DefPos.y;
  path.windowRight = SaturatedSum(path.windowLeft, f.size() == 6 ? (*n)[3] : gSettings.Window_APW_DefSize.x);
  path.windowBottom = SaturatedSum(path.windowTop, f.size() == 6 ? (*n)[4] : gSettings.Window_APW_DefSize.y);
  path.windowOpen = mode == 1;
  path.autoOpenRunway = mode == 2 ? f[1].substr(slash + 1) : std::string();
  if (mode == 1) d.ZOrder.push_back(id);
  return SettingResult::Stored;
}

// ---- Window_WindRose ----

// end or "*", mode; + left, top. Modes: 0 closed, 1 open, 2 shown while
// active for arrival or departure, 3 for departure, 4 for arrival.
SettingResult ApplyWindRoseWindow(const SettingContext& c) {
  const std::vector<std::string>& f = c.ValueFields;
  if (f.size() != 2 && f.size() != 4) return SettingResult::Invalid;
  const std::optional<std::vector<int>> n = ReadIntegers(f, 1);
  if (!n) return SettingResult::Invalid;
  const int mode = (*n)[0];
  if (mode < 0 || mode > 4) return SettingResult::Invalid;

  DisplayData& d = *c.Display;
  std::vector<WindRoseWindow>& roses = d.WindRoseWindows;
  std::size_t first = 0;
  std::size_t last = roses.size();
  if (f[0] == "*") {
    std::erase_if(d.ZOrder, [](int id) { return id >= WindRoseWindowIdBase && id < WindRoseWindowIdBase + FamilySize; });
  } else {
    const auto found =
        std::find_if(roses.begin(), roses.end(), [&](const WindRoseWindow& w) { return w.RunwayEnd == f[0]; });
    if (found == roses.end()) return SettingResult::Invalid;
    first = static_cast<std::size_t>(found - roses.begin());
    last = first + 1;
    HideWindowId(d.ZOrder, WindRoseWindowIdBase + static_cast<int>(first));
  }
  for (std::size_t i = first; i < last; ++i) {
    WindRoseWindow& w = roses[i];
    w.Open = mode == 1;
    w.AutoArrival = mode == 2 || mode == 4;
    w.AutoDeparture = mode == 2 || mode == 3;
    if (f.size() == 4) {
      w.Left = (*n)[1];
      w.Top = (*n)[2];
    }
    if (mode == 1) d.ZOrder.push_back(WindRoseWindowIdBase + static_cast<int>(i));
  }
  return SettingResult::Stored;
}

const std::vector<std::string_view> ZeroToThree{"0", "1", "2", "3"};

}  // namespace

void AddToolWindowSettingKeys() {
  RegisterSettingKeys({
      SpecialSettingKey("Window_APW", SettingScope::DisplayOnly, ApplyApproachPathWindow),
      PixelPairKey("Window_APW_DefPos", 0, SettingGlobal<&S::Window_APW_DefPos>),
      PixelPairKey("Window_APW_DefSize", 15, SettingGlobal<&S::Window_APW_DefSize>),
      IntegerKey("Window_APW_MaxDist", 1, 99, SettingGlobal<&S::Window_APW_MaxDist>,
                 DisplayCopy<&D::Window_APW_MaxDist>),
      FlagKey(SETTING_GLOBAL_ROW(Window_APW_Sync_Display)),
      ToolWindowKey("Window_RwyConf", SettingGlobal<&S::Window_RwyConf>, DisplayCopy<&D::RunwayConfigWindow>, false),
      ToolWindowKey("Window_RVR", SettingGlobal<&S::Window_RVR>, DisplayCopy<&D::RvrWindow>, false),
      ToolWindowKey("Window_QNH", SettingGlobal<&S::Window_QNH>, DisplayCopy<&D::QnhWindow>, false),
      ToolWindowKey("Window_METAR", SettingGlobal<&S::Window_METAR>, DisplayCopy<&D::MetarWindow>, true),
      ToolWindowKey("Window_Clock", SettingGlobal<&S::Window_Clock>, DisplayCopy<&D::ClockWindow>, false),
      ChoiceKey("Window_QNH_DisplayUnits", ZeroToThree, SettingGlobal<&S::Window_QNH_DisplayUnits>,
                DisplayCopy<&D::Window_QNH_DisplayUnits>),
      ChoiceKey("Window_QNH_Units", ZeroToThree, SettingGlobal<&S::Window_QNH_Units>,
                DisplayCopy<&D::Window_QNH_Units>),
      FlagKey(SETTING_DISPLAY_ROW(Window_QNH_ShowQFE)),
      FlagKey(SETTING_DISPLAY_ROW(Window_QNH_SwitchUnits)),
      SpecialSettingKey("Window_WindRose", SettingScope::DisplayOnly, ApplyWindRoseWindow),
      ChoiceKey("Window_WindRose_Units_Wind", ZeroToThree, SettingGlobal<&S::Window_WindRose_Units_Wind>,
                ViewCopy<&ViewSettings::Window_WindRose_Units_Wind>),
      FlagKey(SETTING_VIEW_ROW(Window_WindRose_Units_Clouds)),
      ChoiceKey("Window_WindRose_Units_QFE", ZeroToThree, SettingGlobal<&S::Window_WindRose_Units_QFE>,
                ViewCopy<&ViewSettings::Window_WindRose_Units_QFE>),
      IntegerKey("Window_Maps_Items", 5, 999, SettingGlobal<&S::Window_Maps_Items>,
                 DisplayCopy<&D::Window_Maps_Items>),
      IntegerKey("Window_Maps_Sorting", 0, 1, SettingGlobal<&S::Window_Maps_Sorting>,
                 DisplayCopy<&D::Window_Maps_Sorting>),
  });
}

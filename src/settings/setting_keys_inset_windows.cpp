// The keys of the APP and TSW inset windows: counts, default places and
// sizes, drawing and sync switches, the values a display builds its windows
// with (one value, or "n,value" for window n alone), and the layout and
// centre entries of single windows. The entries that name a window act only
// in a display load on the windows the display has built; a load with
// `keepWindowLayout` passes over them without a report.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "settings/setting_forms.h"
#include "settings/setting_key_rows.h"
#include "shared/coordinates.h"

namespace {

using S = SettingsState;
using V = ViewSettings;
constexpr CopyClass Creation = CopyClass::Creation;

// The windows of one kind and what their entries need of it.
struct InsetFamily {
  std::vector<DisplayWindow> DisplayWindowState::*Windows;
  int IdBase;
  POINT SettingsState::*DefPos;
  SIZE SettingsState::*DefSize;
};
constexpr InsetFamily ApproachFamily{&DisplayWindowState::ApproachWindows, ApproachInsetWindowIdBase,
                                     &S::Window_APP_DefPos, &S::Window_APP_DefSize};
constexpr InsetFamily TowerFamily{&DisplayWindowState::TowerWindows, TowerInsetWindowIdBase, &S::Window_TSW_DefPos,
                                  &S::Window_TSW_DefSize};

// Window n (counted from 1) of the loading display, or null.
DisplayWindow* NumberedWindow(DisplayData& display, const InsetFamily& family, std::string_view number) {
  const std::optional<int> n = ReadSettingInteger(number);
  std::vector<DisplayWindow>& windows = display.*family.Windows;
  if (!n || *n < 1 || static_cast<std::size_t>(*n) > windows.size()) return nullptr;
  return &windows[static_cast<std::size_t>(*n - 1)];
}

// ---- Values of the two forms ----

// Reads a value text over `value` (which holds the value it replaces);
// false when the text is refused.
template <class T>
using ValueReader = bool (*)(std::string_view text, T& value);

// The field of a window that the per-window form sets.
template <class T>
struct WindowField {
  T (*Get)(const DisplayWindow&);
  void (*Set)(DisplayWindow&, const T&);
};

bool ReadIntegerIn(std::string_view text, int min, int max, int& value) {
  const std::optional<int> number = ReadSettingInteger(text);
  if (!number || *number < min || *number > max) return false;
  value = *number;
  return true;
}

// Not-a-number lies outside every range.
bool ReadRealIn(std::string_view text, double min, double max, double& value) {
  const std::optional<double> number = ReadSettingReal(text);
  if (!number || !(*number >= min && *number <= max)) return false;
  value = *number;
  return true;
}

// "Auto", "auto" or "AUTO" sets the automatic flag and keeps the degrees;
// degrees from -360 to 360 clear it.
bool ReadRotation(std::string_view text, WindowRotation& rotation) {
  if (text == "Auto" || text == "auto" || text == "AUTO") {
    rotation.Auto = true;
    return true;
  }
  double degrees = 0.0;
  if (!ReadRealIn(text, -360.0, 360.0, degrees)) return false;
  rotation = WindowRotation{false, degrees};
  return true;
}

// A key with one value for the global or the display's copy (from which the
// display builds its windows), and "n,value" for window n alone.
template <class T>
SettingKey WindowValueKey(std::string key, GlobalSlot<T> global, DisplaySlot<T> display, const InsetFamily& family,
                          ValueReader<T> read, WindowField<T> field) {
  // The row's reset and creation copy; the entries have their own handler.
  SettingKey row = TypedSettingKey<T>(std::move(key), nullptr, global, display, Creation);
  row.Apply = [&family, read, global, display, field](const SettingContext& c) {
    const std::vector<std::string>& fields = c.ValueFields;
    if (fields.size() == 1) {
      T& target = c.Display ? display(*c.Display) : global(gSettings, gShared);
      T value = target;
      if (!read(c.Entry.Value, value)) return SettingResult::Invalid;
      target = value;
      return SettingResult::Stored;
    }
    if (!c.Display) return SettingResult::Invalid;
    if (fields.empty() || c.KeepWindowLayout) return SettingResult::Skipped;
    DisplayWindow* window = NumberedWindow(*c.Display, family, fields[0]);
    if (!window) return SettingResult::Invalid;
    T value = field.Get(*window);
    if (!read(fields[1], value)) return SettingResult::Invalid;
    field.Set(*window, value);
    return SettingResult::Stored;
  };
  return row;
}

template <auto Member>
constexpr WindowField<std::remove_reference_t<decltype(std::declval<DisplayWindow&>().*Member)>> FieldOf() {
  using T = std::remove_reference_t<decltype(std::declval<DisplayWindow&>().*Member)>;
  return {[](const DisplayWindow& w) -> T { return w.*Member; },
          [](DisplayWindow& w, const T& value) { w.*Member = value; }};
}

constexpr WindowField<WindowRotation> RotationField{
    [](const DisplayWindow& w) { return WindowRotation{w.AutoRotation, w.Rotation}; },
    [](DisplayWindow& w, const WindowRotation& r) {
      w.AutoRotation = r.Auto;
      w.Rotation = r.Degrees;
    }};

// ---- Layout and centre of one window ----

// "n,open", "n,open,x,y" or "n,open,x,y,width,height": opens or closes
// window n and places it (at the kind's default place and size for what
// the entry leaves out); an open window goes on top of the z-order. A
// rectangle whose edges leave the 32-bit range is refused.
SettingResult ApplyWindowLayout(const SettingContext& c, const InsetFamily& family) {
  const std::vector<std::string>& fields = c.ValueFields;
  if (fields.size() != 2 && fields.size() != 4 && fields.size() != 6) return SettingResult::Invalid;
  if (c.KeepWindowLayout) return SettingResult::Skipped;
  std::array<int, 6> values{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<int> number = ReadSettingInteger(fields[i]);
    if (!number) return SettingResult::Invalid;
    values[i] = *number;
  }
  std::vector<DisplayWindow>& windows = c.Display->*family.Windows;
  const int n = values[0];
  const int open = values[1];
  if (n < 1 || static_cast<std::size_t>(n) > windows.size() || (open != 0 && open != 1)) return SettingResult::Invalid;
  POINT corner = gSettings.*family.DefPos;
  SIZE size = gSettings.*family.DefSize;
  if (fields.size() >= 4) corner = POINT{values[2], values[3]};
  if (fields.size() == 6) size = SIZE{values[4], values[5]};
  if (corner.x < 0 || corner.y < 0 || size.cx < 15 || size.cy < 15) return SettingResult::Invalid;
  const std::int64_t right = std::int64_t{corner.x} + size.cx;
  const std::int64_t bottom = std::int64_t{corner.y} + size.cy;
  constexpr std::int64_t Largest = std::numeric_limits<int>::max();
  if (right > Largest || bottom > Largest) return SettingResult::Invalid;

  DisplayWindow& window = windows[static_cast<std::size_t>(n - 1)];
  window.Open = open == 1;
  window.Left = corner.x;
  window.Top = corner.y;
  window.Right = static_cast<int>(right);
  window.Bottom = static_cast<int>(bottom);
  window.Width = size.cx;
  window.Height = size.cy;
  const int id = family.IdBase + n - 1;
  HideWindowId(c.Display->ZOrder, id);
  if (window.Open) ShowWindowId(c.Display->ZOrder, id);
  return SettingResult::Stored;
}

// "n,coordinate" or "n,latitude,longitude[,...]": the centre of window n.
SettingResult ApplyWindowCentre(const SettingContext& c, const InsetFamily& family) {
  const std::vector<std::string>& fields = c.ValueFields;
  if (fields.size() < 2) return SettingResult::Invalid;
  if (c.KeepWindowLayout) return SettingResult::Skipped;
  DisplayWindow* window = NumberedWindow(*c.Display, family, fields[0]);
  if (!window) return SettingResult::Invalid;
  const EuroScopePlugIn::CPosition centre =
      fields.size() == 2 ? ParseCoordinate(fields[1]) : ParseLatLon(fields[1], fields[2]);
  if (!(std::abs(centre.m_Latitude) <= 90.0 && std::abs(centre.m_Longitude) <= 180.0)) return SettingResult::Invalid;
  window->Centre = centre;
  return SettingResult::Stored;
}

// ---- Global defaults ----

// Exactly two integers, each at least `least`.
template <class Pair>
SettingKey IntegerPairKey(std::string key, GlobalSlot<Pair> global, int least) {
  return TypedSettingKey<Pair>(
      std::move(key),
      [least](const SettingContext& c, Pair& pair) {
        if (c.ValueFields.size() != 2) return false;
        const std::optional<int> first = ReadSettingInteger(c.ValueFields[0]);
        const std::optional<int> second = ReadSettingInteger(c.ValueFields[1]);
        if (!first || !second || *first < least || *second < least) return false;
        pair = Pair{*first, *second};
        return true;
      },
      global, nullptr);
}

}  // namespace

void AddInsetWindowSettingKeys() {
  const ValueReader<int> altitude = [](std::string_view t, int& v) { return ReadIntegerIn(t, 0, 99900, v); };
  const ValueReader<int> extension = [](std::string_view t, int& v) { return ReadIntegerIn(t, 0, 999, v); };
  const ValueReader<double> tickWidth = [](std::string_view t, double& v) { return ReadRealIn(t, 0.0, 99.0, v); };
  const ValueReader<double> approachScale = [](std::string_view t, double& v) {
    return ReadRealIn(t, 1.0, 100.0, v);
  };
  const ValueReader<double> towerScaleRange = [](std::string_view t, double& v) {
    return ReadRealIn(t, 1.0, 100000.0, v);
  };

  SettingKey towerScale = WindowValueKey<double>(SETTING_VIEW_ROW(Window_TSW_Scale), TowerFamily, towerScaleRange,
                                                 FieldOf<&DisplayWindow::Scale>());
  // 10 until the first reset.
  towerScale.Reset = [](SettingDefaults&, int) { gSettings.Window_TSW_Scale = 100.0; };

  RegisterSettingKeys({
      SpecialSettingKey("Window_APP", SettingScope::DisplayOnly,
                        [](const SettingContext& c) { return ApplyWindowLayout(c, ApproachFamily); }),
      WindowValueKey<int>(SETTING_VIEW_ROW(Window_APP_AltFilter), ApproachFamily, altitude,
                          FieldOf<&DisplayWindow::AltFilter>()),
      SpecialSettingKey("Window_APP_CenterPos", SettingScope::DisplayOnly,
                        [](const SettingContext& c) { return ApplyWindowCentre(c, ApproachFamily); }),
      IntegerPairKey<POINT>(SETTING_GLOBAL_ROW(Window_APP_DefPos), 0),
      IntegerPairKey<SIZE>(SETTING_GLOBAL_ROW(Window_APP_DefSize), 15),
      WindowValueKey<int>(SETTING_VIEW_ROW(Window_APP_Extensions), ApproachFamily, extension,
                          FieldOf<&DisplayWindow::Extensions>()),
      WindowValueKey<double>(SETTING_VIEW_ROW(Window_APP_Extensions_TickWidth), ApproachFamily, tickWidth,
                             FieldOf<&DisplayWindow::TickWidth>()),
      IntegerKey("Window_APP_Number", 0, 10, SettingGlobal<&S::Window_APP_Number>, ViewCopy<&V::Window_APP_Number>,
                 Creation),
      WindowValueKey<WindowRotation>(SETTING_VIEW_ROW(Window_APP_Rotation), ApproachFamily, ReadRotation,
                                     RotationField),
      WindowValueKey<double>(SETTING_VIEW_ROW(Window_APP_Scale), ApproachFamily, approachScale,
                             FieldOf<&DisplayWindow::Scale>()),
      FlagKey(SETTING_GLOBAL_ROW(Window_APP_Sync_Display)),
      FlagKey(SETTING_GLOBAL_ROW(Window_APP_Sync_Maps)),
      FlagKey(SETTING_VIEW_ROW(Window_APP_Draw_NorthRef), Creation),
      FlagKey(SETTING_VIEW_ROW(Window_APP_Draw_Runways), Creation),
      FlagKey(SETTING_VIEW_ROW(Window_APP_Draw_Scale), Creation),

      SpecialSettingKey("Window_TSW", SettingScope::DisplayOnly,
                        [](const SettingContext& c) { return ApplyWindowLayout(c, TowerFamily); }),
      SpecialSettingKey("Window_TSW_CenterPos", SettingScope::DisplayOnly,
                        [](const SettingContext& c) { return ApplyWindowCentre(c, TowerFamily); }),
      IntegerPairKey<POINT>(SETTING_GLOBAL_ROW(Window_TSW_DefPos), 0),
      IntegerPairKey<SIZE>(SETTING_GLOBAL_ROW(Window_TSW_DefSize), 15),
      IntegerKey("Window_TSW_Number", 0, 10, SettingGlobal<&S::Window_TSW_Number>, ViewCopy<&V::Window_TSW_Number>,
                 Creation),
      WindowValueKey<WindowRotation>(SETTING_VIEW_ROW(Window_TSW_Rotation), TowerFamily, ReadRotation,
                                     RotationField),
      std::move(towerScale),
      FlagKey(SETTING_GLOBAL_ROW(Window_TSW_Sync_Display)),
      FlagKey(SETTING_GLOBAL_ROW(Window_TSW_Sync_Maps)),
      FlagKey(SETTING_GLOBAL_ROW(Window_TSW_Sync_RawVideo)),
  });
}

// Building and finding the rows of the settings registry. A row is one line
// of the key tables (setting_keys.cpp), made by one of the factories below:
//
//   ColourKey("Color_WBorder", SettingGlobal<&SettingsState::Color_WBorder>,
//             DisplayCopy<&DisplayData::Color_WBorder>, CopyClass::Load, RGB(232, 232, 232)),
//
// The slots say where the value lives: a global only (global-only key), a
// display copy only (display-only key) or both. The global's member
// initialiser is its built-in value; a last argument gives the built-in value
// under System_GUI_Version 1 where it differs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "settings/display_data.h"
#include "settings/setting_key.h"
#include "settings/settings_state.h"
#include "shared/state.h"

// Fresh instances of the states: their fields hold the built-in values that
// the reset writes.
struct SettingDefaults {
  SettingsState Settings;
  SharedState Shared;
};

template <class T>
using GlobalSlot = T& (*)(SettingsState&, SharedState&);
template <class T>
using DisplaySlot = T& (*)(DisplayData&);

namespace setting_slot_detail {
template <class Owner, class T>
Owner OwnerOf(T Owner::*);
}  // namespace setting_slot_detail

// A field of SettingsState (or of a block it derives from) or of SharedState
// as a global slot.
template <auto Member>
auto& SettingGlobal(SettingsState& settings, SharedState& shared) {
  using Owner = decltype(setting_slot_detail::OwnerOf(Member));
  if constexpr (std::is_base_of_v<Owner, SettingsState>) {
    return settings.*Member;
  } else {
    return shared.*Member;
  }
}

// A field of DisplayData, or of its ViewSettings block, as a display slot.
template <auto Member>
auto& DisplayCopy(DisplayData& display) {
  return display.*Member;
}
template <auto Member>
auto& ViewCopy(DisplayData& display) {
  return display.View.*Member;
}

// Checks an entry and writes the value into `value` (a copy of the target,
// committed only when the form returns true).
template <class T>
using SettingForm = std::function<bool(const SettingContext&, T&)>;

// A row of any value type: scope from the slots given, the reset from the
// global's built-in value, the display copies by copy class.
template <class T>
SettingKey TypedSettingKey(std::string key, SettingForm<T> form, GlobalSlot<T> global, DisplaySlot<T> display,
                           CopyClass copy = CopyClass::Load, std::optional<T> guiVersion1 = std::nullopt) {
  SettingKey row;
  row.Key = std::move(key);
  row.Scope = global && display ? SettingScope::Both : global ? SettingScope::GlobalOnly : SettingScope::DisplayOnly;
  row.Copy = row.Scope == SettingScope::Both ? copy : CopyClass::None;
  row.Apply = [form = std::move(form), global, display](const SettingContext& context) {
    T* target = context.Display ? (display ? &display(*context.Display) : nullptr)
                                : (global ? &global(gSettings, gShared) : nullptr);
    if (!target || !form) return SettingResult::Invalid;
    T value = *target;
    if (!form(context, value)) return SettingResult::Invalid;
    *target = std::move(value);
    return SettingResult::Stored;
  };
  if (global) {
    row.Reset = [global, guiVersion1](SettingDefaults& defaults, int guiVersion) {
      global(gSettings, gShared) =
          guiVersion != 0 && guiVersion1 ? *guiVersion1 : global(defaults.Settings, defaults.Shared);
    };
  }
  if (global && display) {
    row.CopyToDisplay = [global, display](DisplayData& d) { display(d) = global(gSettings, gShared); };
  }
  return row;
}

// A value that no key sets but that the reset and the display copies handle.
template <class T>
SettingKey SettingWithoutKey(GlobalSlot<T> global, DisplaySlot<T> display = nullptr,
                             CopyClass copy = CopyClass::Load) {
  return TypedSettingKey<T>({}, {}, global, display, copy);
}

// A key whose handler does its own checks and stores; it owns no global of
// the registry (no reset, no display copy).
SettingKey SpecialSettingKey(std::string key, SettingScope scope,
                             std::function<SettingResult(const SettingContext&)> apply);

// The value forms.
SettingKey FlagKey(std::string key, GlobalSlot<bool> global, DisplaySlot<bool> display = nullptr,
                   CopyClass copy = CopyClass::Load, std::optional<bool> guiVersion1 = std::nullopt);
SettingKey IntegerKey(std::string key, int min, int max, GlobalSlot<int> global, DisplaySlot<int> display = nullptr,
                      CopyClass copy = CopyClass::Load, std::optional<int> guiVersion1 = std::nullopt);
SettingKey HexIntegerKey(std::string key, int min, int max, GlobalSlot<int> global,
                         DisplaySlot<int> display = nullptr, CopyClass copy = CopyClass::Load);
SettingKey RealKey(std::string key, double min, double max, GlobalSlot<double> global,
                   DisplaySlot<double> display = nullptr, CopyClass copy = CopyClass::Load);
// Stores the position of the value among `choices` (such as "0", "1", "2").
SettingKey ChoiceKey(std::string key, std::vector<std::string_view> choices, GlobalSlot<int> global,
                     DisplaySlot<int> display = nullptr, CopyClass copy = CopyClass::Load);
SettingKey ColourKey(std::string key, GlobalSlot<COLORREF> global, DisplaySlot<COLORREF> display = nullptr,
                     CopyClass copy = CopyClass::Load, std::optional<COLORREF> guiVersion1 = std::nullopt);
// Any value, the empty one included.
SettingKey TextKey(std::string key, GlobalSlot<std::string> global, DisplaySlot<std::string> display = nullptr,
                   CopyClass copy = CopyClass::Load);
// An address or file path: the raw value without the blanks around it.
SettingKey AddressTextKey(std::string key, GlobalSlot<std::string> global);
// The three keys <prefix>Font, <prefix>FontSize and <prefix>FontStyle of one font.
std::vector<SettingKey> FontKeys(std::string_view prefix, GlobalSlot<FontSpec> global,
                                 DisplaySlot<FontSpec> display, CopyClass copy = CopyClass::Load);

// Adds a row, or replaces the row of the same key. Higher floors register the
// keys that act on their stores at start-up.
void RegisterSettingKey(SettingKey row);
// The row of a key (exact, case-sensitive), or null.
const SettingKey* FindSettingKey(std::string_view key);
// Every row, keyed or not, in registration order.
const std::vector<SettingKey>& AllSettingKeys();

// The creation copy: every value of copy class Load or Creation, and the GUI
// version, from the globals into a new display.
void CopySettingsAtDisplayCreation(DisplayData& display);

// The built-in rows (setting_keys.cpp).
void AddBuiltinSettingKeys();

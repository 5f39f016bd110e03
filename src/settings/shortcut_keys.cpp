#include "settings/shortcut_keys.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "settings/setting_forms.h"
#include "settings/setting_registry.h"

namespace {

using S = SettingsState;
using V = ViewSettings;
using KeyTable = std::array<int, 10>;
using TargetTable = std::array<std::string, 10>;

// "slot,code": slot 1 to 10 in base 10, a virtual-key code 0 to 254 in base 16.
SettingKey SlotCodeKey(std::string key, GlobalSlot<KeyTable> global, DisplaySlot<KeyTable> display) {
  return TypedSettingKey<KeyTable>(
      std::move(key),
      [](const SettingContext& context, KeyTable& table) {
        if (context.ValueFields.size() < 2) return false;
        const std::optional<int> slot = ReadSettingInteger(context.ValueFields[0]);
        const std::optional<int> code = ReadSettingHexInteger(context.ValueFields[1]);
        if (!slot || !code || *slot < 1 || *slot > 10 || *code < 0 || *code > 254) return false;
        table[*slot - 1] = *code;
        return true;
      },
      global, display);
}

// "slot,text": slot 0 to 10 (0 is slot 10); the text is everything after the
// first ',' of the raw value. A slot has one target: setting the map target
// empties the transfer target and the other way round.
SettingKey SlotTargetKey(std::string key, bool transfer) {
  return SpecialSettingKey(std::move(key), SettingScope::Both, [transfer](const SettingContext& context) {
    if (context.ValueFields.size() < 2) return SettingResult::Invalid;
    const std::optional<int> number = ReadSettingInteger(context.ValueFields[0]);
    if (!number || *number < 0 || *number > 10) return SettingResult::Invalid;
    const std::size_t slot = *number == 0 ? 9 : static_cast<std::size_t>(*number - 1);
    const std::string& raw = context.Entry.RawValue;
    std::string text = raw.substr(raw.find(',') + 1);
    // A transfer target is a list of position ids: no blank, no ':'.
    if (transfer && text.find_first_of(" :") != std::string::npos) return SettingResult::Invalid;
    TargetTable& maps = context.Display ? context.Display->View.Shortcut_Map_Target : gSettings.Shortcut_Map_Target;
    TargetTable& transfers =
        context.Display ? context.Display->View.Shortcut_Xfr_Target : gSettings.Shortcut_Xfr_Target;
    (transfer ? transfers : maps)[slot] = std::move(text);
    (transfer ? maps : transfers)[slot].clear();
    gSettings.ShortcutTargetsDefined = true;
    return SettingResult::Stored;
  });
}

}  // namespace

void AddShortcutSettingKeys() {
  RegisterSettingKey(HexIntegerKey("Shortcut_Maps_Combo", 0, 254, SettingGlobal<&S::Shortcut_Maps_Combo>,
                                   ViewCopy<&V::Shortcut_Maps_Combo>));
  RegisterSettingKey(
      HexIntegerKey("Shortcut_Maps", 0, 254, SettingGlobal<&S::Shortcut_Maps>, ViewCopy<&V::Shortcut_Maps>));
  RegisterSettingKey(SlotCodeKey("Shortcut_Map_Xfr_Combo", SettingGlobal<&S::Shortcut_Map_Xfr_Combo>,
                                 ViewCopy<&V::Shortcut_Map_Xfr_Combo>));
  RegisterSettingKey(
      SlotCodeKey("Shortcut_Map_Xfr_Key", SettingGlobal<&S::Shortcut_Map_Xfr_Key>, ViewCopy<&V::Shortcut_Map_Xfr_Key>));
  RegisterSettingKey(SlotTargetKey("Shortcut_Map_Target", false));
  RegisterSettingKey(SlotTargetKey("Shortcut_Xfr_Target", true));
  // The target tables are reset and copied whole, like the key tables.
  RegisterSettingKey(
      SettingWithoutKey<TargetTable>(SettingGlobal<&S::Shortcut_Map_Target>, ViewCopy<&V::Shortcut_Map_Target>));
  RegisterSettingKey(
      SettingWithoutKey<TargetTable>(SettingGlobal<&S::Shortcut_Xfr_Target>, ViewCopy<&V::Shortcut_Xfr_Target>));
  RegisterSettingKey(SettingWithoutKey<bool>(SettingGlobal<&S::ShortcutTargetsDefined>));
}

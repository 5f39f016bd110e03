// Track, text-note and map-font keys; the update address, raw video and the
// assumed aircraft categories.
#include <string>

#include "settings/setting_forms.h"
#include "settings/setting_key_rows.h"
#include "shared/builtin.h"

namespace {

using S = SettingsState;
using D = DisplayData;
// Rows given this class are copied into a display by CopySettingsAtDisplayCreation but skipped by
// SettingsLoader::CopyGlobalsToDisplay, which copies only CopyClass::Load rows.
constexpr CopyClass Creation = CopyClass::Creation;

// A flag stored as the integer 0 or 1.
SettingKey IntegerFlagKey(std::string key, GlobalSlot<int> global, DisplaySlot<int> display, CopyClass copy) {
  // The form stores 1 or 0 only when ReadSettingFlag gives a value. Otherwise it returns false, so
  // Apply reports the entry as Invalid and the int keeps its old value.
  return TypedSettingKey<int>(
      std::move(key),
      [](const SettingContext& c, int& value) {
        const std::optional<bool> flag = ReadSettingFlag(c.Entry.Value);
        if (flag) value = *flag ? 1 : 0;
        return flag.has_value();
      },
      global, display, copy);
}

// Global only: one letter of `letters`; an empty value or "?" stores '?'.
SettingKey AssumedLetterKey(std::string key, std::string_view letters, GlobalSlot<char> global) {
  // The display slot is nullptr, so TypedSettingKey makes the row GlobalOnly, with copy class None
  // and no display copy.
  return TypedSettingKey<char>(
      std::move(key),
      [letters](const SettingContext& c, char& letter) {
        const std::string& value = c.Entry.Value;
        // An empty value and "?" both store '?'. No other value is accepted without being one of
        // `letters`.
        if (value.empty() || value == "?") {
          letter = '?';
          return true;
        }
        // Exactly one byte, compared case-sensitively. With "LMHJ", "M" stores 'M', while "m",
        // "MH" and "X" fail and leave the letter unchanged.
        if (value.size() != 1 || letters.find(value[0]) == std::string_view::npos) return false;
        letter = value[0];
        return true;
      },
      global, nullptr);
}

}  // namespace

void AddTrackSettingKeys() {
  // The IntegerKey bounds are inclusive, through RangeForm: Track_HistoryDots_GND accepts 0 to 19,
  // and "20" or "-1" is reported invalid.
  RegisterSettingKeys({
      IntegerKey("Track_PredictionLine_APP", 0, 99, SettingGlobal<&S::Track_PredictionLine_APP>,
                 DisplayCopy<&D::Track_PredictionLine_APP>),
      ChoiceKey("Track_PredictionLine_APP_Type", {"0", "1", "2"}, SettingGlobal<&S::Track_PredictionLine_APP_Type>,
                DisplayCopy<&D::Track_PredictionLine_APP_Type>),
      IntegerKey("Track_PredictionLine_APW_sec", 0, 999, SettingGlobal<&S::Track_PredictionLine_APW_sec>,
                 DisplayCopy<&D::Track_PredictionLine_APW_sec>),
      IntegerKey("Track_PredictionLine_TWR", 0, 99, SettingGlobal<&S::Track_PredictionLine_TWR>,
                 DisplayCopy<&D::Track_PredictionLine_TWR>),
      IntegerKey("Track_HistoryDots_GND", 0, 19, SettingGlobal<&S::Track_HistoryDots_GND>,
                 DisplayCopy<&D::Track_HistoryDots_GND>),
      IntegerKey("Track_HistoryDots_APP", 0, 19, SettingGlobal<&S::Track_HistoryDots_APP>,
                 DisplayCopy<&D::Track_HistoryDots_APP>),
      IntegerKey("Track_HistoryDots_APW", 0, 19, SettingGlobal<&S::Track_HistoryDots_APW>,
                 DisplayCopy<&D::Track_HistoryDots_APW>, Creation),
      IntegerKey("Track_HistoryDots_TWR", 0, 19, SettingGlobal<&S::Track_HistoryDots_TWR>,
                 DisplayCopy<&D::Track_HistoryDots_TWR>),
      IntegerFlagKey(SETTING_DISPLAY_ROW(Track_HistoryDots_TWR_Type), Creation),
      FlagKey(SETTING_DISPLAY_ROW(Track_Heading_Line)),
  });
  // Each call gives three rows, such as TextNotes_Font, TextNotes_FontSize and
  // TextNotes_FontStyle. All three write parts of the same FontSpec global and display copy.
  RegisterSettingKeys(FontKeys("TextNotes_", SettingGlobal<&S::TextNotes_Font>, DisplayCopy<&D::TextNotes_Font>));
  RegisterSettingKeys(FontKeys("Maps_", SettingGlobal<&S::Maps_Font>, DisplayCopy<&D::Maps_Font>));
}

void AddAircraftSettingKeys() {
  // HTTP_UpdateCheckURL is global only and keeps the raw value after '=', minus the blanks around
  // it. RawVideo_Brightness starts at 1, so "0" is rejected.
  RegisterSettingKeys({
      AddressTextKey(SETTING_GLOBAL_ROW(HTTP_UpdateCheckURL)),
      FlagKey(SETTING_DISPLAY_ROW(RawVideo)),
      IntegerKey("RawVideo_MaxHistory", 0, 10, SettingGlobal<&S::RawVideo_MaxHistory>,
                 DisplayCopy<&D::RawVideo_MaxHistory>),
      FlagKey(SETTING_DISPLAY_ROW(RawVideo_Gradient)),
      IntegerKey("RawVideo_Brightness", 1, 100, SettingGlobal<&S::RawVideo_Brightness>,
                 DisplayCopy<&D::RawVideo_Brightness>),
      IntegerKey("RawVideo_Afterglow", 0, 100, SettingGlobal<&S::RawVideo_Afterglow>,
                 DisplayCopy<&D::RawVideo_Afterglow>),
      AssumedLetterKey("Aircraft_DefaultWTC", "LMHJ", SettingGlobal<&S::Aircraft_DefaultWTC>),
      AssumedLetterKey("Aircraft_DefaultUse_L", UsageLetters, SettingGlobal<&S::Aircraft_DefaultUse_L>),
      AssumedLetterKey("Aircraft_DefaultUse_M", UsageLetters, SettingGlobal<&S::Aircraft_DefaultUse_M>),
      AssumedLetterKey("Aircraft_DefaultUse_H", UsageLetters, SettingGlobal<&S::Aircraft_DefaultUse_H>),
      AssumedLetterKey("Aircraft_DefaultUse_J", UsageLetters, SettingGlobal<&S::Aircraft_DefaultUse_J>),
      AssumedLetterKey("Aircraft_DefaultUse_?", UsageLetters, SettingGlobal<&S::Aircraft_DefaultUse_Other>),
  });
}

// System keys: general options, monitors and alert thresholds, altitude
// filters, system fonts, the event-stands interval and the alert texts.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "settings/setting_forms.h"
#include "settings/setting_key_rows.h"

namespace {

using S = SettingsState;
using D = DisplayData;
using V = ViewSettings;
constexpr CopyClass Load = CopyClass::Load;
constexpr CopyClass Creation = CopyClass::Creation;

// A squawk code is exactly four characters, each an octal digit 0 to 7: "7601" passes, while
// "7800" fails on its 8 and "760" fails on its length.
bool IsSquawkCode(const std::string& code) {
  return code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '7'; });
}

// The set of codes is emptied; pieces that are no four-digit code are dropped
// without a report.
SettingKey NoDupeCodesKey() {
  // The display slot is nullptr, so the code set is kept only in the global settings and has no
  // per-display copy.
  return TypedSettingKey<std::set<std::string>>(
      "System_NoDupeCodes",
      [](const SettingContext& c, std::set<std::string>& codes) {
        // Each entry replaces the whole set rather than adding to it, so an empty value leaves no
        // codes at all.
        codes.clear();
        // Pieces are the comma-split value fields. With "7500,abc,7601" the set becomes {7500,
        // 7601}, and the duplicate of a code that is already present collapses in the std::set.
        for (const std::string& piece : c.ValueFields) {
          if (IsSquawkCode(piece)) codes.insert(piece);
        }
        // The entry is never refused, even when every piece was dropped.
        return true;
      },
      SettingGlobal<&S::System_NoDupeCodes>, nullptr);
}

// "0" switches the colouring off and keeps the colour; "1" and "2" switch it
// on with one of two built-in colours; three pieces with a colour of their own.
SettingKey TagColorKey() {
  // Reading a colour into a TagColourSetting sets both its switch and its colour together, except
  // for "0", which touches only the switch.
  return TypedSettingKey<TagColourSetting>(
      "System_TagColor",
      [](const SettingContext& c, TagColourSetting& tag) {
        // The whole unsplit value is compared here, so " 0" or "0,0,0" does not take the
        // switch-off branch.
        const std::string& value = c.Entry.Value;
        if (value == "0") {
          tag.Switch = 0;
          return true;
        }
        // Only when no colour can be read is the entry refused; tag is then left as it was.
        std::optional<COLORREF> colour;
        if (value == "1") {
          colour = RGB(124, 1, 124);
        } else if (value == "2") {
          colour = RGB(110, 153, 110);
        } else {
          // Any value other than "1" or "2" goes to ReadSettingColour over the split fields, which
          // covers the three-piece form.
          colour = ReadSettingColour(c.ValueFields);
        }
        if (!colour) return false;
        // Switch 1 together with the chosen colour; the colour from an earlier "0" entry is
        // overwritten here.
        tag = {1, *colour};
        return true;
      },
      SettingGlobal<&S::System_TagColor>, nullptr);
}

// Global only; any text but the empty one.
SettingKey StateNameKey(std::string key, GlobalSlot<std::string> global) {
  // Used for the System_State_ names; each is a global-only text.
  return TypedSettingKey<std::string>(
      std::move(key),
      [](const SettingContext& c, std::string& name) {
        // Only the fully empty value is refused; spaces or commas are stored as they stand.
        if (c.Entry.Value.empty()) return false;
        name = c.Entry.Value;
        return true;
      },
      global, nullptr);
}

// "distance" sets the default; "airport,distance" the airport's own.
SettingResult ApplyAutoAssignDist(const SettingContext& c) {
  // A distance must read as an integer from 0 to 999, so "1000" and "-1" both yield nullopt.
  const auto distance = [](std::string_view text) {
    const std::optional<int> number = ReadSettingInteger(text);
    return number && *number >= 0 && *number <= 999 ? number : std::nullopt;
  };
  // Three or more fields are refused before anything is stored.
  if (c.ValueFields.size() >= 3) return SettingResult::Invalid;
  // The two-field form gives an airport and its own distance. For "eddf,12", the code checks 12
  // first and then stores 12 under "EDDF".
  if (c.ValueFields.size() == 2) {
    const std::optional<int> airportDistance = distance(c.ValueFields[1]);
    if (!airportDistance) return SettingResult::Invalid;
    std::string airport = c.ValueFields[0];
    // Only ASCII a to z are raised to upper case, so "eddf" and "EDDF" reach the same map entry,
    // and a later entry for that airport overwrites the earlier one.
    for (char& ch : airport) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    gSettings.AutoAssignDistanceByAirport[airport] = *airportDistance;
    return SettingResult::Stored;
  }
  // With zero or one field the whole value is read as the default distance, for example "25" sets
  // System_AutoAssignDist to 25.
  const std::optional<int> defaultDistance = distance(c.Entry.Value);
  if (!defaultDistance) return SettingResult::Invalid;
  gSettings.System_AutoAssignDist = *defaultDistance;
  return SettingResult::Stored;
}

// The alert-text block: one row per window or label text, and the stand-check
// text that no key sets.
template <std::size_t I>
std::string& AlertTextGlobal(SettingsState& settings, SharedState&) {
  // The unnamed SharedState parameter lets this function be called in the same two-argument form
  // as the other global slots.
  return settings.AlertTexts[I];
}
template <std::size_t I>
std::string& AlertTextCopy(DisplayData& display) {
  return display.View.AlertTexts[I];
}
template <std::size_t I>
SettingKey AlertTextRow() {
  // if constexpr keeps the key-building branch from being instantiated for the stand-check index,
  // which gets a row with no key.
  if constexpr (I == StandAlertText) {
    return SettingWithoutKey<std::string>(AlertTextGlobal<I>, AlertTextCopy<I>);
  } else {
    // Indices below AlertKindCount are window texts, and the rest are label texts. Because the
    // modulo picks the kind, the index AlertKindCount + 1 names AlertKinds[1] with "_Label".
    const bool window = I < AlertKindCount;
    const std::string key = "System_Alert_" + std::string(AlertKinds[I % AlertKindCount].Kind) +
                            (window ? "_Window" : "_Label");
    return TextKey(key, AlertTextGlobal<I>, AlertTextCopy<I>);
  }
}
// The pack expands to one row for each index from 0 to AlertTextCount - 1, in index order.
template <std::size_t... I>
std::vector<SettingKey> AlertTextRows(std::index_sequence<I...>) {
  return {AlertTextRow<I>()...};
}

void AddGeneralSystemKeys() {
  // System_AutoAssignDist is a special global-only key that writes two fields. Those two fields
  // are also registered below as rows without a key of their own.
  RegisterSettingKeys({
      TagColorKey(),
      RealKey("System_GUI_Scale_GlobalMenu", 0.2, 10, SettingGlobal<&S::System_GUI_Scale_GlobalMenu>),
      RealKey("System_GUI_Scale_Lists", 0.2, 10, SettingGlobal<&S::System_GUI_Scale_Lists>),
      RealKey("System_GUI_Scale_Screen", 0.2, 10, SettingGlobal<&S::System_GUI_Scale_Screen>),
      RealKey("System_GUI_Scale_Tracks", 0.2, 10, SettingGlobal<&S::System_GUI_Scale_Tracks>),
      RealKey("System_GUI_Scale_Windows", 0.2, 10, SettingGlobal<&S::System_GUI_Scale_Windows>),
      FlagKey(SETTING_GLOBAL_ROW(System_UseMouseWheel)),
      FlagKey(SHARED_GLOBAL_ROW(System_UseReportedGS)),
      IntegerKey("System_GS_Samples", 1, 19, SettingGlobal<&SharedState::System_GS_Samples>),
      FlagKey(SHARED_GLOBAL_ROW(System_GS_DeleteMinMax)),
      RealKey("System_RwyArea", 0.1, 999.9, SettingGlobal<&S::System_RwyArea>),
      RealKey("System_RwyArea_LVP", 0.1, 999.9, SettingGlobal<&S::System_RwyArea_LVP>),
      RealKey("System_RwyBufferArea", 0.1, 999.9, SettingGlobal<&S::System_RwyBufferArea>),
      RealKey("System_RwyBufferArea_LVP", 0.1, 999.9, SettingGlobal<&S::System_RwyBufferArea_LVP>),
      TextKey(SETTING_GLOBAL_ROW(System_SchengenArea)),
      TextKey(SETTING_GLOBAL_ROW(System_SchengenArea_Exclude)),
      NoDupeCodesKey(),
      FlagKey(SETTING_GLOBAL_ROW(System_Use_Code_7601)),
      IntegerKey("System_Unblock_GS", 1, 999, SettingGlobal<&S::System_Unblock_GS>),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_OnFreq)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_DeIce)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_StartUp)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_Push)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_Taxi_Out)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_LineUp)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_Depa)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_Taxi_In)),
      StateNameKey(SETTING_GLOBAL_ROW(System_State_Parked)),
      FlagKey(SETTING_VIEW_ROW(System_State_CAPS_Lists)),
      FlagKey(SETTING_VIEW_ROW(System_State_CAPS_Menus)),
      SpecialSettingKey("System_AutoAssignDist", SettingScope::GlobalOnly, ApplyAutoAssignDist),
      SettingWithoutKey<int>(SettingGlobal<&S::System_AutoAssignDist>),
      SettingWithoutKey<std::unordered_map<std::string, int>>(SettingGlobal<&S::AutoAssignDistanceByAirport>),
      FlagKey(SETTING_DISPLAY_ROW(System_GlobalMenu_Pin)),
      FlagKey(SETTING_DISPLAY_ROW(System_GlobalMenu_QNH)),
      FlagKey(SETTING_DISPLAY_ROW(System_GlobalMenu_Time)),
      FlagKey(SETTING_DISPLAY_ROW(System_GlobalMenu_Date), Load, false),
  });
}

// There are two groups. The monitor switches take -1 to 1 and copy to every display. The RMCA and
// CMAC thresholds copy into ViewSettings with Creation.
void AddMonitorKeys() {
  // The altitude filters at the end use different floors: the ground-mode AAL filter starts at
  // 100, while the tower-mode limits allow -1000.
  RegisterSettingKeys({
      IntegerKey("System_APM", -1, 1, SettingGlobal<&S::System_APM>, DisplayCopy<&D::System_APM>),
      IntegerKey("System_APM_MissedApp_ROC", 0, 9999, SettingGlobal<&S::System_APM_MissedApp_ROC>),
      IntegerKey("System_APW", -1, 1, SettingGlobal<&S::System_APW>, DisplayCopy<&D::System_APW>),
      IntegerKey("System_CBM", -1, 1, SettingGlobal<&S::System_CBM>, DisplayCopy<&D::System_CBM>),
      IntegerKey("System_ECM", -1, 1, SettingGlobal<&S::System_ECM>, DisplayCopy<&D::System_ECM>),
      IntegerKey("System_ICM", -1, 1, SettingGlobal<&S::System_ICM>, DisplayCopy<&D::System_ICM>),
      IntegerKey("System_OSM", -1, 1, SettingGlobal<&S::System_OSM>, DisplayCopy<&D::System_OSM>),
      IntegerKey("System_RIM", -1, 1, SettingGlobal<&S::System_RIM>, DisplayCopy<&D::System_RIM>),
      IntegerKey("System_RUM", -1, 1, SettingGlobal<&S::System_RUM>, DisplayCopy<&D::System_RUM>),
      IntegerKey("System_RVM", -1, 1, SettingGlobal<&S::System_RVM>, DisplayCopy<&D::System_RVM>),

      RealKey("System_RMCA_APP_Distance", 0, 100, SettingGlobal<&S::System_RMCA_APP_Distance>,
              ViewCopy<&V::System_RMCA_APP_Distance>, Creation),
      RealKey("System_RMCA_APP_Distance_Info", 0, 100, SettingGlobal<&S::System_RMCA_APP_Distance_Info>,
              ViewCopy<&V::System_RMCA_APP_Distance_Info>, Creation),
      RealKey("System_RMCA_APP_Distance_LVP", 0, 100, SettingGlobal<&S::System_RMCA_APP_Distance_LVP>,
              ViewCopy<&V::System_RMCA_APP_Distance_LVP>, Creation),
      RealKey("System_RMCA_APP_Distance_LVP_Info", 0, 100, SettingGlobal<&S::System_RMCA_APP_Distance_LVP_Info>,
              ViewCopy<&V::System_RMCA_APP_Distance_LVP_Info>, Creation),
      IntegerKey("System_RMCA_APP_Time", 0, 999, SettingGlobal<&S::System_RMCA_APP_Time>,
                 ViewCopy<&V::System_RMCA_APP_Time>, Creation),
      IntegerKey("System_RMCA_APP_Time_Info", 0, 999, SettingGlobal<&S::System_RMCA_APP_Time_Info>,
                 ViewCopy<&V::System_RMCA_APP_Time_Info>, Creation),
      IntegerKey("System_RMCA_APP_Time_LVP", 0, 999, SettingGlobal<&S::System_RMCA_APP_Time_LVP>,
                 ViewCopy<&V::System_RMCA_APP_Time_LVP>, Creation),
      IntegerKey("System_RMCA_APP_Time_LVP_Info", 0, 999, SettingGlobal<&S::System_RMCA_APP_Time_LVP_Info>,
                 ViewCopy<&V::System_RMCA_APP_Time_LVP_Info>, Creation),
      IntegerKey("System_RMCA_RWY_Closure", 0, 1000, SettingGlobal<&S::System_RMCA_RWY_Closure>,
                 ViewCopy<&V::System_RMCA_RWY_Closure>, Creation),
      IntegerKey("System_RMCA_RWY_Closure_Info", 0, 1000, SettingGlobal<&S::System_RMCA_RWY_Closure_Info>,
                 ViewCopy<&V::System_RMCA_RWY_Closure_Info>, Creation),
      IntegerKey("System_RMCA_RWY_Closure_LVP", 0, 1000, SettingGlobal<&S::System_RMCA_RWY_Closure_LVP>,
                 ViewCopy<&V::System_RMCA_RWY_Closure_LVP>, Creation),
      IntegerKey("System_RMCA_RWY_Closure_LVP_Info", 0, 1000, SettingGlobal<&S::System_RMCA_RWY_Closure_LVP_Info>,
                 ViewCopy<&V::System_RMCA_RWY_Closure_LVP_Info>, Creation),
      IntegerKey("System_RMCA_rwy_div", 0, 1000, SettingGlobal<&S::System_RMCA_rwy_div>,
                 ViewCopy<&V::System_RMCA_rwy_div>, Creation),
      IntegerKey("System_RMCA_rwy_div_LVP", 0, 1000, SettingGlobal<&S::System_RMCA_rwy_div_LVP>,
                 ViewCopy<&V::System_RMCA_rwy_div_LVP>, Creation),
      RealKey("System_RMCA_X_extension", 0, 100, SettingGlobal<&S::System_RMCA_X_extension>,
              ViewCopy<&V::System_RMCA_X_extension>, Creation),
      FlagKey(SETTING_VIEW_ROW(System_RMCA_NoLineUpState), Creation),
      IntegerKey("System_CMAC_HighSpeed", 0, 1000, SettingGlobal<&S::System_CMAC_HighSpeed>,
                 ViewCopy<&V::System_CMAC_HighSpeed>, Creation),
      IntegerKey("System_CMAC_HighSpeed_Info", 0, 1000, SettingGlobal<&S::System_CMAC_HighSpeed_Info>,
                 ViewCopy<&V::System_CMAC_HighSpeed_Info>, Creation),
      IntegerKey("System_CMAC_NoTakeOffClr_Speed", 0, 1000, SettingGlobal<&S::System_CMAC_NoTakeOffClr_Speed>,
                 ViewCopy<&V::System_CMAC_NoTakeOffClr_Speed>, Creation),
      IntegerKey("System_CMAC_NoTaxiClr_Speed_Info", 0, 1000, SettingGlobal<&S::System_CMAC_NoTaxiClr_Speed_Info>,
                 ViewCopy<&V::System_CMAC_NoTaxiClr_Speed_Info>, Creation),
      RealKey("System_CMAC_NoContact_Distance_Info", 0, 100,
              SettingGlobal<&S::System_CMAC_NoContact_Distance_Info>,
              ViewCopy<&V::System_CMAC_NoContact_Distance_Info>, Creation),
      IntegerKey("System_CMAC_NoContact_Time_Info", 0, 999, SettingGlobal<&S::System_CMAC_NoContact_Time_Info>,
                 ViewCopy<&V::System_CMAC_NoContact_Time_Info>, Creation),

      IntegerKey("System_GroundMode_AltFilter_AAL", 100, 99900, SettingGlobal<&S::System_GroundMode_AltFilter_AAL>,
                 DisplayCopy<&D::System_GroundMode_AltFilter_AAL>),
      IntegerKey("System_TowerMode_AltFilter_Low", -1000, 99900, SettingGlobal<&S::System_TowerMode_AltFilter_Low>,
                 DisplayCopy<&D::System_TowerMode_AltFilter_Low>),
      IntegerKey("System_TowerMode_AltFilter_High", -1000, 99900,
                 SettingGlobal<&S::System_TowerMode_AltFilter_High>, DisplayCopy<&D::System_TowerMode_AltFilter_High>),
  });
}

// FontKeys builds a vector of rows for each prefix, so each font family is registered by a
// separate call.
void AddSystemFontAndTextKeys() {
  RegisterSettingKeys(FontKeys("System_GlobalMenu_", SettingGlobal<&S::System_GlobalMenu_Font>,
                               DisplayCopy<&D::System_GlobalMenu_Font>));
  RegisterSettingKeys(
      FontKeys("System_Lists_", SettingGlobal<&S::System_Lists_Font>, DisplayCopy<&D::System_Lists_Font>));
  RegisterSettingKeys(
      FontKeys("System_Windows_", SettingGlobal<&S::System_Windows_Font>, DisplayCopy<&D::System_Windows_Font>));
  // The reload interval accepts 10 to 99999. These four alert texts are global only, with no
  // display copy.
  RegisterSettingKeys({
      IntegerKey("System_EventStands_ReloadInterval", 10, 99999,
                 SettingGlobal<&S::System_EventStands_ReloadInterval>),
      TextKey(SETTING_GLOBAL_ROW(System_Alert_MissedApp)),
      TextKey(SETTING_GLOBAL_ROW(System_Alert_InbdEst)),
      TextKey(SETTING_GLOBAL_ROW(System_Alert_Irregular)),
      TextKey(SETTING_GLOBAL_ROW(System_Alert_Weather)),
  });
  // These are the generated window and label texts, plus the keyless stand-check row, for all
  // AlertTextCount indices.
  RegisterSettingKeys(AlertTextRows(std::make_index_sequence<AlertTextCount>{}));
}

}  // namespace

// This function registers the system keys in three groups: general options, then monitors and
// filters, then fonts and texts.
void AddSystemSettingKeys() {
  AddGeneralSystemKeys();
  AddMonitorKeys();
  AddSystemFontAndTextKeys();
}

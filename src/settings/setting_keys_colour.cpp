// Colour and equipment keys, and the start of a display's active maps (the
// Setup_ keys that change them act on the map store and are registered there).
#include "settings/setting_key_rows.h"

namespace {

using S = SettingsState;
// Shorthand for rows whose display copy is taken again at every display load of the main file.
constexpr CopyClass Load = CopyClass::Load;

// The grey-scale scheme of Color_BlackAndWhite.
struct GreyColour {
  // A member of SettingsState that the scheme overwrites.
  COLORREF S::*colour;
  // The grey value written into that member.
  COLORREF value;
};
// Colours absent from this table, such as Color_WForeground, keep whatever they held when the key
// is applied.
constexpr GreyColour GreyScheme[] = {
    {&S::Color_Arrival, RGB(0, 0, 0)},
    {&S::Color_Departure, RGB(0, 0, 0)},
    {&S::Color_Unknown, RGB(0, 0, 0)},
    {&S::Color_Caution, RGB(192, 192, 192)},
    {&S::Color_Information, RGB(192, 192, 192)},
    {&S::Color_WBackground, RGB(255, 255, 255)},
    {&S::Color_WBackground2, RGB(224, 224, 224)},
    {&S::Color_WBackground3, RGB(224, 224, 224)},
    {&S::Color_WBackground4, RGB(255, 255, 255)},
    {&S::Color_WBorder, RGB(0, 0, 0)},
    {&S::Color_WTitleBar, RGB(224, 224, 224)},
    {&S::Color_WTitleText, RGB(0, 0, 0)},
    {&S::Color_WTitleButton, RGB(192, 192, 192)},
    {&S::Color_AppPath_Background, RGB(255, 255, 255)},
    {&S::Color_AppPath_Grid, RGB(192, 192, 192)},
    {&S::Color_AppPath_Grid5, RGB(96, 96, 96)},
    {&S::Color_AppPath_Path, RGB(128, 128, 128)},
    {&S::Color_AppPath_Fill_H, RGB(224, 224, 224)},
    {&S::Color_AppPath_Fill_V, RGB(224, 224, 224)},
    {&S::Color_AppPath_Track, RGB(0, 0, 0)},
    {&S::Color_APP_Background, RGB(255, 255, 255)},
    {&S::Color_APP_Runway, RGB(0, 0, 0)},
    {&S::Color_APP_RunwayExtension, RGB(192, 192, 192)},
    {&S::Color_TSW_Background, RGB(255, 255, 255)},
    {&S::Color_WRW_Background, RGB(224, 224, 224)},
    {&S::Color_WRW_Runway, RGB(224, 224, 224)},
    {&S::Color_WRW_WindDir, RGB(128, 128, 128)},
    {&S::Color_WRW_WindVar, RGB(64, 64, 64)},
};

// Whatever its value and whatever the load, the key switches the globals
// to the grey-scale scheme and turns the APP windows by 0.01 degrees; the
// displays take it at their next main-file load or creation.
SettingResult ApplyBlackAndWhite(const SettingContext&) {
  // Only the globals are written, and no display copy is touched. A Color_ entry applied after
  // this one writes over the grey value it set.
  for (const GreyColour& grey : GreyScheme) gSettings.*grey.colour = grey.value;
  // Only the degrees change; Window_APP_Rotation.Auto keeps its previous value.
  gSettings.Window_APP_Rotation.Degrees = 0.01;
  // The handler never refuses, so this key is never reported.
  return SettingResult::Stored;
}

// A new display starts with the screen-specific maps of the start-up loads;
// no reset and no display load touches either set.
SettingKey DefaultActiveMapsCopy() {
  // The key stays empty and neither Apply nor Reset is set, so this row takes part only in display
  // creation.
  SettingKey row;
  row.Copy = CopyClass::Creation;
  // The whole set is copied once, so later changes to DefaultActiveMaps do not reach displays that
  // already exist.
  row.CopyToDisplay = [](DisplayData& display) { display.ActiveMaps = gSettings.DefaultActiveMaps; };
  return row;
}

}  // namespace

void AddColourSettingKeys() {
  // Each SETTING_DISPLAY_ROW gives the key's name, the SettingsState member and the DisplayData
  // copy of the same name. For example, Color_Arrival becomes "Color_Arrival",
  // SettingGlobal<&SettingsState::Color_Arrival>, DisplayCopy<&DisplayData::Color_Arrival>. The
  // Equip_ rows use SHARED_GLOBAL_ROW, which points at SharedState and supplies no display copy.
  RegisterSettingKeys({
      SpecialSettingKey("Color_BlackAndWhite", SettingScope::AnyLoad, ApplyBlackAndWhite),
      ColourKey(SETTING_DISPLAY_ROW(Color_APP_Background)),
      ColourKey(SETTING_DISPLAY_ROW(Color_APP_Runway)),
      ColourKey(SETTING_DISPLAY_ROW(Color_APP_RunwayExtension)),
      ColourKey(SETTING_DISPLAY_ROW(Color_APP_Scale)),
      ColourKey(SETTING_DISPLAY_ROW(Color_AppPath_Background)),
      ColourKey(SETTING_DISPLAY_ROW(Color_AppPath_Grid)),
      ColourKey(SETTING_DISPLAY_ROW(Color_AppPath_Grid5)),
      ColourKey(SETTING_DISPLAY_ROW(Color_AppPath_Path)),
      ColourKey(SETTING_DISPLAY_ROW(Color_AppPath_Fill_H)),
      ColourKey(SETTING_DISPLAY_ROW(Color_AppPath_Fill_V)),
      ColourKey(SETTING_DISPLAY_ROW(Color_AppPath_Track)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Arrival)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Caution)),
      ColourKey(SETTING_DISPLAY_ROW(Color_CautionText)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Departure)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Information), Load, RGB(64, 128, 64)),
      ColourKey(SETTING_DISPLAY_ROW(Color_InformationText), Load, RGB(232, 232, 232)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Mixed)),
      ColourKey(SETTING_DISPLAY_ROW(Color_New_Stand)),
      ColourKey(SETTING_DISPLAY_ROW(Color_RawVideo)),
      ColourKey(SETTING_DISPLAY_ROW(Color_RawVideoHistory)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Selected)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelBorder_App)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelBorder_APW)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelBorder_Gnd)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelBorder_Twr)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelFill_App)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelFill_APW)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelFill_Gnd)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedLabelFill_Twr)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedFieldFill_App)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedFieldFill_APW)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedFieldFill_Gnd)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedFieldFill_Twr)),
      ColourKey(SETTING_DISPLAY_ROW(Color_SelectedItemFill)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Text_Notes)),
      ColourKey(SETTING_DISPLAY_ROW(Color_TSW_Background)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Unknown)),
      ColourKey(SETTING_DISPLAY_ROW(Color_Warning)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WarningText)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WBackground), Load, RGB(96, 96, 96)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WBackground2), Load, RGB(64, 64, 64)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WBackground3), Load, RGB(64, 64, 64)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WBackground4), Load, RGB(48, 48, 48)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WBorder), Load, RGB(232, 232, 232)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WForeground), Load, RGB(232, 232, 232)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WForeground2), Load, RGB(128, 128, 128)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WForeground3), Load, RGB(232, 232, 232)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WRW_Background), Load, RGB(32, 32, 32)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WRW_Runway), Load, RGB(32, 32, 32)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WRW_WindDir)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WRW_WindVar)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WSlider_Bg), Load, RGB(128, 128, 128)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WTitleBar), Load, RGB(232, 232, 232)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WTitleButton), Load, RGB(192, 192, 192)),
      ColourKey(SETTING_DISPLAY_ROW(Color_WTitleText), Load, RGB(48, 48, 48)),
      ColourKey(SETTING_DISPLAY_ROW(Color_CW_DimText)),
      SettingWithoutKey<std::array<COLORREF, 3>>(SettingGlobal<&S::SelectedSymbolColors>,
                                                 DisplayCopy<&DisplayData::SelectedSymbolColors>),
      DefaultActiveMapsCopy(),

      FlagKey(SHARED_GLOBAL_ROW(Equip_ProMode)),
      TextKey(SHARED_GLOBAL_ROW(Equip_ModeS)),
      TextKey(SHARED_GLOBAL_ROW(Equip_NonAlt)),
  });
}

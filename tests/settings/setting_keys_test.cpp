// Every colour, equipment, system, label, track, raw-video and aircraft key
// from one table: one accepted and one refused value, in a global and in a
// display load; the built-in values of the reset under both GUI versions;
// and which display copies follow a display reload.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "settings/display_data.h"
#include "settings/label_layout.h"
#include "settings/setting_registry.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings_folder.h"
#include "shared/builtin.h"

namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using S = SettingsState;

// ---- Printing stored values in failure messages ----

template <class T>
std::string Describe(const T& value) {
  // Default form for failure messages: gtest's own printing of the value.
  return ::testing::PrintToString(value);
}
// Prints the switch and the colour as plain numbers, the colour as its packed COLORREF value.
std::string Describe(const TagColourSetting& t) {
  return "{" + std::to_string(t.Switch) + ", " + std::to_string(t.Colour) + "}";
}
// The 64 layout slots are too long to print, so a failure only names them.
std::string Describe(const LabelLayoutSlots&) { return "label layouts"; }

// ---- The table ----

// One key: where its value lives, what `valid` stores, a value it refuses
// (none for keys that take any text) and its built-in values under GUI
// versions 0 and 1. Copy class None marks a key of the global part only.
struct KeyCase {
  std::string key;
  // Which display copy the key feeds: Load copies follow each display main-file load, Creation
  // copies are taken once when a display is created, and None means a display load refuses the
  // key.
  CopyClass copy;
  // Text the key accepts. holdsStored checks the value it turns into, which can differ from the
  // text when it is clamped, trimmed or filtered.
  std::string valid;
  // Text the key refuses; it is listed as invalid and the built-in stays. Empty for keys that
  // accept any text.
  std::optional<std::string> invalid;
  // Whether the global (no display) or the display's copy holds what
  // `valid` stores, or the built-in value of a GUI version.
  std::function<AssertionResult(DisplayData*)> holdsStored;
  // Checks the global or a display copy against the built-in of GUI version 0 or 1.
  std::function<AssertionResult(DisplayData*, int)> holdsDefault;
};

// A lambda giving the address of a global field; CopyOf gives the address of a field in the given
// display.
template <class T>
using GlobalOf = std::function<T*()>;
template <class T>
using CopyOf = std::function<T*(DisplayData&)>;

// `read` gives the global (no display) or the display's copy.
template <class T>
KeyCase ReadCase(std::string key, std::function<T(DisplayData*)> read, CopyClass copyClass, std::string valid,
                 T stored, std::optional<std::string> invalid, T default0, std::optional<T> default1 = std::nullopt) {
  // Common check: reads the value for the display pointer (null reads the global) and, on a
  // mismatch, names the key, both values and which expectation failed.
  const auto holds = [key, read](DisplayData* display, const T& expected, const char* what) {
    const T actual = read(display);
    if (actual == expected) return AssertionSuccess();
    return AssertionFailure() << key << " holds " << Describe(actual) << ", not " << what << " " << Describe(expected);
  };
  // The two checks are filled in after construction because both capture holds, which holds its
  // own copy of the key.
  KeyCase c{key, copyClass, std::move(valid), std::move(invalid), nullptr, nullptr};
  c.holdsStored = [holds, stored](DisplayData* display) { return holds(display, stored, "the value"); };
  // GUI version 1 uses default1 only when the row gives one; otherwise both versions share
  // default0.
  c.holdsDefault = [holds, default0, default1](DisplayData* display, int gui) {
    return holds(display, gui == 1 && default1 ? *default1 : default0, "the built-in value");
  };
  return c;
}

// Turns a pair of field getters into the read function ReadCase needs: a null display reads the
// global, any other reads the display's copy. For global-only keys the copy getter is NO_COPY, and
// the tests read such keys only with a null display, so it is never called.
template <class T>
KeyCase Case(std::string key, GlobalOf<T> global, CopyOf<T> copy, CopyClass copyClass, std::string valid, T stored,
             std::optional<std::string> invalid, T default0, std::optional<T> default1 = std::nullopt) {
  return ReadCase<T>(
      std::move(key), [global, copy](DisplayData* display) { return display ? *copy(*display) : *global(); },
      copyClass, std::move(valid), std::move(stored), std::move(invalid), std::move(default0), std::move(default1));
}

// GLOBAL and SHARED address fields of gSettings and gShared, COPY a field of the display and VIEW
// a field of the display's View.
#define GLOBAL(field) [] { return &gSettings.field; }
#define SHARED(field) [] { return &gShared.field; }
#define COPY(field) [](DisplayData& d) { return &d.field; }
#define VIEW(field) [](DisplayData& d) { return &d.View.field; }
#define NO_COPY nullptr
constexpr CopyClass Load = CopyClass::Load;
constexpr CopyClass Creation = CopyClass::Creation;
constexpr CopyClass GlobalOnly = CopyClass::None;

// All colour keys share the same accepted and refused text; only the built-ins differ, and
// default1 is given where GUI version 1 uses another colour.
void AddColourCases(std::vector<KeyCase>& cases) {
  struct Colour {
    const char* key;
    GlobalOf<COLORREF> global;
    CopyOf<COLORREF> copy;
    COLORREF default0;
    std::optional<COLORREF> default1 = std::nullopt;
  };
// Expands to the key name as text plus its global and display getters, so each row names the field
// once.
#define COLOUR(name) #name, GLOBAL(name), COPY(name)
  const Colour colours[] = {
      {COLOUR(Color_APP_Background), RGB(0, 0, 0)},
      {COLOUR(Color_APP_Runway), RGB(160, 160, 160)},
      {COLOUR(Color_APP_RunwayExtension), RGB(80, 80, 80)},
      {COLOUR(Color_APP_Scale), RGB(96, 96, 96)},
      {COLOUR(Color_AppPath_Background), RGB(90, 90, 90)},
      {COLOUR(Color_AppPath_Grid), RGB(105, 105, 105)},
      {COLOUR(Color_AppPath_Grid5), RGB(130, 105, 80)},
      {COLOUR(Color_AppPath_Path), RGB(140, 140, 140)},
      {COLOUR(Color_AppPath_Fill_H), RGB(140, 125, 110)},
      {COLOUR(Color_AppPath_Fill_V), RGB(100, 115, 130)},
      {COLOUR(Color_AppPath_Track), RGB(0, 0, 130)},
      {COLOUR(Color_Arrival), RGB(255, 255, 64)},
      {COLOUR(Color_Caution), RGB(224, 224, 0)},
      {COLOUR(Color_CautionText), RGB(0, 0, 0)},
      {COLOUR(Color_Departure), RGB(64, 255, 255)},
      {COLOUR(Color_Information), RGB(0, 255, 0), RGB(64, 128, 64)},
      {COLOUR(Color_InformationText), RGB(0, 0, 0), RGB(232, 232, 232)},
      {COLOUR(Color_Mixed), RGB(128, 128, 128)},
      {COLOUR(Color_New_Stand), RGB(255, 127, 0)},
      {COLOUR(Color_RawVideo), RGB(224, 224, 0)},
      {COLOUR(Color_RawVideoHistory), RGB(224, 224, 0)},
      {COLOUR(Color_Selected), RGB(255, 255, 255)},
      {COLOUR(Color_SelectedLabelBorder_App), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedLabelBorder_APW), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedLabelBorder_Gnd), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedLabelBorder_Twr), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedLabelFill_App), RGB(255, 255, 255)},
      {COLOUR(Color_SelectedLabelFill_APW), RGB(255, 255, 255)},
      {COLOUR(Color_SelectedLabelFill_Gnd), RGB(255, 255, 255)},
      {COLOUR(Color_SelectedLabelFill_Twr), RGB(255, 255, 255)},
      {COLOUR(Color_SelectedFieldFill_App), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedFieldFill_APW), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedFieldFill_Gnd), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedFieldFill_Twr), RGB(0, 0, 0)},
      {COLOUR(Color_SelectedItemFill), RGB(64, 64, 128)},
      {COLOUR(Color_Text_Notes), RGB(255, 255, 255)},
      {COLOUR(Color_TSW_Background), 999999999},
      {COLOUR(Color_Unknown), RGB(224, 224, 224)},
      {COLOUR(Color_Warning), RGB(224, 0, 0)},
      {COLOUR(Color_WarningText), RGB(255, 255, 255)},
      {COLOUR(Color_WBackground), RGB(165, 165, 165), RGB(96, 96, 96)},
      {COLOUR(Color_WBackground2), RGB(111, 111, 111), RGB(64, 64, 64)},
      {COLOUR(Color_WBackground3), RGB(199, 199, 199), RGB(64, 64, 64)},
      {COLOUR(Color_WBackground4), RGB(224, 224, 224), RGB(48, 48, 48)},
      {COLOUR(Color_WBorder), RGB(160, 160, 160), RGB(232, 232, 232)},
      {COLOUR(Color_WForeground), RGB(0, 0, 0), RGB(232, 232, 232)},
      {COLOUR(Color_WForeground2), RGB(96, 96, 96), RGB(128, 128, 128)},
      {COLOUR(Color_WForeground3), RGB(0, 0, 0), RGB(232, 232, 232)},
      {COLOUR(Color_WRW_Background), RGB(192, 192, 192), RGB(32, 32, 32)},
      {COLOUR(Color_WRW_Runway), RGB(192, 192, 192), RGB(32, 32, 32)},
      {COLOUR(Color_WRW_WindDir), RGB(255, 0, 0)},
      {COLOUR(Color_WRW_WindVar), RGB(255, 192, 0)},
      {COLOUR(Color_WSlider_Bg), RGB(143, 143, 143), RGB(128, 128, 128)},
      {COLOUR(Color_WTitleBar), RGB(143, 143, 143), RGB(232, 232, 232)},
      {COLOUR(Color_WTitleButton), RGB(160, 160, 160), RGB(192, 192, 192)},
      {COLOUR(Color_WTitleText), RGB(228, 228, 228), RGB(48, 48, 48)},
      {COLOUR(Color_CW_DimText), RGB(128, 128, 128)},
  };
#undef COLOUR
  for (const Colour& c : colours) {
    // "300, 20,abc" must clamp 300 to 255, accept the blank before 20 and read abc as 0; "10,20"
    // is refused because it has two components.
    cases.push_back(Case<COLORREF>(c.key, c.global, c.copy, Load, "300, 20,abc", RGB(255, 20, 0), "10,20",
                                   c.default0, c.default1));
  }
}

void AddEquipmentAndSystemCases(std::vector<KeyCase>& cases) {
  // Keys stored in gShared rather than gSettings go through the same loader; "yes" is not a flag.
  cases.push_back(Case<bool>("Equip_ProMode", SHARED(Equip_ProMode), NO_COPY, GlobalOnly, "1", true, "yes", false));
  // Text keys accept any value, the empty one included, so they have no refused value.
  cases.push_back(Case<std::string>("Equip_ModeS", SHARED(Equip_ModeS), NO_COPY, GlobalOnly, "", "", {}, "WZLCISG"));
  cases.push_back(
      Case<std::string>("Equip_NonAlt", SHARED(Equip_NonAlt), NO_COPY, GlobalOnly, "XT", "XT", {}, "XTDBMNYCVS"));

  // The single value "2" stores the switch on together with a colour, while "1,2", with two
  // fields, is refused.
  cases.push_back(Case<TagColourSetting>("System_TagColor", GLOBAL(System_TagColor), NO_COPY, GlobalOnly, "2",
                                         {1, RGB(110, 153, 110)}, "1,2", {0, RGB(124, 1, 124)}));
#define SCALE(name) #name, GLOBAL(name), NO_COPY, GlobalOnly
  // The five scales accept 0.2 to 10, as the rows show: 10.01, 0.19, nan, an empty value and an
  // overflowing exponent are refused, and "1.5x" and "0x2" are read by the real reader.
  cases.push_back(Case<double>(SCALE(System_GUI_Scale_GlobalMenu), "0.2", 0.2, "10.01", 1.0));
  cases.push_back(Case<double>(SCALE(System_GUI_Scale_Lists), "10", 10.0, "0.19", 1.0));
  cases.push_back(Case<double>(SCALE(System_GUI_Scale_Screen), "1.5x", 1.5, "nan", 1.0));
  cases.push_back(Case<double>(SCALE(System_GUI_Scale_Tracks), "0x2", 2.0, "", 1.0));
  cases.push_back(Case<double>(SCALE(System_GUI_Scale_Windows), "2e0", 2.0, "1e999", 1.0));
#undef SCALE
  cases.push_back(Case<bool>("System_UseMouseWheel", GLOBAL(System_UseMouseWheel), NO_COPY, GlobalOnly, "0", false,
                             "true", true));
  // Flag keys refuse a trailing blank just as ReadSettingFlag does.
  cases.push_back(Case<bool>("System_UseReportedGS", SHARED(System_UseReportedGS), NO_COPY, GlobalOnly, "0", false,
                             "1 ", true));
  // 19 samples are accepted and 20 refused.
  cases.push_back(
      Case<int>("System_GS_Samples", SHARED(System_GS_Samples), NO_COPY, GlobalOnly, "19", 19, "20", 5));
  cases.push_back(Case<bool>("System_GS_DeleteMinMax", SHARED(System_GS_DeleteMinMax), NO_COPY, GlobalOnly, "1",
                             true, "2", false));
  // The runway area keys accept 999.9 and 0.1 but refuse 0.05 and 1000; text with no number and
  // nan are also refused.
  cases.push_back(
      Case<double>("System_RwyArea", GLOBAL(System_RwyArea), NO_COPY, GlobalOnly, "999.9", 999.9, "0.05", 45.0));
  cases.push_back(Case<double>("System_RwyArea_LVP", GLOBAL(System_RwyArea_LVP), NO_COPY, GlobalOnly, "0.1", 0.1,
                               "1000", 45.0));
  cases.push_back(Case<double>("System_RwyBufferArea", GLOBAL(System_RwyBufferArea), NO_COPY, GlobalOnly, "12.5m",
                               12.5, "abc", 90.0));
  cases.push_back(Case<double>("System_RwyBufferArea_LVP", GLOBAL(System_RwyBufferArea_LVP), NO_COPY, GlobalOnly,
                               "80", 80.0, "nan", 90.0));
  cases.push_back(Case<std::string>(
      "System_SchengenArea", GLOBAL(System_SchengenArea), NO_COPY, GlobalOnly, "ED, EH", "ED, EH", {},
      "BG,BI,EB,ED,EE,EF,EH,EK,EL,EN,EP,ES,ET,EV,EY,GC,LB,LD,LE,LF,LG,LH,LI,LJ,LK,LM,LO,LP,LR,LS,LZ"));
  cases.push_back(Case<std::string>("System_SchengenArea_Exclude", GLOBAL(System_SchengenArea_Exclude), NO_COPY,
                                    GlobalOnly, "", "", {}, "ENAS,ENSA,ENSB"));
  // Only entries of four digits 0 to 7 with no blank are kept: 8000, 123, 07000 and " 7500" drop
  // out without the line being refused, and 7000 is stored once.
  cases.push_back(Case<std::set<std::string>>("System_NoDupeCodes", GLOBAL(System_NoDupeCodes), NO_COPY, GlobalOnly,
                                              "7000,8000,123,07000, 7500,1234", {"1234", "7000"}, {},
                                              {"1000", "2000", "2200", "7000", "7500", "7600", "7700"}));
  cases.push_back(Case<bool>("System_Use_Code_7601", GLOBAL(System_Use_Code_7601), NO_COPY, GlobalOnly, "0", false,
                             "01", true));
  // 999 is accepted and 0 refused.
  cases.push_back(
      Case<int>("System_Unblock_GS", GLOBAL(System_Unblock_GS), NO_COPY, GlobalOnly, "999", 999, "0", 5));
  // The nine state names share one row shape: an empty value is refused and any other text is
  // stored as written.
  struct StateName {
    const char* key;
    GlobalOf<std::string> global;
    const char* default0;
  };
  const StateName states[] = {
      {"System_State_OnFreq", GLOBAL(System_State_OnFreq), "On freq"},
      {"System_State_DeIce", GLOBAL(System_State_DeIce), "Deice"},
      {"System_State_StartUp", GLOBAL(System_State_StartUp), "Start up"},
      {"System_State_Push", GLOBAL(System_State_Push), "Push"},
      {"System_State_Taxi_Out", GLOBAL(System_State_Taxi_Out), "Taxi"},
      {"System_State_LineUp", GLOBAL(System_State_LineUp), "Line up"},
      {"System_State_Depa", GLOBAL(System_State_Depa), "Take off"},
      {"System_State_Taxi_In", GLOBAL(System_State_Taxi_In), "Taxi"},
      {"System_State_Parked", GLOBAL(System_State_Parked), "Parked"},
  };
  for (const StateName& s : states) {
    cases.push_back(Case<std::string>(s.key, s.global, NO_COPY, GlobalOnly, "Push back, ready", "Push back, ready",
                                      "", s.default0));
  }
  // The two CAPS switches live in the display's View and follow a load.
  cases.push_back(Case<bool>("System_State_CAPS_Lists", GLOBAL(System_State_CAPS_Lists),
                             VIEW(System_State_CAPS_Lists), Load, "1", true, "yes", false));
  cases.push_back(Case<bool>("System_State_CAPS_Menus", GLOBAL(System_State_CAPS_Menus),
                             VIEW(System_State_CAPS_Menus), Load, "1", true, "yes", false));
  // The plain number sets the default distance; the per-airport form is tested in
  // AutoAssignDistanceByDefaultAndPerAirport, and three fields are refused here.
  cases.push_back(Case<int>("System_AutoAssignDist", GLOBAL(System_AutoAssignDist), NO_COPY, GlobalOnly, "0", 0,
                            "ESSA,30,40", 100));
  cases.push_back(Case<bool>("System_GlobalMenu_Pin", GLOBAL(System_GlobalMenu_Pin), COPY(System_GlobalMenu_Pin),
                             Load, "0", false, "true", true));
  cases.push_back(Case<bool>("System_GlobalMenu_QNH", GLOBAL(System_GlobalMenu_QNH), COPY(System_GlobalMenu_QNH),
                             Load, "0", false, "off", true));
  cases.push_back(Case<bool>("System_GlobalMenu_Time", GLOBAL(System_GlobalMenu_Time),
                             COPY(System_GlobalMenu_Time), Load, "0", false, "", true));
  // The date switch is the one GlobalMenu key whose built-in depends on the GUI version: true
  // under 0, false under 1.
  cases.push_back(Case<bool>("System_GlobalMenu_Date", GLOBAL(System_GlobalMenu_Date),
                             COPY(System_GlobalMenu_Date), Load, "0", false, "2", true, false));
}

void AddMonitorAndThresholdCases(std::vector<KeyCase>& cases) {
// Each monitor key accepts -1, refuses 2, has built-in 1 and a display copy that follows a load.
#define MONITOR(name) #name, GLOBAL(name), COPY(name), Load, "-1", -1, "2", 1
  cases.push_back(Case<int>(MONITOR(System_APM)));
  cases.push_back(Case<int>(MONITOR(System_APW)));
  cases.push_back(Case<int>(MONITOR(System_CBM)));
  cases.push_back(Case<int>(MONITOR(System_ECM)));
  cases.push_back(Case<int>(MONITOR(System_ICM)));
  cases.push_back(Case<int>(MONITOR(System_OSM)));
  cases.push_back(Case<int>(MONITOR(System_RIM)));
  cases.push_back(Case<int>(MONITOR(System_RUM)));
  cases.push_back(Case<int>(MONITOR(System_RVM)));
#undef MONITOR
  // 9999 is accepted and 10000 refused.
  cases.push_back(Case<int>("System_APM_MissedApp_ROC", GLOBAL(System_APM_MissedApp_ROC), NO_COPY, GlobalOnly, "9999",
                            9999, "10000", 500));

  // The thresholds live in the display's ViewSettings, taken at creation only.
#define THRESHOLD(name) #name, GLOBAL(name), VIEW(name), Creation
  // The rows test the limits: distances refuse values above 100 and below 0 as well as nan and
  // inf; integer rows refuse a value just past their top or below 0, text with no leading digits
  // and an int overflow, while "40 s" reads as 40.
  cases.push_back(Case<double>(THRESHOLD(System_RMCA_APP_Distance), "100", 100.0, "100.5", 0.7));
  cases.push_back(Case<double>(THRESHOLD(System_RMCA_APP_Distance_Info), "0", 0.0, "-0.1", 1.2));
  cases.push_back(Case<double>(THRESHOLD(System_RMCA_APP_Distance_LVP), "0.5", 0.5, "nan", 1.2));
  cases.push_back(Case<double>(THRESHOLD(System_RMCA_APP_Distance_LVP_Info), "3", 3.0, "inf", 1.7));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_APP_Time), "999", 999, "1000", 20));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_APP_Time_Info), "0", 0, "-1", 35));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_APP_Time_LVP), "40 s", 40, "s", 35));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_APP_Time_LVP_Info), "60", 60, "", 50));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_RWY_Closure), "1000", 1000, "1001", 50));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_RWY_Closure_Info), "0", 0, "-5", 20));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_RWY_Closure_LVP), "45", 45, "2147483648", 40));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_RWY_Closure_LVP_Info), "25", 25, "x25", 20));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_rwy_div), "0", 0, "1001", 5));
  cases.push_back(Case<int>(THRESHOLD(System_RMCA_rwy_div_LVP), "12", 12, "-1", 10));
  cases.push_back(Case<double>(THRESHOLD(System_RMCA_X_extension), "0.5", 0.5, "-0.1", 2.0));
  // This threshold is a flag and accepts only "1" or "0".
  cases.push_back(Case<bool>(THRESHOLD(System_RMCA_NoLineUpState), "1", true, "true", false));
  cases.push_back(Case<int>(THRESHOLD(System_CMAC_HighSpeed), "1000", 1000, "1001", 55));
  cases.push_back(Case<int>(THRESHOLD(System_CMAC_HighSpeed_Info), "30", 30, "-1", 40));
  cases.push_back(Case<int>(THRESHOLD(System_CMAC_NoTakeOffClr_Speed), "0", 0, "fast", 20));
  cases.push_back(Case<int>(THRESHOLD(System_CMAC_NoTaxiClr_Speed_Info), "15", 15, "1001", 10));
  cases.push_back(Case<double>(THRESHOLD(System_CMAC_NoContact_Distance_Info), "0", 0.0, "101", 4.0));
  cases.push_back(Case<int>(THRESHOLD(System_CMAC_NoContact_Time_Info), "999", 999, "1000", 120));
#undef THRESHOLD

  // The altitude filters have their own ranges: the ground filter refuses 99 and accepts 100, and
  // the tower filters refuse -1001 and 99901.
  cases.push_back(Case<int>("System_GroundMode_AltFilter_AAL", GLOBAL(System_GroundMode_AltFilter_AAL),
                            COPY(System_GroundMode_AltFilter_AAL), Load, "100", 100, "99", 5000));
  cases.push_back(Case<int>("System_TowerMode_AltFilter_Low", GLOBAL(System_TowerMode_AltFilter_Low),
                            COPY(System_TowerMode_AltFilter_Low), Load, "5000", 5000, "-1001", -1000));
  cases.push_back(Case<int>("System_TowerMode_AltFilter_High", GLOBAL(System_TowerMode_AltFilter_High),
                            COPY(System_TowerMode_AltFilter_High), Load, "3000", 3000, "99901", 99900));
  // 9 is refused and 10 accepted.
  cases.push_back(Case<int>("System_EventStands_ReloadInterval", GLOBAL(System_EventStands_ReloadInterval), NO_COPY,
                            GlobalOnly, "10", 10, "9", 600));
}

// The nine fonts: face, size and style keys of each.
void AddFontCases(std::vector<KeyCase>& cases) {
  // Each font has three keys, checked separately: face, size and style each read back only their
  // own part of the FontSpec.
  struct Font {
    const char* prefix;
    GlobalOf<FontSpec> global;
    CopyOf<FontSpec> copy;
    FontSpec default0;
  };
  const Font fonts[] = {
      {"System_GlobalMenu_", GLOBAL(System_GlobalMenu_Font), COPY(System_GlobalMenu_Font), {"EuroScope", -13}},
      {"System_Lists_", GLOBAL(System_Lists_Font), COPY(System_Lists_Font), {"EuroScope", -13}},
      {"System_Windows_", GLOBAL(System_Windows_Font), COPY(System_Windows_Font), {"EuroScope", -13}},
      {"GroundLabel_", GLOBAL(GroundLabel_Font), COPY(GroundLabel_Font), {"Lucida Sans Unicode", -13}},
      {"AppLabel_", GLOBAL(AppLabel_Font), COPY(AppLabel_Font), {"Lucida Sans Unicode", -13}},
      {"ApwLabel_", GLOBAL(ApwLabel_Font), COPY(ApwLabel_Font), {"Lucida Sans Unicode", -13}},
      {"TowerLabel_", GLOBAL(TowerLabel_Font), COPY(TowerLabel_Font), {"EuroScope", -13}},
      {"TextNotes_", GLOBAL(TextNotes_Font), COPY(TextNotes_Font), {"Lucida Sans Unicode", -10}},
      {"Maps_", GLOBAL(Maps_Font), COPY(Maps_Font), {"EuroScope", -11}},
  };
  // Each key is checked on its own part of the font.
  for (const Font& f : fonts) {
    const std::string p = f.prefix;
    // Reads the whole FontSpec from the global or the display copy; the three read functions below
    // take one part of it.
    const auto font = [f](DisplayData* display) { return display ? *f.copy(*display) : *f.global(); };
    // Puts the four style numbers into one vector so the style key compares as a single value.
    const auto style = [](const FontSpec& s) { return std::vector<int>{s.weight, s.italic, s.underline, s.strikeout}; };
    cases.push_back(ReadCase<std::string>(
        p + "Font", [font](DisplayData* d) { return font(d).face; }, Load, "Arial", "Arial", "arial", f.default0.face));
    cases.push_back(ReadCase<int>(
        p + "FontSize", [font](DisplayData* d) { return font(d).size; }, Load, "12px", -12, "100", f.default0.size));
    cases.push_back(ReadCase<std::vector<int>>(
        p + "FontStyle", [font, style](DisplayData* d) { return style(font(d)); }, Load, "700,1,0,1", {700, 1, 0, 1},
        "700,1,0", {0, 0, 0, 0}));
  }
}

void AddAlertTextCases(std::vector<KeyCase>& cases) {
  struct Marker {
    const char* key;
    GlobalOf<std::string> global;
    const char* default0;
  };
  const Marker markers[] = {
      {"System_Alert_MissedApp", GLOBAL(System_Alert_MissedApp), "M/A"},
      {"System_Alert_InbdEst", GLOBAL(System_Alert_InbdEst), "EST"},
      {"System_Alert_Irregular", GLOBAL(System_Alert_Irregular), "IRREG."},
      {"System_Alert_Weather", GLOBAL(System_Alert_Weather), "WEATHER"},
  };
  // The four marker texts accept any text, the empty one included.
  for (const Marker& m : markers) {
    cases.push_back(Case<std::string>(m.key, m.global, NO_COPY, GlobalOnly, "", "", {}, m.default0));
  }
  struct Kind {
    const char* kind;
    const char* window;
    const char* label;
  };
  const Kind kinds[] = {
      {"RMCA", "Conflict", "CONFLICT"},
      {"RMCA_Info", "Conflict", "CONFLICT"},
      {"No_Takeoff_Clr", "No take-off clearance", "NO TOF CLR"},
      {"RIM", "Runway incursion", "RWY INCURSION"},
      {"ECM_7500", "Squawking 7500", "HIJACK"},
      {"ECM_7600", "Squawking 7600", "COMFAIL"},
      {"ECM_7601", "Squawking 7601", "COMFAIL VMC"},
      {"ECM_7700", "Squawking 7700", "EMERG"},
      {"Rwy_Closed", "Runway closed", "RWY CLOSED"},
      {"Rwy_Type", "Runway type", "RWY TYPE"},
      {"Twy_Type", "Taxiway type", "TWY TYPE"},
      {"APM", "Approach path alert", "APM"},
      {"APW", "Area penetration", "APW"},
      {"RVM", "Restriction", "RESTRICTION"},
      {"Twy_Closed", "Taxiway closed", "TWY CLOSED"},
      {"High_Speed", "High speed", "HIGH SPEED"},
      {"Rwy_Closed_Info", "Runway closed", "RWY CLOSED"},
      {"Rwy_Type_Info", "Runway type", "RWY TYPE"},
      {"No_Contact_Info", "No contact", "NO CONTACT"},
      {"High_Speed_Info", "High speed", "HIGH SPEED"},
      {"No_Taxi_Clr_Info", "No taxi clearance", "NO TAXI CLR"},
      {"No_Push_Clr_Info", "No pushback clearance", "NO PUSH CLR"},
      {"Transfer_Info", "Transfer?", "TRANSFER?"},
      {"Stationary_RPA", "Stationary in RPA", "STATIONARY RPA"},
      {"ICM_Info", "Duplicate SSR code", "DUPE"},
  };
  // Must equal the length of kinds: window texts take AlertTexts slots 0 to 24 and label texts 25
  // to 49, in the order of kinds.
  constexpr int count = 25;
  for (int i = 0; i < count; ++i) {
    for (const bool window : {true, false}) {
      // For i = 3 (RIM) the window key goes to slot 3 and the label key to slot 28.
      const int slot = window ? i : count + i;
      const std::string key = std::string("System_Alert_") + kinds[i].kind + (window ? "_Window" : "_Label");
      // The accepted value keeps its comma and trailing blank, so alert texts are stored without
      // trimming the end.
      cases.push_back(Case<std::string>(
          key, [slot] { return &gSettings.AlertTexts[slot]; },
          [slot](DisplayData& d) { return &d.View.AlertTexts[slot]; }, Load, "Two, words ", "Two, words ", {},
          window ? kinds[i].window : kinds[i].label));
    }
  }
}

// The built-in label layouts, written out slot by slot.
LabelLayoutSlots ExpectedDefaultLayouts() {
  // Built-in rows written as text. A slot is kind * 16 + category * 4 + row, with kinds GND, APP,
  // APW, TWR and categories ARR, DEP, OTH, UNC; an empty string leaves the row empty.
  const std::vector<std::string> lines[4][4] = {
      {// GND: ARR, DEP, OTH, UNC
       {"ALRT 0 0, FLTID_E 0 1, ASSR_E 0 1, COMM 0 1", "CALLSIGN 0 0, STAND 0 1",
        "ATYP 0 0, WTC 0 1, MALRT 0 1 1, RMK 0 1", ""},
       {"ALRT 0 0, FLTID_E 0 1, ASSR_E 0 1, COMM 0 1", "CALLSIGN 0 0, DRWY 0 1, DEP 0 1",
        "ATYP 0 0, WTC 0 1, MALRT 0 1 1, RMK 0 1", ""},
       {"ALRT 0 0, FLTID_E 0 1, ASSR_E 0 1, COMM 0 1", "CALLSIGN 0 0", "ATYP 0 0, WTC 0 1, MALRT 0 1 1, RMK 0 1",
        ""},
       {"ALRT 0 0", "CALLSIGN 0 0, FLTID 0 1 1", "", ""}},
      {// APP
       {"ALRT 0 0, MALRT 0 1, FLTID_E 0 1, ASSR_E 0 1, COMM 0 1", "CALLSIGN 0 0, ARWY 0 1, STAND 0 1",
        "AFL 0 0, GS 4 1", "ATYP 0 0, WTC 0 1, RMK 0 1"},
       {"ALRT 0 0, MALRT 0 1, FLTID_E 0 1, ASSR_E 0 1, COMM 0 1", "CALLSIGN 0 0, DEP 0 1", "AFL 0 0, GS 4 1",
        "ATYP 0 0, WTC 0 1, RMK 0 1"},
       {"ALRT 0 0, MALRT 0 1, FLTID_E 0 1, ASSR_E 0 1, COMM 0 1", "CALLSIGN 0 0", "AFL 0 0, GS 4 1",
        "ATYP 0 0, WTC 0 1, RMK 0 1"},
       {"ALRT 0 0", "CALLSIGN 0 0, FLTID 0 1 1", "AFL 0 0, GS 4 1", ""}},
      {},  // APW: as APP
      {// TWR
       {"A_FLAG 1 0", "CALLSIGN 1 0, COMM 0 1", "AFL+VS 0 0 4, GS 5 0 2", "MALRT 1 0 1, RMK 0 1"},
       {"A_FLAG 1 0", "CALLSIGN 1 0, COMM 0 1", "AFL+VS 0 0 4, GS 5 0 2", "MALRT 1 0 1, RMK 0 1"},
       {"A_FLAG 1 0", "CALLSIGN 1 0, COMM 0 1", "AFL+VS 0 0 4, GS 5 0 2", "MALRT 1 0 1, RMK 0 1"},
       {"", "CALLSIGN 1 0, FLTID 0 1 1", "AFL+VS 0 0 4, GS 5 0 2", ""}},
  };
  LabelLayoutSlots slots;
  for (int kind = 0; kind < 4; ++kind) {
    for (int category = 0; category < 4; ++category) {
      for (int row = 0; row < 4; ++row) {
        // Kind 2 (APW) reads APP's rows.
        const std::string& text = lines[kind == 2 ? 1 : kind][category][row];
        std::istringstream items(text);
        std::string item;
        // Items are split at commas. In each item the first word is a field name looked up in
        // LabelFieldCodes and the numbers after it are appended, so "GS 4 1" becomes the GS code
        // followed by 4 and 1.
        while (std::getline(items, item, ',')) {
          std::istringstream parts(item);
          std::string name;
          parts >> name;
          // at throws for a name missing from LabelFieldCodes, which fails the test.
          LabelItem parsed{LabelFieldCodes.at(name)};
          for (int number; parts >> number;) parsed.push_back(number);
          slots[kind * 16 + category * 4 + row].push_back(parsed);
        }
      }
    }
  }
  return slots;
}

void AddLabelCases(std::vector<KeyCase>& cases) {
  // "ALL:ALL:3" empties row 3 of every kind and category (slots 3, 7 … 63) and leaves the rest
  // built-in; the refused line names row 4, which is out of range.
  LabelLayoutSlots emptied = ExpectedDefaultLayouts();
  for (int slot = 3; slot < 64; slot += 4) emptied[slot].clear();
  cases.push_back(Case<LabelLayoutSlots>("Label", GLOBAL(LabelLayouts), COPY(LabelLayouts), Load, "ALL:ALL:3",
                                         emptied, "GND:ARR:4:CALLSIGN,0,0", ExpectedDefaultLayouts()));

  // In the order of the display's LabelFields; App, Gnd, Twr, Apw.
  struct Field {
    const char* key;
    GlobalOf<LabelFieldFlags> global;
    LabelFieldFlags default0;
  };
  // Most fields have no flag set; twr sets only the third flag.
  const LabelFieldFlags none{}, twr{false, false, true, false};
  // The order must match the display's LabelFields, because the copy getter below reads
  // LabelFields[i] for row i.
  const Field fields[] = {
      {"Label_ADEP", GLOBAL(Label_ADEP), none},   {"Label_ADES", GLOBAL(Label_ADES), none},
      {"Label_AFL", GLOBAL(Label_AFL), twr},      {"Label_AFL+VS", GLOBAL(Label_AFL_VS), twr},
      {"Label_AHDG", GLOBAL(Label_AHDG), twr},    {"Label_ARWY", GLOBAL(Label_ARWY), none},
      {"Label_ASSR", GLOBAL(Label_ASSR), none},   {"Label_ATYP", GLOBAL(Label_ATYP), none},
      {"Label_CFL", GLOBAL(Label_CFL), twr},      {"Label_DEP", GLOBAL(Label_DEP), none},
      {"Label_DRWY", GLOBAL(Label_DRWY), none},   {"Label_GS", GLOBAL(Label_GS), twr},
      {"Label_MALRT", GLOBAL(Label_MALRT), none}, {"Label_REF", GLOBAL(Label_REF), none},
      {"Label_REG", GLOBAL(Label_REG), none},     {"Label_RMK", GLOBAL(Label_RMK), {true, true, true, false}},
      {"Label_SI", GLOBAL(Label_SI), none},       {"Label_SID", GLOBAL(Label_SID), none},
      {"Label_STAND", GLOBAL(Label_STAND), {true, true, false, false}},
      {"Label_STAR", GLOBAL(Label_STAR), none},   {"Label_STS", GLOBAL(Label_STS), none},
      {"Label_TSSR", GLOBAL(Label_TSSR), none},   {"Label_TYP", GLOBAL(Label_TYP), none},
      {"Label_VS", GLOBAL(Label_VS), twr},        {"Label_WTC", GLOBAL(Label_WTC), none},
      {"Label_WTG", GLOBAL(Label_WTG), none},     {"Label_WTG_EU", GLOBAL(Label_WTG_EU), none},
  };
  // 27 is the length of fields. "1,1,0,1,1" stores the first four flags and drops the fifth, and
  // blanks after the commas are refused.
  for (int i = 0; i < 27; ++i) {
    cases.push_back(Case<LabelFieldFlags>(
        fields[i].key, fields[i].global, [i](DisplayData& d) { return &d.LabelFields[i]; }, Load, "1,1,0,1,1",
        {true, true, false, true}, "1, 1, 0", fields[i].default0));
  }
  cases.push_back(Case<bool>("Label_Use_Assumed_Other_Colors", GLOBAL(Label_Use_Assumed_Other_Colors),
                             COPY(Label_Use_Assumed_Other_Colors), Load, "1", true, "2", false));

  // "01" is not a flag.
  cases.push_back(Case<bool>("GroundLabel", GLOBAL(GroundLabel), COPY(GroundLabel), Load, "0", false, "01", true));
// Four keys per label kind with their built-ins under GUI versions 0 and 1. Transparencies accept
// 255 and "64%" (read as 64) and refuse 256 and -1; the tower kind keeps 0 under both versions.
#define KIND_KEYS(prefix, selected, opacity, field)                                                                   \
  cases.push_back(Case<bool>(#prefix "_UseSelColor", GLOBAL(prefix##_UseSelColor), COPY(prefix##_UseSelColor), Load, \
                             "1", true, "yes", false, selected));                                                      \
  cases.push_back(Case<int>(#prefix "_Transparency_Bd", GLOBAL(prefix##_Transparency_Bd),                             \
                            COPY(prefix##_Transparency_Bd), Load, "255", 255, "256", 0, opacity));                    \
  cases.push_back(Case<int>(#prefix "_Transparency_Bg", GLOBAL(prefix##_Transparency_Bg),                             \
                            COPY(prefix##_Transparency_Bg), Load, "64%", 64, "-1", 0, opacity));                      \
  cases.push_back(Case<int>(#prefix "_Field_Transparency_Bg", GLOBAL(prefix##_Field_Transparency_Bg),                 \
                            COPY(prefix##_Field_Transparency_Bg), Load, "1", 1, "x", 0, field))
  KIND_KEYS(GroundLabel, true, 64, 128);
  KIND_KEYS(AppLabel, true, 64, 128);
  KIND_KEYS(ApwLabel, true, 64, 128);
  KIND_KEYS(TowerLabel, false, 0, 0);
#undef KIND_KEYS
// The ground filter switches accept 1 and refuse 2.
#define FILTER(name) #name, GLOBAL(name), COPY(name), Load, "1", true, "2", false
  cases.push_back(Case<bool>(FILTER(GroundLabel_Filter_Stby)));
  cases.push_back(Case<bool>(FILTER(GroundLabel_Filter_Squawk_Error)));
  cases.push_back(Case<bool>(FILTER(GroundLabel_Filter_NoState)));
  cases.push_back(Case<bool>(FILTER(GroundLabel_Filter_OnFreq)));
  cases.push_back(Case<bool>(FILTER(GroundLabel_Filter_Parked)));
#undef FILTER
}

void AddTrackAndOtherCases(std::vector<KeyCase>& cases) {
// The copy class is given per row: most track keys follow a load, but the APW history dots and the
// TWR history type are taken only at display creation.
#define TRACK(name, copy) #name, GLOBAL(name), COPY(name), copy
  // The rows refuse one past the top or a negative value; "01" is refused for the type keys, while
  // "3 min" reads as 3.
  cases.push_back(Case<int>(TRACK(Track_PredictionLine_APP, Load), "99", 99, "100", 0));
  cases.push_back(Case<int>(TRACK(Track_PredictionLine_APP_Type, Load), "2", 2, "01", 0));
  cases.push_back(Case<int>(TRACK(Track_PredictionLine_APW_sec, Load), "999", 999, "1000", 0));
  cases.push_back(Case<int>(TRACK(Track_PredictionLine_TWR, Load), "3 min", 3, "-1", 0));
  cases.push_back(Case<int>(TRACK(Track_HistoryDots_GND, Load), "19", 19, "20", 5));
  cases.push_back(Case<int>(TRACK(Track_HistoryDots_APP, Load), "0", 0, "20", 5));
  cases.push_back(Case<int>(TRACK(Track_HistoryDots_APW, Creation), "7", 7, "-1", 5));
  cases.push_back(Case<int>(TRACK(Track_HistoryDots_TWR, Load), "0", 0, "20", 5));
  cases.push_back(Case<int>(TRACK(Track_HistoryDots_TWR_Type, Creation), "1", 1, "2", 0));
  cases.push_back(Case<bool>(TRACK(Track_Heading_Line, Load), "1", true, "1 ", false));
  cases.push_back(Case<bool>(TRACK(RawVideo, Load), "0", false, "2", true));
  cases.push_back(Case<int>(TRACK(RawVideo_MaxHistory, Load), "0", 0, "11", 10));
  cases.push_back(Case<bool>(TRACK(RawVideo_Gradient, Load), "1", true, "x", false));
  cases.push_back(Case<int>(TRACK(RawVideo_Brightness, Load), "1", 1, "0", 100));
  cases.push_back(Case<int>(TRACK(RawVideo_Afterglow, Load), "100", 100, "101", 30));
#undef TRACK

  // The URL is trimmed of blanks and tabs at both ends and accepts any text, so it has no refused
  // value.
  cases.push_back(Case<std::string>("HTTP_UpdateCheckURL", GLOBAL(HTTP_UpdateCheckURL), NO_COPY, GlobalOnly,
                                    " \thttp://example.org/v?a=b \t", "http://example.org/v?a=b", {},
                                    std::string(DefaultUpdateCheckURL)));
  // Each aircraft key accepts one character of its own kind, with case and blanks counted, so "m",
  // "c" and "I " are refused; an empty value for the L key stores '?'.
  cases.push_back(
      Case<char>("Aircraft_DefaultWTC", GLOBAL(Aircraft_DefaultWTC), NO_COPY, GlobalOnly, "M", 'M', "m", '?'));
  cases.push_back(
      Case<char>("Aircraft_DefaultUse_L", GLOBAL(Aircraft_DefaultUse_L), NO_COPY, GlobalOnly, "", '?', "X", 'P'));
  cases.push_back(
      Case<char>("Aircraft_DefaultUse_M", GLOBAL(Aircraft_DefaultUse_M), NO_COPY, GlobalOnly, "C", 'C', "AB", 'A'));
  cases.push_back(
      Case<char>("Aircraft_DefaultUse_H", GLOBAL(Aircraft_DefaultUse_H), NO_COPY, GlobalOnly, "T", 'T', "c", 'A'));
  cases.push_back(
      Case<char>("Aircraft_DefaultUse_J", GLOBAL(Aircraft_DefaultUse_J), NO_COPY, GlobalOnly, "?", '?', "J", 'A'));
  cases.push_back(Case<char>("Aircraft_DefaultUse_?", GLOBAL(Aircraft_DefaultUse_Other), NO_COPY, GlobalOnly, "I",
                             'I', "I ", 'A'));
}

// The List_ keys but the runway-end window keys of an airport section
// (list_keys_test.cpp): their built-in values are those of ListSettings.
void AddListCases(std::vector<KeyCase>& cases) {
  // Built-ins come from a default ListSettings, so these rows follow any change to its initial
  // values.
  const ListSettings builtin;
  // A fixed window's key: open flag and corner, in the globals or in the
  // display's window.
  using Placement = std::tuple<bool, int, int>;
  // Adds a row for a window's open flag and corner: the globals hold a Position point, a display
  // holds the frame's left and top.
  const auto window = [&](const char* key, ListWindowPlacement ListSettings::*global, ListWindow DisplayData::*copy,
                          std::string valid, Placement stored, std::string invalid) {
    const ListWindowPlacement& b = builtin.*global;
    cases.push_back(ReadCase<Placement>(
        key,
        [global, copy](DisplayData* d) {
          if (!d) return Placement{(gSettings.*global).Open, (gSettings.*global).Position.x,
                                   (gSettings.*global).Position.y};
          const ListWindow& w = d->*copy;
          return Placement{w.Open, w.Frame.Left, w.Frame.Top};
        },
        Load, std::move(valid), stored, std::move(invalid), Placement{b.Open, b.Position.x, b.Position.y}));
  };
  // A lone "1" opens the arrival window with corner 100,100. A blank middle field, two fields or a
  // non-numeric corner is refused.
  window("List_Alerts", &ListSettings::List_Alerts, &DisplayData::AlertsWindow, "1, 10, 20", {true, 10, 20}, "1,,20");
  window("List_Arrival", &ListSettings::List_Arrival, &DisplayData::ArrivalsWindow, "1", {true, 100, 100}, "1,10");
  // The open field "on" stores closed, and in the stand row "01x" stores open.
  window("List_Departure", &ListSettings::List_Departure, &DisplayData::DeparturesWindow, "on,-5,-6",
         {false, -5, -6}, "1,10,abc");
  // The stand window's built-in is written out here, closed at 100,100; an empty value is refused.
  cases.push_back(ReadCase<Placement>(
      "List_Stand",
      [](DisplayData* d) {
        if (!d) return Placement{gSettings.List_Stand.Open, gSettings.List_Stand.Position.x,
                                 gSettings.List_Stand.Position.y};
        return Placement{d->StandsWindow.Open, d->StandsWindow.Frame.Left, d->StandsWindow.Frame.Top};
      },
      Load, "01x,200,300", {true, 200, 300}, "", Placement{false, 100, 100}));

#define LIST(name) #name, GLOBAL(name), COPY(name), Load
#define LIST_VIEW(name) #name, GLOBAL(name), VIEW(name), Creation
#define DEFAULT(name) builtin.name
  // Item counts: alerts and stands refuse 4, arrivals refuse 1000, and "12,5" reads as 12.
  cases.push_back(Case<int>(LIST(List_Alerts_Items), "5", 5, "4", DEFAULT(List_Alerts_Items)));
  cases.push_back(Case<int>(LIST(List_Arrival_Items), "12,5", 12, "1000", DEFAULT(List_Arrival_Items)));
  cases.push_back(Case<int>(LIST(List_Departure_Items), "20", 20, "abc", DEFAULT(List_Departure_Items)));
  cases.push_back(Case<int>(LIST(List_Stand_Items), "999", 999, "4", DEFAULT(List_Stand_Items)));
  // Sort keys accept negative values: -2 and -3 are accepted, 3 and 0 refused.
  cases.push_back(Case<int>(LIST(List_Arrival_Sort), "-2", -2, "3", DEFAULT(List_Arrival_Sort)));
  cases.push_back(Case<int>(LIST(List_Departure_Sort), "-3", -3, "0", DEFAULT(List_Departure_Sort)));
  // These rows go to View and are copied only at display creation.
  cases.push_back(Case<int>(LIST_VIEW(List_Arrival_MaxTime), "0", 0, "1000", DEFAULT(List_Arrival_MaxTime)));
  cases.push_back(
      Case<int>(LIST_VIEW(List_Departure_SID_MaxChars), "3", 3, "2", DEFAULT(List_Departure_SID_MaxChars)));
  cases.push_back(Case<int>(LIST_VIEW(List_Outbound_SID_MaxChars), "99", 99, "100", DEFAULT(List_Outbound_SID_MaxChars)));
  cases.push_back(Case<int>(LIST_VIEW(List_Outbound_ExpiryTime), "5940", 5940, "0", DEFAULT(List_Outbound_ExpiryTime)));
  cases.push_back(
      Case<int>(LIST_VIEW(List_Outbound_CouplingTime), "1", 1, "5941", DEFAULT(List_Outbound_CouplingTime)));
  cases.push_back(Case<int>(LIST_VIEW(List_Arrival_WTC_Type), "1", 1, "01", DEFAULT(List_Arrival_WTC_Type)));
  cases.push_back(Case<int>(LIST_VIEW(List_Departure_WTC_Type), "2", 2, "3", DEFAULT(List_Departure_WTC_Type)));
  cases.push_back(Case<int>(LIST_VIEW(List_Inbound_WTC_Type), "1", 1, "00", DEFAULT(List_Inbound_WTC_Type)));
  cases.push_back(Case<int>(LIST_VIEW(List_Outbound_WTC_Type), "2", 2, "-1", DEFAULT(List_Outbound_WTC_Type)));
  // Column switches take exactly "0" or "1".
#define SWITCH(name) cases.push_back(Case<bool>(LIST(name), builtin.name ? "0" : "1", !builtin.name, "true", builtin.name))
  // Each switch row sets the opposite of its built-in, so the stored value always differs from the
  // default and a lost store shows up.
  SWITCH(List_Arrival_RWY);
  SWITCH(List_Arrival_TYPE);
  SWITCH(List_Arrival_WTC);
  SWITCH(List_Arrival_SSR);
  SWITCH(List_Arrival_RULE);
  SWITCH(List_Arrival_ADEP);
  SWITCH(List_Arrival_ETA);
  SWITCH(List_Arrival_STAND);
  SWITCH(List_Arrival_CLEARANCE);
  SWITCH(List_Departure_RWY);
  SWITCH(List_Departure_SID);
  SWITCH(List_Departure_TYPE);
  SWITCH(List_Departure_WTC);
  SWITCH(List_Departure_SSR);
  SWITCH(List_Departure_RULE);
  SWITCH(List_Departure_ADES);
  SWITCH(List_Departure_EOBT);
  SWITCH(List_Departure_STAND);
  SWITCH(List_Departure_CLEARANCE);
  SWITCH(List_Inbound_DTT);
  SWITCH(List_Inbound_TYPE);
  SWITCH(List_Inbound_WTC);
  SWITCH(List_Inbound_SSR);
  SWITCH(List_Inbound_RULE);
  SWITCH(List_Inbound_ETA);
  SWITCH(List_Inbound_STAND);
  SWITCH(List_Outbound_TYPE);
  SWITCH(List_Outbound_WTC);
  SWITCH(List_Outbound_SSR);
  SWITCH(List_Outbound_RULE);
  SWITCH(List_Outbound_SID);
  SWITCH(List_Outbound_ADES);
#undef SWITCH
#undef DEFAULT
#undef LIST_VIEW
#undef LIST

  using Corner = std::pair<int, int>;
  // Default positions have no display copy, so the read ignores the display; a corner takes two
  // fields and a third is refused.
  for (const auto& entry : {std::pair{"List_Inbound_DefPos", &ListSettings::List_Inbound_DefPos},
                            std::pair{"List_Outbound_DefPos", &ListSettings::List_Outbound_DefPos}}) {
    const auto [key, global] = entry;
    cases.push_back(ReadCase<Corner>(
        key, [global = global](DisplayData*) { return Corner{(gSettings.*global).x, (gSettings.*global).y}; }, GlobalOnly,
        "-5,-5", {-5, -5}, "10,20,30", Corner{(builtin.*global).x, (builtin.*global).y}));
  }
}

std::vector<KeyCase> AllKeyCases() {
  // Each key appears once in the table, which TheTableCoversEveryKeyOfTheseFamilies checks.
  std::vector<KeyCase> cases;
  AddColourCases(cases);
  AddEquipmentAndSystemCases(cases);
  AddMonitorAndThresholdCases(cases);
  AddFontCases(cases);
  AddAlertTextCases(cases);
  AddLabelCases(cases);
  AddTrackAndOtherCases(cases);
  AddListCases(cases);
  return cases;
}

class SettingKeysTest : public SettingsFolderTest {
 protected:
  void SetUp() override {
    SettingsFolderTest::SetUp();
    // Clears what earlier tests left while keeping the plug-in folder set up by
    // SettingsFolderTest.
    Fresh();
  }

  // The state of a plug-in that has just started (the registry's rows hold
  // no state and are kept, which keeps the table fast).
  static void Fresh() {
    // The registry is moved out and back around the reset so it is not rebuilt; the plug-in folder
    // is kept the same way.
    SettingKeyTable registry = std::move(gSettings.Registry);
    ResetSettingsState();
    gSettings.Registry = std::move(registry);
    std::string folder = std::move(gShared.PluginDirectory);
    ResetSharedState();
    gShared.PluginDirectory = std::move(folder);
    // The installed fonts cover every built-in face and the face the table accepts.
    gShared.InstalledFonts = {"Arial", "EuroScope", "Lucida Sans Unicode"};
  }

  // Sends one key=value line through the loader as if it came from a file; a null display means a
  // global load.
  static void Apply(const std::string& key, const std::string& value, DisplayData* display) {
    SettingEntry entry;
    ASSERT_TRUE(CutSettingLine(key + "=" + value, entry));
    SettingsLoader::ApplyEntries({entry}, display, false);
  }
  // A copy of the refused items, each written as "key (value)".
  static std::vector<std::string> Invalid() { return gSettings.SettingsInvalidItems; }
  // The problem text of a refused line: the key and the value without the
  // blanks after the "=".
  static std::string Item(const KeyCase& c, const std::string& value) {
    SettingEntry entry;
    CutSettingLine(c.key + "=" + value, entry);
    // For "Label_SID=  1,1" this gives "Label_SID (1,1)".
    return c.key + " (" + entry.Value + ")";
  }
};

TEST_F(SettingKeysTest, EveryKeyStoresItsValueOrReportsItInItsScope) {
  const std::vector<KeyCase> cases = AllKeyCases();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    const bool globalOnly = c.copy == CopyClass::None;

    // Global load: the global takes the value; a refused value changes nothing.
    Fresh();
    // Global load: the accepted value is stored, with nothing listed as invalid or unrecognized.
    Apply(c.key, c.valid, nullptr);
    EXPECT_THAT(Invalid(), IsEmpty());
    EXPECT_THAT(gSettings.SettingsUnrecognizedItems, IsEmpty());
    EXPECT_TRUE(c.holdsStored(nullptr));
    if (c.invalid) {
      Fresh();
      Apply(c.key, *c.invalid, nullptr);
      // A refused value is listed once and the global keeps its version-0 built-in.
      EXPECT_THAT(Invalid(), ElementsAre(Item(c, *c.invalid)));
      EXPECT_TRUE(c.holdsDefault(nullptr, 0));
    }

    // Display load: only the display's copy changes; a key of the global
    // part is refused whatever its value.
    Fresh();
    DisplayData display;
    Apply(c.key, c.valid, &display);
    // After a display load the global still holds its built-in, whatever the copy class.
    EXPECT_TRUE(c.holdsDefault(nullptr, 0));
    if (globalOnly) {
      // A global-only key is listed even for its accepted value, and the case ends here because
      // the key has no copy to read.
      EXPECT_THAT(Invalid(), ElementsAre(Item(c, c.valid)));
      continue;
    }
    EXPECT_THAT(Invalid(), IsEmpty());
    EXPECT_TRUE(c.holdsStored(&display));
    if (c.invalid) {
      // The refused value goes into a new display, whose copy must still hold the built-in taken
      // at creation; the invalid list is cleared first so only this line appears.
      DisplayData untouched;
      gSettings.SettingsInvalidItems.clear();
      Apply(c.key, *c.invalid, &untouched);
      EXPECT_THAT(Invalid(), ElementsAre(Item(c, *c.invalid)));
      EXPECT_TRUE(c.holdsDefault(&untouched, 0));
    }
  }
}

TEST_F(SettingKeysTest, TheResetRestoresEveryBuiltInValueOfBothGuiVersions) {
  const std::vector<KeyCase> cases = AllKeyCases();
  // Runs once per GUI version: every key gets its accepted value and four globals outside the
  // table are changed, then ResetGlobals must restore the built-ins of that version while
  // System_GUI_Version stays as set.
  for (const int gui : {0, 1}) {
    SCOPED_TRACE(gui);
    for (const KeyCase& c : cases) Apply(c.key, c.valid, nullptr);
    // The per-airport distances, label offset defaults, selected symbol colours and alert text
    // slot 50, just past the 50 table slots, are not keys of the table, so they are checked by
    // hand.
    gSettings.AutoAssignDistanceByAirport["ESSA"] = 5;
    gSettings.LabelOffsetDefaults[1] = {1, 1};
    gSettings.SelectedSymbolColors[2] = 0;
    gSettings.AlertTexts[50] = "";
    gSettings.System_GUI_Version = gui;
    SettingsLoader::ResetGlobals();
    for (const KeyCase& c : cases) EXPECT_TRUE(c.holdsDefault(nullptr, gui));
    EXPECT_THAT(gSettings.AutoAssignDistanceByAirport, IsEmpty());
    EXPECT_EQ(gSettings.LabelOffsetDefaults, (LabelOffsetSet{{{15, 15}, {15, 15}, {5, 20}, {0, -20}}}));
    EXPECT_THAT(gSettings.SelectedSymbolColors, ElementsAre(RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)));
    EXPECT_EQ(gSettings.AlertTexts[50], "STAND");
    EXPECT_EQ(gSettings.System_GUI_Version, gui);
  }
  // Before any load the globals already hold the version-0 values.
  Fresh();
  // Fresh must leave the same version-0 built-ins as the reset.
  for (const KeyCase& c : cases) EXPECT_TRUE(c.holdsDefault(nullptr, 0));
}

TEST_F(SettingKeysTest, LoadCopiesFollowADisplayReloadAndCreationCopiesStay) {
  const std::vector<KeyCase> cases = AllKeyCases();
  // A display created after a global load takes every value.
  for (const KeyCase& c : cases) Apply(c.key, c.valid, nullptr);
  // A display created after the global load takes every value, whatever its copy class.
  DisplayData created;
  for (const KeyCase& c : cases) {
    if (c.copy != CopyClass::None) {
      EXPECT_TRUE(c.holdsStored(&created)) << "created";
    }
  }

  // A section sets every copy; when its lines are gone, the next display
  // main-file load gives the load-class copies the globals (the built-in
  // values again) and leaves the creation-class copies.
  Fresh();
  // Every key goes under [ESSA], and a display whose View names ESSA takes them at a main-file
  // load; global-only keys are left out of the checks.
  std::string section = "[ESSA]\n";
  for (const KeyCase& c : cases) section += c.key + "=" + c.valid + "\n";
  WriteMain(section);
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  SettingsLoader::Load(&display, SettingsLoader::MainFile, false, true);
  for (const KeyCase& c : cases) {
    if (c.copy != CopyClass::None) {
      EXPECT_TRUE(c.holdsStored(&display)) << "section";
    }
  }
  // The reload with an empty section gives load-class copies the globals again, which Fresh left
  // at the built-ins, while creation-class copies keep the section's values.
  WriteMain("[ESSA]\n");
  display.LabelOffsets[0] = {1, 2};
  SettingsLoader::Load(&display, SettingsLoader::MainFile, false, true);
  for (const KeyCase& c : cases) {
    if (c.copy == CopyClass::Load) {
      EXPECT_TRUE(c.holdsDefault(&display, 0)) << "load class";
    } else if (c.copy == CopyClass::Creation) {
      EXPECT_TRUE(c.holdsStored(&display)) << "creation class";
    }
  }
  // The label offset set by hand returns to 15,15, so offsets also follow the load.
  EXPECT_EQ(display.LabelOffsets[0], (LabelOffset{15, 15}));
}

TEST_F(SettingKeysTest, TheTableCoversEveryKeyOfTheseFamilies) {
  std::set<std::string> inTable;
  // insert returns false for a repeated key, which marks a duplicate row.
  for (const KeyCase& c : AllKeyCases()) EXPECT_TRUE(inTable.insert(c.key).second) << c.key << " twice";
  std::set<std::string> registered;
  for (const SettingKey& row : AllSettingKeys()) {
    const std::string& key = row.Key;
    for (const char* family : {"Color_", "Equip_", "System_", "Label", "GroundLabel", "AppLabel_", "ApwLabel_",
                               "TowerLabel_", "Track_", "TextNotes_", "Maps_", "RawVideo", "Aircraft_", "HTTP_",
                               "List_"}) {
      // The runway-end window keys need a display's runway ends.
      const bool ownTest = key == "Color_BlackAndWhite" || key == "List_Inbound" || key == "List_Outbound";
      // The set also absorbs a key matched by more than one prefix.
      if (key.starts_with(family) && !ownTest) registered.insert(key);
    }
  }
  EXPECT_EQ(inTable, registered);
  // The expected size is a sum of family counts: a key added to only one side breaks the equality
  // above, and a key added to both means this count must be raised.
  EXPECT_EQ(inTable.size(), 57u + 3 + 35 + 35 + 64 + 29 + 34 + 16 + 12 + 53);
}

TEST_F(SettingKeysTest, BlackAndWhiteWritesTheGlobalsOnlyWhateverItsValue) {
  // Auto rotation is set first so the change the scheme makes to the rotation can be seen; the
  // value "0" still applies the scheme.
  gSettings.Window_APP_Rotation.Auto = true;
  Apply("Color_BlackAndWhite", "0", nullptr);
  EXPECT_EQ(gSettings.Color_WBorder, RGB(0, 0, 0));
  EXPECT_EQ(gSettings.Color_TSW_Background, RGB(255, 255, 255));
  EXPECT_EQ(gSettings.Color_WRW_WindVar, RGB(64, 64, 64));
  EXPECT_EQ(gSettings.Color_Selected, RGB(255, 255, 255));  // not part of the scheme
  EXPECT_EQ(gSettings.Window_APP_Rotation, (WindowRotation{true, 0.01}));

  // A colour line after it wins; one before it is overwritten.
  Apply("Color_Arrival", "255,0,0", nullptr);
  EXPECT_EQ(gSettings.Color_Arrival, RGB(255, 0, 0));
  // The empty value applies the scheme again and overwrites the red arrival colour set just
  // before.
  Apply("Color_BlackAndWhite", "", nullptr);
  EXPECT_EQ(gSettings.Color_Arrival, RGB(0, 0, 0));
  EXPECT_THAT(Invalid(), IsEmpty());

  // In a section it changes the globals, not the loading display; the
  // display takes the scheme at its next main-file load.
  Fresh();
  DisplayData display;
  // Loaded for a display, the scheme goes to the globals, and the display keeps its built-in
  // departure colour until CopyGlobalsToDisplay.
  Apply("Color_BlackAndWhite", "yes", &display);
  EXPECT_EQ(gSettings.Color_Departure, RGB(0, 0, 0));
  EXPECT_EQ(display.Color_Departure, RGB(64, 255, 255));
  SettingsLoader::CopyGlobalsToDisplay(display);
  EXPECT_EQ(display.Color_Departure, RGB(0, 0, 0));
  EXPECT_THAT(Invalid(), IsEmpty());
  // ResetGlobals undoes both the colours and the rotation.
  SettingsLoader::ResetGlobals();
  EXPECT_EQ(gSettings.Color_Departure, RGB(64, 255, 255));
  EXPECT_EQ(gSettings.Window_APP_Rotation, WindowRotation{});
}

TEST_F(SettingKeysTest, TagColourSwitchAndColour) {
  struct Step {
    const char* value;
    TagColourSetting expected;
  };
  // Each step starts from what the previous one left: three components set the colour and turn the
  // switch on, "0" turns it off, "1" turns it on with the built-in colour, and refused values
  // change nothing.
  const Step steps[] = {
      {"255,0,0", {1, RGB(255, 0, 0)}},    {"0", {0, RGB(255, 0, 0)}},  // off keeps the colour
      {"1", {1, RGB(124, 1, 124)}},        {"0", {0, RGB(124, 1, 124)}},
      {"10, 20, 30", {1, RGB(10, 20, 30)}}, {"1,2,3,4", {1, RGB(10, 20, 30)}},
      {"0 ", {1, RGB(10, 20, 30)}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    Apply("System_TagColor", step.value, nullptr);
    EXPECT_EQ(gSettings.System_TagColor, step.expected);
  }
  EXPECT_THAT(Invalid(), ElementsAre("System_TagColor (1,2,3,4)", "System_TagColor (0 )"));
}

TEST_F(SettingKeysTest, AutoAssignDistanceByDefaultAndPerAirport) {
  // "50," with nothing after the comma sets the default. An airport and a distance set that
  // airport's entry, upper-cased but with a trailing blank kept, so "essa ,30" makes a second key
  // "ESSA ". 1000, text or an empty airport is refused.
  WriteMain("System_AutoAssignDist=essa,30\nSystem_AutoAssignDist=50,\nSystem_AutoAssignDist=essa ,30\n"
            "System_AutoAssignDist=ESSA,1000\nSystem_AutoAssignDist=ESSA,x\nSystem_AutoAssignDist=,50\n");
  WriteLocal("System_AutoAssignDist=ekch,0\nSystem_AutoAssignDist=ESSA,45\n");
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
  // The local file loads after the main file, overriding ESSA with 45 and adding EKCH with 0.
  SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  EXPECT_EQ(gSettings.System_AutoAssignDist, 50);
  EXPECT_EQ(gSettings.AutoAssignDistanceByAirport,
            (std::unordered_map<std::string, int>{{"ESSA", 45}, {"ESSA ", 30}, {"EKCH", 0}}));
  EXPECT_THAT(Invalid(), ElementsAre("System_AutoAssignDist (ESSA,1000)", "System_AutoAssignDist (ESSA,x)",
                                     "System_AutoAssignDist (,50)"));
}

TEST_F(SettingKeysTest, LabelLinesReplaceWholeRowsOrNothing) {
  const LabelLayoutSlots defaults = ExpectedDefaultLayouts();
  // Slot 1 is kind 0, category 0, row 1 under kind * 16 + category * 4 + row.
  const int gndArr1 = 1;  // kind GND, category ARR, row 1
  struct Line {
    const char* value;
    std::optional<LabelLayoutSlot> row;  // none: refused
  };
  // A line is KIND:CATEGORY:ROW followed by items NAME,numbers. Empty colon or comma fields are
  // skipped, a non-numeric number reads as 0, a blank before a number is accepted and at most
  // three numbers are kept, so AFL+VS drops its 9. A wrong case, a blank around the kind or before
  // a name, an unknown name, row 4, a negative second number, too few numbers or a missing row
  // refuses the whole line.
  const Line lines[] = {
      {"GND:ARR:1:CALLSIGN,0,0:STAND,0,1", LabelLayoutSlot{{1, 0, 0}, {6, 0, 1}}},
      {"GND:ARR:1:CALLSIGN,0,0:STANDS,0,1", std::nullopt},
      {"GND:ARR:4:CALLSIGN,0,0", std::nullopt},
      {"gnd:ARR:1:CALLSIGN,0,0", std::nullopt},
      {"GND :ARR:1:CALLSIGN,0,0", std::nullopt},
      {"GND:ARR:1: CALLSIGN,0,0", std::nullopt},
      {"GND:ARR:1:CALLSIGN,0,-1", std::nullopt},
      {"GND:ARR:1:CALLSIGN,0", std::nullopt},
      {"GND:ARR", std::nullopt},
      {"GND:ARR::1:CALLSIGN,0,0", LabelLayoutSlot{{1, 0, 0}}},
      {"GND:ARR:1:CALLSIGN,,0,0", LabelLayoutSlot{{1, 0, 0}}},
      {"GND:ARR:1:CALLSIGN,x,0", LabelLayoutSlot{{1, 0, 0}}},
      {"GND:ARR:1:CALLSIGN, 0, 1", LabelLayoutSlot{{1, 0, 1}}},
      {"GND:ARR:1:AFL+VS,0,0,-7,9:A_FLAG,2,3", LabelLayoutSlot{{24, 0, 0, -7}, {34, 2, 3}}},
      {"GND:ARR:1", LabelLayoutSlot{}},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.value);
    Fresh();
    Apply("Label", line.value, nullptr);
    LabelLayoutSlots expected = defaults;
    // The expected layouts differ from the built-ins only in slot 1, and only when the line is
    // accepted; "GND:ARR:1" with no items empties the row.
    if (line.row) expected[gndArr1] = *line.row;
    EXPECT_EQ(gSettings.LabelLayouts == expected, true);
    EXPECT_EQ(Invalid().size(), line.row ? 0u : 1u);
  }

  // "ALL" fans out to the four kinds; other categories keep their rows.
  Fresh();
  // ALL as the kind writes category DEP, row 0 (slot kind * 16 + 4) of each of the four kinds,
  // where ALRT's code is 13; row 0 of ARR keeps its built-in.
  Apply("Label", "ALL:DEP:0:ALRT,0,0", nullptr);
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_EQ(gSettings.LabelLayouts[kind * 16 + 4], (LabelLayoutSlot{{13, 0, 0}}));
    EXPECT_EQ(gSettings.LabelLayouts[kind * 16], defaults[kind * 16]);
  }
}

TEST_F(SettingKeysTest, FieldFlagsTakeThreeOrFourNoughtsAndOnes) {
  struct Line {
    const char* value;
    std::optional<LabelFieldFlags> flags;
  };
  // Empty fields are skipped and at least three are needed. "2" or a blank is refused, while "11"
  // is accepted and stores false.
  const Line lines[] = {
      {"1,1,0", LabelFieldFlags{true, true, false, false}},
      {"1,1,0,1,1", LabelFieldFlags{true, true, false, true}},
      {"11,0,0", LabelFieldFlags{false, false, false, false}},
      {"1,,1,,1", LabelFieldFlags{true, true, true, false}},
      {"1,1", std::nullopt},
      {"1, 1, 0", std::nullopt},
      {"1,1,2", std::nullopt},
      {"", std::nullopt},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.value);
    Fresh();
    Apply("Label_SID", line.value, nullptr);
    EXPECT_EQ(gSettings.Label_SID, line.flags.value_or(LabelFieldFlags{}));
    EXPECT_EQ(Invalid().size(), line.flags ? 0u : 1u);
  }
  // An unknown field name is listed as unrecognized, not as invalid.
  Apply("Label_CALLSIGN", "1,1,1", nullptr);
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, ElementsAre("Label_CALLSIGN"));
}

TEST_F(SettingKeysTest, DisplayFieldFlagsFollowTheFieldNameOrder) {
  int index = 0;
  // In LabelFieldCodes' iteration order, each field with flags takes the next LabelFields index
  // and the others map to -1; the number of flagged fields must equal LabelFieldsCount.
  for (const auto& [name, code] : LabelFieldCodes) {
    SCOPED_TRACE(name);
    if (!LabelFieldHasFlags(code)) {
      EXPECT_EQ(LabelFieldsIndex(code), -1);
      continue;
    }
    EXPECT_EQ(LabelFieldsIndex(code), index++);
  }
  EXPECT_EQ(index, LabelFieldsCount);
}

}  // namespace

// The texts of the 25 alert kinds: for each a text for the rows of the
// alerts window (System_Alert_<kind>_Window) and one for the label's alert
// field (System_Alert_<kind>_Label), kept in one block of 51 texts: the 25
// window texts, the 25 label texts, then the fixed text of the stand check.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int AlertKindCount = 25;
inline constexpr int AlertTextCount = 2 * AlertKindCount + 1;
using AlertTextBlock = std::array<std::string, AlertTextCount>;

struct AlertKindTexts {
  std::string_view Kind;  // the middle of the two keys
  std::string_view Window;
  std::string_view Label;
};

// In block order.
inline constexpr std::array<AlertKindTexts, AlertKindCount> AlertKinds{{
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
}};

// The position of a kind (the middle of its keys, such as "APW") in
// AlertKinds; -1 for a name that is no kind.
constexpr int AlertKindIndex(std::string_view kind) {
  for (int i = 0; i < AlertKindCount; ++i) {
    if (AlertKinds[i].Kind == kind) return i;
  }
  return -1;
}

// Block positions of a kind's texts (kind 0 to 24 in AlertKinds order) and
// of the stand-check text.
constexpr int AlertWindowText(int kind) { return kind; }
constexpr int AlertLabelText(int kind) { return AlertKindCount + kind; }
inline constexpr int StandAlertText = 2 * AlertKindCount;

inline AlertTextBlock DefaultAlertTexts() {
  AlertTextBlock texts;
  for (int kind = 0; kind < AlertKindCount; ++kind) {
    texts[AlertWindowText(kind)] = AlertKinds[kind].Window;
    texts[AlertLabelText(kind)] = AlertKinds[kind].Label;
  }
  texts[StandAlertText] = "STAND";
  return texts;
}

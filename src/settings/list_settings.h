// The values of the List_ keys, each field carrying its key's name, with
// the keys' built-in values as member initialisers: this is the one table of
// their defaults. The globals (SettingsState), a display's copies
// (DisplayWindowState) and its creation copies (ViewSettings) derive from
// these blocks, so a value is written down once.
#pragma once

#include "platform/types.h"

// Rows shown, column switches and sort choices of the list windows: a
// display takes them from the globals when it is created and again at every
// load of its main settings file.
struct ListLoadSettings {
  int List_Alerts_Items = 10;

  bool List_Arrival_RWY = false;
  bool List_Arrival_TYPE = false;
  bool List_Arrival_WTC = false;
  bool List_Arrival_SSR = false;
  bool List_Arrival_RULE = false;
  bool List_Arrival_ADEP = false;
  bool List_Arrival_ETA = true;
  bool List_Arrival_STAND = true;
  bool List_Arrival_CLEARANCE = false;
  int List_Arrival_Items = 10;
  // The sign is the direction, the magnitude the column: 1 time to go
  // (ETA), 2 callsign.
  int List_Arrival_Sort = 1;

  bool List_Departure_RWY = false;
  bool List_Departure_SID = false;
  bool List_Departure_TYPE = false;
  bool List_Departure_WTC = false;
  bool List_Departure_SSR = false;
  bool List_Departure_RULE = false;
  bool List_Departure_ADES = false;
  bool List_Departure_EOBT = true;
  bool List_Departure_STAND = true;
  bool List_Departure_CLEARANCE = false;
  int List_Departure_Items = 10;
  // 1 callsign, 2 ground state then EOBT, 3 EOBT; negative descending.
  int List_Departure_Sort = 1;

  bool List_Inbound_DTT = false;
  bool List_Inbound_TYPE = false;
  bool List_Inbound_WTC = false;
  bool List_Inbound_SSR = false;
  bool List_Inbound_RULE = false;
  bool List_Inbound_ETA = false;
  bool List_Inbound_STAND = true;

  bool List_Outbound_TYPE = false;
  bool List_Outbound_WTC = false;
  bool List_Outbound_SSR = false;
  bool List_Outbound_RULE = false;
  bool List_Outbound_SID = false;
  bool List_Outbound_ADES = false;

  int List_Stand_Items = 10;
};

// Values of the list rows that a display takes only when it is created; the
// timer's row builders read them from CurrentViewSettings.
struct ListCreationSettings {
  // Wake-category schemes: 0 the host's, 1 RECAT-EU, 2 WTG.
  int List_Arrival_WTC_Type = 0;
  int List_Departure_WTC_Type = 0;
  int List_Inbound_WTC_Type = 0;
  int List_Outbound_WTC_Type = 0;
  // Minutes of predicted flight time at most for the arrival list; 0 no limit.
  int List_Arrival_MaxTime = 60;
  // SID texts are cut or filled to this many characters.
  int List_Departure_SID_MaxChars = 7;
  int List_Outbound_SID_MaxChars = 7;
  // Seconds after departure: a departed row is dropped; an uncorrelated
  // departure's squawk turns to the warning colour.
  int List_Outbound_ExpiryTime = 600;
  int List_Outbound_CouplingTime = 120;
};

// Open flag and top-left corner of a fixed list window as its key sets them.
struct ListWindowPlacement {
  bool Open = false;
  POINT Position{100, 100};
};

// The globals of every List_ key but the two display-only runway-end keys.
struct ListSettings : ListLoadSettings, ListCreationSettings {
  ListWindowPlacement List_Alerts;
  ListWindowPlacement List_Arrival;
  ListWindowPlacement List_Departure;
  ListWindowPlacement List_Stand;
  // Global only: where a display puts the runway-end windows it builds.
  POINT List_Inbound_DefPos{100, 100};
  POINT List_Outbound_DefPos{100, 100};
};

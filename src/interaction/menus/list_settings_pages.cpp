/*
 * Holds the constant tables of the Lists submenu's pages, exposed as one array for both the
 * drawing of the pages and their click handling. Each column switch points at a bool member of
 * DisplayWindowState through a pointer to member, so code holding a window state reaches the flag
 * as state.*Flag. Each Items entry points at an int member the same way, together with the display
 * function id that its popup edit answers through.
 */
#include "interaction/menus/list_settings_pages.h"

#include "shared/host_ids.h"

namespace {

using W = DisplayWindowState;

// Entries are listed in switch order. Ids do not always repeat the text (TYPE is _ATYP, CLEARANCE
// is _STS), so ids must be changed together with the code that matches them.
constexpr ListColumnEntry kArrivalColumns[] = {
    {"RWY", "TopBarSETmenuListsARRW_RWY", &W::List_Arrival_RWY},
    {"TYPE", "TopBarSETmenuListsARRW_ATYP", &W::List_Arrival_TYPE},
    {"WTC", "TopBarSETmenuListsARRW_WTC", &W::List_Arrival_WTC},
    {"SSR", "TopBarSETmenuListsARRW_SSR", &W::List_Arrival_SSR},
    {"RULE", "TopBarSETmenuListsARRW_RULE", &W::List_Arrival_RULE},
    {"ADEP", "TopBarSETmenuListsARRW_ADEP", &W::List_Arrival_ADEP},
    {"ETA", "TopBarSETmenuListsARRW_ETA", &W::List_Arrival_ETA},
    {"STAND", "TopBarSETmenuListsARRW_STAND", &W::List_Arrival_STAND},
    {"CLEARANCE", "TopBarSETmenuListsARRW_STS", &W::List_Arrival_CLEARANCE},
};

constexpr ListColumnEntry kDepartureColumns[] = {
    {"TYPE", "TopBarSETmenuListsDEPW_ATYP", &W::List_Departure_TYPE},
    {"WTC", "TopBarSETmenuListsDEPW_WTC", &W::List_Departure_WTC},
    {"SSR", "TopBarSETmenuListsDEPW_SSR", &W::List_Departure_SSR},
    {"RULE", "TopBarSETmenuListsDEPW_RULE", &W::List_Departure_RULE},
    {"EOBT", "TopBarSETmenuListsDEPW_EOBT", &W::List_Departure_EOBT},
    {"STAND", "TopBarSETmenuListsDEPW_STAND", &W::List_Departure_STAND},
    {"ADES", "TopBarSETmenuListsDEPW_ADES", &W::List_Departure_ADES},
    {"RWY", "TopBarSETmenuListsDEPW_RWY", &W::List_Departure_RWY},
    {"SID", "TopBarSETmenuListsDEPW_SID", &W::List_Departure_SID},
    {"CLEARANCE", "TopBarSETmenuListsDEPW_STS", &W::List_Departure_CLEARANCE},
};

// The outbound page's TYPE switch reads "ATYP", unlike the other pages.
constexpr ListColumnEntry kOutboundColumns[] = {
    {"ATYP", "TopBarSETmenuListsOW_ATYP", &W::List_Outbound_TYPE},
    {"WTC", "TopBarSETmenuListsOW_WTC", &W::List_Outbound_WTC},
    {"SSR", "TopBarSETmenuListsOW_SSR", &W::List_Outbound_SSR},
    {"RULE", "TopBarSETmenuListsOW_RULE", &W::List_Outbound_RULE},
    {"SID", "TopBarSETmenuListsOW_SID", &W::List_Outbound_SID},
    {"ADES", "TopBarSETmenuListsOW_ADES", &W::List_Outbound_ADES},
};

constexpr ListColumnEntry kInboundColumns[] = {
    {"DTT", "TopBarSETmenuListsIW_DTT", &W::List_Inbound_DTT},
    {"TYPE", "TopBarSETmenuListsIW_ATYP", &W::List_Inbound_TYPE},
    {"WTC", "TopBarSETmenuListsIW_WTC", &W::List_Inbound_WTC},
    {"SSR", "TopBarSETmenuListsIW_SSR", &W::List_Inbound_SSR},
    {"RULE", "TopBarSETmenuListsIW_RULE", &W::List_Inbound_RULE},
    {"ETA", "TopBarSETmenuListsIW_ETA", &W::List_Inbound_ETA},
    {"STAND", "TopBarSETmenuListsIW_STAND", &W::List_Inbound_STAND},
};

namespace F = DisplayFunction;

// Positions 0 to 6 follow the TabId numbers 1 to 7. Dep Timer and TTT have an empty ItemsId, a
// null Items and function 0, so they get no Items entry. Alerts, Maps and Stands have an empty
// column span. The column arrays have static storage, so the spans stay valid.
const std::array<ListSettingsPage, 7> kPages{{
    {"Alerts", "TopBarSETmenuLists1", "TopBarSETmenuListsAW_Items", &W::List_Alerts_Items, F::AlertsItemsEdit, {}},
    {"ARR", "TopBarSETmenuLists2", "TopBarSETmenuListsARRW_Items", &W::List_Arrival_Items, F::ArrivalsItemsEdit,
     kArrivalColumns},
    {"DEP", "TopBarSETmenuLists3", "TopBarSETmenuListsDEPW_Items", &W::List_Departure_Items, F::DeparturesItemsEdit,
     kDepartureColumns},
    {"Dep Timer", "TopBarSETmenuLists4", {}, nullptr, 0, kOutboundColumns},
    {"Maps", "TopBarSETmenuLists5", "TopBarSETmenuListsMW_Items", &W::Window_Maps_Items, F::MapsItemsEdit, {}},
    {"Stands", "TopBarSETmenuLists6", "TopBarSETmenuListsSW_Items", &W::List_Stand_Items, F::StandsItemsEdit, {}},
    {"TTT", "TopBarSETmenuLists7", {}, nullptr, 0, kInboundColumns},
}};

}  // namespace

// Returns a reference to the namespace-scope table, which lives as long as the program.
const std::array<ListSettingsPage, 7>& ListSettingsPages() { return kPages; }

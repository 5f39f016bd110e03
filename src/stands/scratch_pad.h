// Stand assignments, parked stands and ground states are shared with the
// other controllers through the flight plan's scratch pad: a sender writes a
// message and at once puts the previous text back; every plug-in instance,
// the sender's own included, records what the host reports back. The stores
// (gStands.StandAssignments, GroundStateMap, the stands' parkedCallsign) are
// changed only by the receiver.
//
// Messages: "AXP/S/<stand>" arrival stand ("AXP/S/" alone clears it),
// "AXP/M/<ICAO>/<stand>" parked or departure stand ("AXP/M/" alone clears
// it), and the ground-state words "NSTS"/"NOSTATE", "ONFREQ", "DE-ICE",
// "ST-UP"/"STUP", "LINEUP", "TXIN", "PARK" (and "PUSH", "TAXI", "DEPA",
// which only the host's own ground state records).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/api/EuroScopePlugIn.h"

// The starts of the stand messages.
inline constexpr std::string_view ArrivalStandPrefix = "AXP/S/";
inline constexpr std::string_view DepartureStandPrefix = "AXP/M/";

// An arrival stand's message; an empty stand clears it.
std::string ArrivalStandMessage(std::string_view stand);
// A parked or departure stand's message at `airport`.
std::string DepartureStandMessage(std::string_view airport, std::string_view stand);
// The message that clears a parked or departure stand.
std::string DepartureStandClearMessage();

// Writes `message` into the flight's scratch pad and puts the text back that
// it held before.
void SendScratchPadMessage(const EuroScopePlugIn::CFlightPlan& flightPlan, const std::string& message);

// Writes the messages in order, putting the text the scratch pad held before
// the first back after each one.
void SendScratchPadMessages(const EuroScopePlugIn::CFlightPlan& flightPlan,
                            std::initializer_list<std::string> messages);

// The receiver of the host's assigned-data update: data type 5 (scratch pad)
// records stand, parked and ground-state messages; type 6 (the host's own
// ground state changed) drops the plug-in's ground state; other types change
// nothing. Sets StandStatesDirty and NextListRebuild as the stores change.
void ReceiveScratchPadUpdate(const EuroScopePlugIn::CFlightPlan& flightPlan, int dataType);

// The filed data changed: an assignment made for another airport than the
// flight's destination is dropped, and the flight may be assigned again
// automatically.
void DropAssignmentForOldDestination(const EuroScopePlugIn::CFlightPlan& flightPlan);

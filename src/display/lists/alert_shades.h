// Whether a list row's callsign is shown as a warning or a caution: each
// list has its chain of alert sets, warnings before cautions, so a flight in
// a warning set shows as a warning whatever cautions it also has.
#pragma once

#include <span>
#include <string>

#include "platform/gdi.h"
#include "shared/alerts.h"
#include "shared/state.h"

struct DisplayData;
struct ListScale;
struct WindowDrawingSet;

enum class AlertShade { None, Caution, Warning };

// The alert maps of one list; every chain also counts the emergency squawks
// as a warning.
struct AlertChain {
  std::span<const AlertMap SharedState::* const> Warnings;
  std::span<const AlertMap SharedState::* const> Cautions;
};

const AlertChain& ArrivalsAlertChain();
const AlertChain& DeparturesAlertChain();
const AlertChain& InboundAlertChain();
const AlertChain& OutboundAlertChain();

// The arrivals and departures lists look for the name a flight is shown
// with among the sets' values.
AlertShade ShadeOfShownName(const AlertChain& chain, const std::string& callsign);
// The runway-end windows look for the radar target's callsign among the keys.
AlertShade ShadeOfTarget(const AlertChain& chain, const std::string& targetCallsign);

// The callsign cell of a row in column `column` (list characters from `x0`)
// at baseline `y`: on a warning or caution field from 0.33 characters left of
// the column, 10.67 characters wide, in that field's text colour; the text
// colour is Color_WForeground afterwards.
void DrawShadedCallsign(HDC dc, WindowDrawingSet& set, const DisplayData& display, const ListScale& scale, int x0,
                        double column, int y, const std::string& text, AlertShade shade);

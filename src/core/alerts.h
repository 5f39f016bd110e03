// Alert evaluation: every radar target against the current display's
// airport, into the alert maps, the alerts list and the approach and
// departed rows. Run by the periodic driver while a display exists.
#pragma once

#include "shared/alerts.h"

// One run: empties the maps it owns and the approach rows, evaluates every
// radar target (two passes) and rebuilds the alerts list. Does nothing
// without a current display.
void EvaluateAlerts();

// The alerts list anew from the alert maps and the emergency squawks, in
// the window's order; a kind whose window text is empty gives no rows.
void BuildAlertList();

// The window's order: alerts before information, then display callsign,
// then text, bytes compared unsigned.
bool CompareNamedRows(const AlertEntry& a, const AlertEntry& b);

// Alert evaluation: every radar target against the current display's
// airport, into the alert maps, the alerts list and the approach and
// departed rows. Run by the periodic driver while a display exists.
#pragma once

void EvaluateAlerts();

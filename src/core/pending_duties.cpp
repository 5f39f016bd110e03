// Duties of the periodic driver whose work lands with their own subsystems;
// until then they change nothing.
#include "core/alerts.h"

void EvaluateAlerts() {}

/*
 * Defines the single process-wide state and its reset to defaults.
 */
#include "shared/state.h"

SharedState gShared;

void ResetSharedState() { gShared = SharedState{}; }

/*
 * Defines the single process-wide stands state and its test reset.
 */
#include "stands/stands_state.h"

StandsState gStands;

void ResetStandsState() { gStands = StandsState{}; }

// Stand states: occupancy, assignment, blocking and limits of every stand,
// and the map store's stand-state sets. Recomputed by the periodic driver
// every five seconds or when StandStatesDirty asks for it.
#pragma once

void UpdateStandStates();

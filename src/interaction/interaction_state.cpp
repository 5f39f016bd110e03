/*
 * Holds the one shared interaction state and resets it to its defaults.
 */
#include "interaction/interaction_state.h"

InteractionState gInteraction;

void ResetInteractionState() { gInteraction = InteractionState{}; }

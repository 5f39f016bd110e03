/*
 * Holds the one gSettings and resets it to its member initialisers.
 */
#include "settings/settings_state.h"

SettingsState gSettings;

void ResetSettingsState() {
  SettingsState fresh;
  gSettings = std::move(fresh);
}

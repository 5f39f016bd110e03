// Popup lists that clicks asked for, opened by the periodic driver, and the
// controllers online that map activation rules read.
#pragma once

// Serves the five popup requests of gShared.
void OpenRequestedPopups();
// Renews the online controllers and the own position; true when any changed.
bool TrackOnlineControllers();

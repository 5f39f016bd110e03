/*
 * The approach-path windows start as a copy of the global approach paths before the creation copy
 * runs over the whole display.
 */
#include "settings/display_data.h"

#include "settings/setting_registry.h"

DisplayData::DisplayData() : ApproachPathWindows(gSettings.ApproachPaths) { CopySettingsAtDisplayCreation(*this); }

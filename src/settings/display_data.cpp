#include "settings/display_data.h"

#include "settings/setting_registry.h"

DisplayData::DisplayData() { CopySettingsAtDisplayCreation(*this); }

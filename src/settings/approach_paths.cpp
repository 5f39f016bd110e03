#include "settings/settings_loader.h"

// The approach-path definitions fill ApproachPaths from the AppPath lines.
void SettingsLoader::ReadApproachPaths(const std::vector<std::string_view>& lines) {}

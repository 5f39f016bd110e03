// The problems that settings loads find. They wait in gSettings until the
// periodic driver takes them for display; loads never drop them.
#pragma once

#include <string>
#include <vector>

void AddSettingsUnrecognizedItem(std::string item);
void AddSettingsInvalidItem(std::string item);
// A whole message about a settings file itself (such as a missing main file).
void AddSettingsFileProblem(std::string message);

// Starts the problems of a new pair of loads: a problem that an earlier load
// listed and that waits to be shown is not listed a second time, while the
// same problem found twice within one pair is.
void BeginSettingsProblemBatch();

// Takes every waiting problem as the message to show, in order: the file
// problems, then "File AXpluginSettings.txt or AXpluginSettingsLocal.txt
// contains an unrecognized item: " with the item in double quotes, then
// "... contains invalid data for item " with the item. Empties the lists.
std::vector<std::string> TakeSettingsProblemMessages();

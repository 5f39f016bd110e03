// Messages in the host's message area, under the handler "AXplugin" with an
// empty sender. A problem is shown flashing and unread; information quietly.
#pragma once

#include <string>

void ShowProblemMessage(const std::string& text);
void ShowInformationMessage(const std::string& text);

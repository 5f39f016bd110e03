/*
 * Sends texts to the host's message area through the plug-in instance held in gShared. Nothing is
 * shown while that instance is null.
 */
#include "shared/messages.h"

#include <algorithm>

#include "host/api/EuroScopePlugIn.h"
#include "shared/state.h"

std::string HostMessageText(const std::string& text) {
  // A 1200-byte text becomes its first 999 bytes plus the mark, 1000 bytes in all.
  std::string shown = text.size() > MessageTextLimit ? text.substr(0, MessageTextLimit - 1) + '\x85' : text;
  std::replace(shown.begin(), shown.end(), '\0', '?');
  return shown;
}

void ShowProblemMessage(const std::string& text) {
  if (gShared.PluginInstance == nullptr) return;
  gShared.PluginInstance->DisplayUserMessage("AXplugin", "", HostMessageText(text).c_str(), true, true, true, true,
                                             false);
}

void ShowInformationMessage(const std::string& text) {
  if (gShared.PluginInstance == nullptr) return;
  gShared.PluginInstance->DisplayUserMessage("AXplugin", "", HostMessageText(text).c_str(), false, false, false,
                                             false, false);
}

void ShowProblemMessages(const std::vector<std::string>& texts) {
  // For example, 53 problems show 50 messages and then "3 more problems not shown".
  const std::size_t shown = std::min(texts.size(), ProblemMessagesShown);
  for (std::size_t i = 0; i < shown; ++i) ShowProblemMessage(texts[i]);
  if (texts.size() > shown) {
    ShowProblemMessage(std::to_string(texts.size() - shown) + " more problems not shown");
  }
}

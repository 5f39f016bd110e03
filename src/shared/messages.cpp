#include "shared/messages.h"

#include "host/api/EuroScopePlugIn.h"
#include "shared/state.h"

void ShowProblemMessage(const std::string& text) {
  if (gShared.PluginInstance == nullptr) return;
  gShared.PluginInstance->DisplayUserMessage("AXplugin", "", text.c_str(), true, true, true, true, false);
}

void ShowInformationMessage(const std::string& text) {
  if (gShared.PluginInstance == nullptr) return;
  gShared.PluginInstance->DisplayUserMessage("AXplugin", "", text.c_str(), false, false, false, false, false);
}

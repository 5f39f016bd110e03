/*
 * Collects the problems of settings loads in three lists of gSettings and hands them out as
 * display messages. Each Add function goes through AddProblem, which drops a text already in the
 * matching Earlier set. BeginSettingsProblemBatch copies the waiting lists into those sets, and
 * TakeSettingsProblemMessages formats the lists and empties both lists and sets.
 */
#include "settings/settings_problems.h"

#include <string_view>
#include <unordered_set>

#include "settings/settings_state.h"

namespace {

constexpr std::string_view FilesText = "File AXpluginSettings.txt or AXpluginSettingsLocal.txt contains ";

// Only the Earlier set is checked, not the list itself, so a text found twice within one batch is
// listed twice.
void AddProblem(std::vector<std::string>& list, const std::unordered_set<std::string>& earlier, std::string text) {
  if (earlier.count(text) == 0) list.push_back(std::move(text));
}

}  // namespace

void AddSettingsUnrecognizedItem(std::string item) {
  AddProblem(gSettings.SettingsUnrecognizedItems, gSettings.EarlierUnrecognizedItems, std::move(item));
}

void AddSettingsInvalidItem(std::string item) {
  AddProblem(gSettings.SettingsInvalidItems, gSettings.EarlierInvalidItems, std::move(item));
}

void AddSettingsFileProblem(std::string message) {
  AddProblem(gSettings.SettingsFileProblems, gSettings.EarlierFileProblems, std::move(message));
}

void BeginSettingsProblemBatch() {
  // The lists keep their entries, which still wait to be taken; only the sets gain texts.
  gSettings.EarlierUnrecognizedItems.insert(gSettings.SettingsUnrecognizedItems.begin(),
                                            gSettings.SettingsUnrecognizedItems.end());
  gSettings.EarlierInvalidItems.insert(gSettings.SettingsInvalidItems.begin(), gSettings.SettingsInvalidItems.end());
  gSettings.EarlierFileProblems.insert(gSettings.SettingsFileProblems.begin(), gSettings.SettingsFileProblems.end());
}

std::vector<std::string> TakeSettingsProblemMessages() {
  std::vector<std::string> messages = std::move(gSettings.SettingsFileProblems);
  for (const std::string& item : gSettings.SettingsUnrecognizedItems) {
    messages.push_back(std::string(FilesText) + "an unrecognized item: \"" + item + "\"");
  }
  for (const std::string& item : gSettings.SettingsInvalidItems) {
    messages.push_back(std::string(FilesText) + "invalid data for item " + item);
  }
  // The moved-from vector has unspecified contents, so it is cleared along with the others.
  gSettings.SettingsFileProblems.clear();
  gSettings.SettingsUnrecognizedItems.clear();
  gSettings.SettingsInvalidItems.clear();
  gSettings.EarlierFileProblems.clear();
  gSettings.EarlierUnrecognizedItems.clear();
  gSettings.EarlierInvalidItems.clear();
  return messages;
}

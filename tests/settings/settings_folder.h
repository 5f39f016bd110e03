// A fresh data folder per test, with the settings state reset.
#pragma once

#include <filesystem>
#include <string>

#include "settings/settings_state.h"
#include "support/data_folder_test.h"

class SettingsFolderTest : public apronis_test::DataFolderTestBase {
 protected:
  SettingsFolderTest() : DataFolderTestBase("settings") {}
  void ResetState() override { ResetSettingsState(); }

  void WriteMain(const std::string& content) const { Write("AXpluginSettings.txt", content); }
  void WriteLocal(const std::string& content) const { Write("AXpluginSettingsLocal.txt", content); }

  // Copies every file of the fixture folder tests/settings/fixtures/<folder>/.
  void CopyFixtureFolder(const std::string& folder) const {
    for (const auto& file : std::filesystem::directory_iterator(Fixtures() / folder)) {
      CopyFixture(folder + "/" + file.path().filename().string(), file.path().filename().string());
    }
  }
};

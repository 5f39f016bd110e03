// A fresh data folder per test: the stands state is reset and
// gShared.PluginDirectory points at an empty temporary folder that the test
// fills with Write() or by copying fixtures.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shared/state.h"
#include "stands/stands_state.h"

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder_ = std::filesystem::temp_directory_path() / ("apronis_stands_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ResetSharedState();
    ResetStandsState();
    gShared.PluginDirectory = folder_.string() + "/";
  }

  void TearDown() override {
    ResetStandsState();
    std::filesystem::remove_all(folder_);
  }

  // Writes `content` byte for byte as `name` in the data folder.
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    out << content;
  }

  // Copies tests/stands/fixtures/<fixture> into the data folder as `name`.
  void CopyFixture(const std::string& fixture, const std::string& name) const {
    std::filesystem::copy_file(std::filesystem::path("tests/stands/fixtures") / fixture, folder_ / name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

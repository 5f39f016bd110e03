// A fresh data folder per test: the shared state and the folder's own state
// are reset, and gShared.PluginDirectory points at an empty temporary folder
// that the test fills with Write() or by copying fixtures from
// tests/<folder>/fixtures/.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "shared/state.h"

namespace apronis_test {

class DataFolderTestBase : public ::testing::Test {
 protected:
  // `folder` names the test folder: tests/<folder>/fixtures holds its fixtures.
  explicit DataFolderTestBase(std::string folder) : folderName_(std::move(folder)) {}

  // Resets the process-wide state of the code under test.
  virtual void ResetState() = 0;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder_ = std::filesystem::temp_directory_path() /
              ("apronis_" + folderName_ + "_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ResetSharedState();
    ResetState();
    gShared.PluginDirectory = folder_.string() + "/";
  }

  void TearDown() override {
    ResetState();
    std::filesystem::remove_all(folder_);
  }

  // Writes `content` byte for byte as `name` in the data folder.
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    out << content;
  }

  // Copies tests/<folder>/fixtures/<fixture> into the data folder as `name`.
  void CopyFixture(const std::string& fixture, const std::string& name) const {
    std::filesystem::copy_file(Fixtures() / fixture, folder_ / name, std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path Fixtures() const { return std::filesystem::path("tests") / folderName_ / "fixtures"; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::string folderName_;
  std::filesystem::path folder_;
};

}  // namespace apronis_test

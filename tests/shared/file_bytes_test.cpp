/*
 * Checks the data file reader against a private temporary folder. A regular file within
 * DataFileSizeLimit comes back whole, NUL bytes included. A missing path, a folder, a pipe, a
 * device or an oversized file instead yields a result code, an emptied buffer and the matching
 * text from DataFileProblem. SetUp creates a fresh folder for each test and TearDown removes it,
 * so the cases can create files freely.
 */
#include "shared/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

class DataFileReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes running at the same time from sharing
    // files.
    folder_ = fs::temp_directory_path() / ("apronis_file_bytes_" + std::to_string(getpid()));
    // Clearing first removes leftovers from a run that ended before TearDown, so a stale file
    // cannot change a case.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST_F(DataFileReadTest, ReadsARegularFileWholeWithItsNulBytes) {
  // The explicit length of 6 keeps the embedded NUL; the C string constructor would stop after
  // "A".
  const std::string content("A\0B\r\nC", 6);
  std::ofstream(Path("f.txt"), std::ios::binary) << content;
  // Starting from "old" shows that the read replaces the buffer rather than appending to it.
  std::string bytes = "old";
  EXPECT_EQ(ReadDataFileBytes(Path("f.txt"), bytes), DataFileRead::Read);
  EXPECT_EQ(bytes, content);
  EXPECT_TRUE(ReadWholeFileBytes(Path("f.txt"), bytes));
  // Up to the limit a file is read.
  fs::resize_file(Path("f.txt"), DataFileSizeLimit);
  EXPECT_EQ(ReadDataFileBytes(Path("f.txt"), bytes), DataFileRead::Read);
  EXPECT_EQ(bytes.size(), DataFileSizeLimit);
}

// Anything but a regular file within the limit is refused at once, never
// read: a pipe nobody writes to and an endless device would block or never
// end.
TEST_F(DataFileReadTest, RefusesWhatIsNoRegularFileOrTooLarge) {
  struct Case {
    const char* what;
    std::function<std::string()> make;
    DataFileRead result;
    const char* problem;
  };
  const Case cases[] = {
      {"missing", [&] { return Path("none.txt"); }, DataFileRead::Missing, "File X not found"},
      {"in a missing folder", [&] { return Path("none/f.txt"); }, DataFileRead::Missing, "File X not found"},
      {"folder", [&] { fs::create_directory(Path("d")); return Path("d"); }, DataFileRead::NotRegularFile,
       "File X cannot be read: it is not a regular file"},
      {"pipe",
       [&] {
         // mkfifo returns 0 on success; if it failed, the path would not exist and the case would
         // come back as Missing.
         EXPECT_EQ(mkfifo(Path("p").c_str(), 0600), 0);
         return Path("p");
       },
       DataFileRead::NotRegularFile, "File X cannot be read: it is not a regular file"},
      {"endless device", [] { return std::string("/dev/zero"); }, DataFileRead::NotRegularFile,
       "File X cannot be read: it is not a regular file"},
      {"over the limit",
       [&] {
         std::ofstream(Path("big.txt")) << "x";
         // One byte past DataFileSizeLimit is the smallest size that is refused as TooLarge.
         fs::resize_file(Path("big.txt"), DataFileSizeLimit + 1);
         return Path("big.txt");
       },
       DataFileRead::TooLarge, "File X cannot be read: it is larger than 64 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = "old";
    // make runs inside the loop, so each case creates its folder, pipe or file only just before it
    // is read.
    const DataFileRead result = ReadDataFileBytes(c.make(), bytes);
    EXPECT_EQ(result, c.result);
    // Every failing result, Missing included, leaves the buffer empty rather than holding "old".
    EXPECT_EQ(bytes, "");
    // Missing counts as absent rather than refused; every other failing result here is a refusal.
    EXPECT_EQ(DataFileRefused(result), result != DataFileRead::Missing);
    EXPECT_EQ(DataFileProblem("X", result), c.problem);
  }
  EXPECT_EQ(DataFileProblem("X", DataFileRead::Read), "");
  EXPECT_EQ(DataFileProblem("X", DataFileRead::Unreadable), "File X cannot be read");
}

}  // namespace

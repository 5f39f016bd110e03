// The plug-in module loaded the way the host loads it: from a file beside
// its data files, whatever the file is called.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/sim/simulator.h"
#include "shared/file_bytes.h"
#include "support/http_test_server.h"

namespace fs = std::filesystem;

namespace {

fs::path ModuleFile() { return APRONIS_MODULE; }

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(ModuleFile())) << ModuleFile() << " is not built";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / ("apronis_core_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  void TearDown() override {
    sim_.reset();
    fs::remove_all(folder_);
  }

  fs::path Data() const { return folder_ / "data"; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Data() / name, std::ios::binary) << text;
  }
  void CopyFixtures(const std::string& fixture) const {
    fs::copy(fs::path("tests/core/fixtures") / fixture, Data(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // Loads a copy of the module under the given file name (a copy, so that
  // every load is a module of its own with its own state).
  hostsim::Simulator& LoadAs(const std::string& fileName) {
    const fs::path link = folder_ / fileName;
    fs::copy_file(ModuleFile(), link, fs::copy_options::overwrite_existing);
    hostsim::SimOptions options;
    options.dataFolder = Data().string();
    sim_ = std::make_unique<hostsim::Simulator>(options);
    std::string error;
    EXPECT_TRUE(sim_->LoadModule(link.string(), &error)) << error;
    return *sim_;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& e : sim_->transcript().Events("message")) out.push_back(e.Text("text"));
    return out;
  }

  fs::path folder_;
  std::unique_ptr<hostsim::Simulator> sim_;
};

// Each message must begin with the expected text, in this order.
void ExpectMessagesStartWith(const std::vector<std::string>& messages, const std::vector<std::string>& starts) {
  ASSERT_EQ(messages.size(), starts.size()) << ::testing::PrintToString(messages);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    EXPECT_TRUE(messages[i].starts_with(starts[i])) << messages[i] << "\n  expected to start with " << starts[i];
  }
}

TEST_F(ModuleTest, StartUpShowsTheProblemsOfEveryFileInLoadingOrder) {
  CopyFixtures("startup_problems");
  hostsim::Simulator& sim = LoadAs("Apronis.so");
  ExpectMessagesStartWith(
      Messages(),
      {"File ICAO_Aircraft.json contains invalid data: Wingspan out of range for type BAD1",
       "File ICAO_Aircraft.json contains invalid data: Fuselage length out of range for type BAD2",
       "File ICAO_Aircraft.json contains invalid data: Height out of range for type BAD2",
       "Unable to open external callsign data file (/nonexistent/airlines.txt)",
       "File AXpluginOperatorInfo.txt contains invalid data: No data for operator XYZ",
       "File AXpluginOperatorInfo.txt contains invalid data for operator ABC",
       "File AXpluginMaps.txt contains bad information: Line 1 : LAYER:abc (Problem: ",
       "File AXpluginStands.txt contains bad information: Line 1 : ",
       "File AXpluginSymbols.txt contains bad information: Line 1 : "});
  for (const auto& e : sim.transcript().Events("message")) {
    EXPECT_EQ(e.Text("handler"), "AXplugin");
    EXPECT_EQ(e.Text("sender"), "");
    EXPECT_EQ(e.Ints("flags"), (std::vector<std::int64_t>{1, 1, 1, 1, 0}));
  }
  // The settings problems wait for the first tick, and come only once.
  sim.Start();
  sim.Step();
  sim.Step();
  const std::vector<std::string> all = Messages();
  ASSERT_EQ(all.size(), 11u);
  EXPECT_EQ(all[9],
            "File AXpluginSettings.txt or AXpluginSettingsLocal.txt contains an unrecognized item: \"Unknown_Item\"");
  EXPECT_EQ(all[10], "File AXpluginSettings.txt or AXpluginSettingsLocal.txt contains invalid data for item System_RIM (7)");
}

// Data files that are pipes, devices, folders or too large, or that name
// such a file, are refused by name: start-up and the timer never block on
// them. Missing maps, stands and symbols files are named too.
TEST_F(ModuleTest, BadDataFilesAreNamedAndNeverBlock) {
  struct Case {
    const char* module;  // a module file of its own per load
    std::function<void()> make;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"Refused.so",
       [&] {
         ASSERT_EQ(mkfifo((Data() / "AXpluginSettings.txt").c_str(), 0600), 0);
         Write("ICAO_Airlines.txt", "/dev/zero\n");
         Write("AXpluginOperatorInfo.txt", "KLM\tCiv\n");
         fs::resize_file(Data() / "AXpluginOperatorInfo.txt", DataFileSizeLimit + 1);
         Write("AXpluginMaps.txt", "SCTFILEPATH:/dev/zero\n");
         fs::create_directory(Data() / "AXpluginStands.txt");
         ASSERT_EQ(mkfifo((Data() / "AXpluginSymbols.txt").c_str(), 0600), 0);
         Write("AXpluginEventStands.txt", "FILE=/dev/zero\n");
       },
       {"Unable to open external callsign data file (/dev/zero): it is not a regular file",
        "File AXpluginOperatorInfo.txt cannot be read: it is larger than 64 MB",
        "File /dev/zero cannot be read: it is not a regular file",
        "File AXpluginStands.txt cannot be read: it is not a regular file",
        "File AXpluginSymbols.txt cannot be read: it is not a regular file",
        "File AXpluginSettings.txt cannot be read: it is not a regular file",
        "File /dev/zero cannot be read: it is not a regular file"}},
      {"Missing.so", [] {},
       {"File AXpluginMaps.txt not found", "File AXpluginStands.txt not found", "File AXpluginSymbols.txt not found",
        "File AXpluginSettings.txt not found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    fs::remove_all(Data());
    fs::create_directories(Data());
    // No update check: the local file switches it off.
    Write("AXpluginSettingsLocal.txt", "HTTP_UpdateCheckURL=\n");
    c.make();
    hostsim::Simulator& sim = LoadAs(c.module);
    sim.Start();
    sim.Step();
    sim.Step();
    EXPECT_EQ(Messages(), c.messages);
    sim.Unload();
    sim_.reset();
  }
}

// A flood of stray lines shows the first 50 and how many more there were.
TEST_F(ModuleTest, ProblemMessagesOfOneLoadAreBounded) {
  std::string settings = "HTTP_UpdateCheckURL=\n";
  for (int i = 0; i < 100000; ++i) settings += "stray line " + std::to_string(i) + "\n";
  Write("AXpluginSettings.txt", settings);
  hostsim::Simulator& sim = LoadAs("Apronis.so");
  sim.Start();
  sim.Step();
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 3u + 51u);
  EXPECT_EQ(messages[3],
            "File AXpluginSettings.txt or AXpluginSettingsLocal.txt contains an unrecognized item: \"stray line 0\"");
  EXPECT_EQ(messages.back(), "99950 more problems not shown");
}

// The data folder is the module's folder, whatever the module file is called.
TEST_F(ModuleTest, DataFolderFoundForShortAndLongModuleNames) {
  for (const char* name : {"AX.so", "ApronisSurfaceMovementPlugin.so"}) {
    Write("AXpluginStands.txt", "BROKEN LINE\r\n");
    Write("AXpluginSettings.txt", "HTTP_UpdateCheckURL=\r\n");
    hostsim::Simulator& sim = LoadAs(name);
    const std::vector<std::string> messages = Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.starts_with("File AXpluginStands.txt"); }))
        << name << ": " << ::testing::PrintToString(messages);
    sim.Unload();
    EXPECT_TRUE(sim.transcript().Events("problem").empty()) << name;
    sim_.reset();
  }
}

TEST_F(ModuleTest, UpdateCheckStartsOnlyWithAnAddress) {
  apronis_test::HttpTestServer server;
  server.Serve("/version", "{}");
  Write("AXpluginSettings.txt", "HTTP_UpdateCheckURL=" + server.Url("/version") + "\r\n");
  Write("AXpluginSettingsLocal.txt", "HTTP_UpdateCheckURL=\r\n");
  LoadAs("Apronis.so").Unload();
  EXPECT_TRUE(server.Requests().empty()) << "the local file switched the check off";
  sim_.reset();

  fs::remove(Data() / "AXpluginSettingsLocal.txt");
  LoadAs("ApronisAgain.so").Unload();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].userAgent, "AXplugin/1.6 beta 3");
}

}  // namespace

// Runs apronis-sim on every scenario under tests/e2e/<module>/ and checks the
// transcript: against <name>.expected.jsonl when the scenario has one
// (APRONIS_UPDATE_EXPECTED=1 writes it anew), else that a second run gives
// the same bytes. Scenarios in test_plugin/ run against the test plug-in,
// those in apronis/ against the plug-in module (skipped until it is built).
//
// To add a test: put a scenario file in the folder of its module; run the
// tests once with APRONIS_UPDATE_EXPECTED=1, read the new expected transcript
// and commit both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Scenario {
  std::string module;  // folder name: which plug-in module it runs against
  fs::path path;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.module << "/" << s.path.filename().string(); }

std::string ModulePath(const std::string& module) {
  return module == "test_plugin" ? APRONIS_TEST_PLUGIN : APRONIS_MODULE;
}

std::vector<Scenario> FindScenarios() {
  std::vector<Scenario> out;
  for (const char* module : {"test_plugin", "apronis"}) {
    const fs::path dir = fs::path(APRONIS_SOURCE_DIR) / "tests/e2e" / module;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.path().extension() == ".json") out.push_back({module, entry.path()});
  }
  std::sort(out.begin(), out.end(),
            [](const Scenario& a, const Scenario& b) { return a.path < b.path; });
  return out;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the simulator; returns the transcript, or fails the test.
std::string RunSimulator(const Scenario& s, const fs::path& out) {
  fs::remove_all(out);
  const std::string command = std::string("'") + APRONIS_SIM + "' run '" + s.path.string() +
                              "' --plugin '" + ModulePath(s.module) + "' --out '" + out.string() +
                              "' > '" + out.string() + ".log' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << command << "\n" << ReadFile(out.string() + ".log");
  return ReadFile(out / "transcript.jsonl");
}

// The first line where two transcripts differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool ha = static_cast<bool>(std::getline(ia, la));
    const bool hb = static_cast<bool>(std::getline(ib, lb));
    if (!ha && !hb) return "no difference";
    if (la != lb || ha != hb)
      return "line " + std::to_string(line) + "\n  expected: " + (hb ? lb : "(end)") +
             "\n  actual:   " + (ha ? la : "(end)");
  }
}

class EndToEnd : public ::testing::TestWithParam<Scenario> {};

TEST_P(EndToEnd, TranscriptIsAsExpected) {
  const Scenario& s = GetParam();
  if (ModulePath(s.module).empty()) GTEST_SKIP() << "the plug-in module is not built yet";
  const fs::path out = fs::temp_directory_path() /
                       ("apronis-e2e-" + std::to_string(::getpid()) + "-" + s.path.stem().string());
  const std::string transcript = RunSimulator(s, out);
  ASSERT_FALSE(transcript.empty());

  fs::path expected = s.path;
  expected.replace_extension(".expected.jsonl");
  const char* update = std::getenv("APRONIS_UPDATE_EXPECTED");
  if (update && std::string(update) == "1") {
    std::ofstream(expected, std::ios::binary) << transcript;
  } else if (fs::exists(expected)) {
    const std::string want = ReadFile(expected);
    EXPECT_TRUE(transcript == want) << s.path << ": " << FirstDifference(transcript, want);
  } else {
    const std::string again = RunSimulator(s, out);
    EXPECT_TRUE(transcript == again)
        << s.path << " differs between two runs: " << FirstDifference(again, transcript);
  }
  fs::remove_all(out);
  fs::remove(out.string() + ".log");
}

std::string Name(const ::testing::TestParamInfo<Scenario>& info) {
  std::string name = info.param.module + "_" + info.param.path.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, EndToEnd, ::testing::ValuesIn(FindScenarios()), Name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EndToEnd);

}  // namespace

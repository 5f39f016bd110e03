// Scenario files: what a good file builds, and the messages bad files get;
// the transcript's text form.
#include "host/sim/scenario.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "host/sim/simulator.h"

using hostsim::ScenarioError;
using hostsim::Simulator;

namespace {

// Writes a file under a folder of this test process and removes the folder at the end.
class ScratchFiles : public ::testing::Test {
 protected:
  // Each fixture gets a fresh folder named after the process id, so parallel test processes never
  // share files; create_directories also succeeds when the folder is already there.
  ScratchFiles()
      : dir_(std::filesystem::temp_directory_path() /
             ("apronis-scenario-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  // remove_all deletes the folder with every file written into it, and it runs even when an
  // assertion ends the test early.
  ~ScratchFiles() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned. Binary mode keeps the \r\n line ends exactly as
    // written.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // The error message of loading the text as a scenario; empty when it loads.
  std::string LoadError(const std::string& text) {
    // Every case writes over the same bad.json, which is why each expected message can name that
    // file.
    const std::string path = Write("bad.json", text);
    // A fresh simulator for each load means no earlier case's world can shape the message. A text
    // that loads falls through and returns the empty string.
    try {
      Simulator sim;
      hostsim::LoadScenario(path, sim);
    } catch (const ScenarioError& e) {
      return e.what();
    }
    return {};
  }

  std::filesystem::path dir_;
};

TEST_F(ScratchFiles, AScenarioBuildsItsWorld) {
  // The sections mix \n and \r\n line ends, and both must be read. The airport, the runway and the
  // fix give the three elements checked below, in file order.
  Write("airport.sct",
        "[INFO]\nTest\n[AIRPORT]\nEHAM 118.100 N052.18.00.000 E004.45.00.000 C ; Schiphol\n"
        "[RUNWAY]\r\n18R 36L 184 004 N052.21.36.000 E004.42.41.000 N052.19.44.000 E004.42.40.000 "
        "EHAM Schiphol\r\n"
        "[FIXES]\nARTIP N052.30.42.000 E005.34.00.000\n");
  // The start is read as UTC and becomes w.startEpoch. The data folder "." is taken relative to
  // the scenario's own folder, as the last check shows.
  const std::string path = Write("ok.json", R"({
    "name": "ok", "start": "2024-02-29T23:59:30Z", "duration": 7, "dataFolder": ".",
    "sectorFile": "airport.sct",
    "activeRunways": [{"airport": "EHAM Schiphol", "runway": "36L", "arrival": true}],
    "myself": {"callsign": "EHAM_TWR", "positionId": "TWR"},
    "flightPlans": [{"callsign": "KLM1", "remarks": "\u00b0\u20ac", "tracking": "EHAM_TWR",
                     "points": [{"name": "ARTIP", "position": ["N052.30.42.000", "E005.34.00.000"]}]},
                    {"callsign": "SOLO", "correlated": false}],
    "targets": [{"callsign": "KLM1", "points": [{"t": 0, "lat": 52.3, "lon": 4.7, "alt": 100},
                                                 {"t": 10, "lat": 52.4, "lon": 4.7, "alt": 1100}],
                 "interval": 5},
                {"callsign": "SOLO", "points": [{"t": 0, "lat": 52.0, "lon": 4.0}]}],
    "displays": [{"type": "Any", "settings": {"TowerMode": "EHAM"}, "size": [800, 600]}],
    "frames": {"every": 3}
  })");
  Simulator sim;
  const auto info = hostsim::LoadScenario(path, sim);
  EXPECT_EQ(info.name, "ok");
  EXPECT_EQ(info.duration, 7);
  auto& w = sim.world();
  // The start time in whole seconds since the Unix epoch.
  EXPECT_EQ(w.startEpoch, 1709251170);
  ASSERT_EQ(w.elements.size(), 3u);
  EXPECT_EQ(w.elements[1].airport, "EHAM Schiphol");
  // Index 1 is the runway's second end, 36L, the one named in activeRunways with arrival set.
  EXPECT_TRUE(w.elements[1].activeArrival[1]);
  EXPECT_NEAR(w.elements[1].positions[1].m_Latitude, 52.328888888, 1e-6);
  const auto& plan = w.flightPlans[0];
  // The UTF-8 degree sign and euro sign are stored as their single Windows-1252 bytes.
  EXPECT_EQ(plan.remarks, "\xB0\x80");
  // The tracking callsign is myself's, so the plan stores myself's position id.
  EXPECT_EQ(plan.trackingId, "TWR");
  ASSERT_EQ(plan.points.size(), 1u);
  EXPECT_NEAR(plan.points[0].position.m_Longitude, 5.566666666, 1e-6);
  ASSERT_NE(plan.target, nullptr);
  // SOLO is marked uncorrelated, so its plan gets no target even though a target with that
  // callsign exists.
  EXPECT_EQ(w.flightPlans[1].target, nullptr);
  // Reports every 5 seconds between the points, moving and climbing in between.
  const auto& reports = plan.target->reports;
  // Points at seconds 0 and 10 with an interval of 5 give reports at 0, 5 and 10.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[1].time, 5);
  EXPECT_NEAR(reports[1].position.m_Latitude, 52.35, 1e-6);
  // 600 is halfway between 100 and 1100, just as 52.35 is halfway in latitude. The heading is 0
  // because the longitude never changes, so the aircraft moves due north.
  EXPECT_EQ(reports[1].pressureAltitude, 600);
  EXPECT_EQ(reports[1].heading, 0);
  EXPECT_EQ(w.displays[0].settings.at("TowerMode"), "EHAM");
  EXPECT_EQ(sim.options().dataFolder, std::filesystem::path(path).parent_path().string());
}

TEST_F(ScratchFiles, BadScenariosNameTheFileThePlaceAndTheProblem) {
  struct Case {
    const char* text;
    const char* message;  // what the error message must contain after the file name
  };
  const Case cases[] = {
      {"{\n  \"name\": ,\n}", "bad.json:2:11: not valid JSON"},
      {R"({"flightplans": []})", "bad.json: /: unknown key \"flightplans\""},
      {R"({"start": "2024-02-30T00:00:00Z"})", "/start: expected a UTC time"},
      {R"({"flightPlans": [{"callsign": "A", "state": 9}]})",
       "/flightPlans/0/state: expected a number from 0 to 7"},
      {R"({"flightPlans": [{"state": 1}]})", "/flightPlans/0/callsign: missing"},
      {R"({"flightPlans": [{"callsign": "A", "remarks": "\u2192"}]})",
       "/flightPlans/0/remarks: the text has a character that Windows-1252 cannot hold"},
      {R"({"targets": [{"callsign": "A", "points": [{"t": 5, "lat": 1, "lon": 1}, {"t": 5, "lat": 1, "lon": 1}]}]})",
       "/targets/0/points/1/t: the seconds of a target's points must increase"},
      {R"({"targets": [{"callsign": "A", "points": [{"t": 0, "lat": 91, "lon": 1}]}]})",
       "/targets/0/points/0/lat: expected a number from -90 to 90"},
      {R"({"targets": [{"callsign": "A", "points": [{"t": 0, "lat": 1, "lon": 1, "squawk": "1234567890123456"}]}]})",
       "/targets/0/points/0/squawk: a squawk has at most 15 characters"},
      {R"({"displays": [{"settings": {}}]})", "/displays/0/type: missing"},
      {R"({"actions": [{"t": 1, "do": "jump"}]})", "/actions/0/do: unknown action \"jump\""},
      {R"({"actions": [{"t": 1, "do": "click", "type": 1, "id": "x", "button": "side"}]})",
       "/actions/0/button: expected 1, 2, 3"},
      {R"({"actions": [{"t": 1, "do": "update", "callsign": "A", "destination": 5}]})",
       "/actions/0/destination: expected a text"},
      {R"({"sectorElements": [{"type": "runway", "runways": ["18"]}]})",
       "/sectorElements/0/runways: expected the two runway ends"},
      {R"({"activeRunways": [{"airport": "X", "runway": "09"}]})",
       "/activeRunways/0: the sector file has no such runway"},
      {R"({"sectorFile": "missing.sct"})", "/sectorFile: cannot read the sector file"},
      {R"({"dataFolder": 3})", "/dataFolder: expected a text"},
  };
  for (const auto& c : cases) {
    const std::string error = LoadError(c.text);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\n  gave: " << error;
    // Whatever part of the load failed, the message must also name the file.
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
  }
}

TEST_F(ScratchFiles, BadSectorFilesNameTheLine) {
  Write("bad.sct",
        "[VOR]\nSPY 113.950 N052.32.26.000 E004.51.15.000\n\n[FIXES]\nARTIP N052.30 "
        "E005.34.00.000\n");
  Simulator sim;
  try {
    hostsim::LoadSectorFile((dir_ / "bad.sct").string(), sim);
    // Reached only when the load did not throw.
    FAIL() << "no error";
  } catch (const ScenarioError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.sct:5: not a coordinate"), std::string::npos)
        << e.what();
  }
}

// A run that reads its transcript from the file keeps only the counts.
TEST(Transcript, EventsNotKeptAreWrittenAndCounted) {
  // The process id in the name keeps parallel runs from writing the same file. The file lies
  // outside any fixture folder, so the test removes it itself.
  const std::string path = ::testing::TempDir() + "apronis-transcript-" + std::to_string(::getpid());
  hostsim::Transcript transcript;
  // This event is added before the file is opened, yet the written text below still starts with
  // it.
  transcript.Add(hostsim::EventBuilder(0, "frame"));
  ASSERT_TRUE(transcript.OpenFile(path));
  // From here on, events are written and counted but not kept, so Events() holds only the first
  // frame.
  transcript.KeepEvents(false);
  transcript.Add(hostsim::EventBuilder(1, "text").Str("text", "KLM1"));
  transcript.Add(hostsim::EventBuilder(1, "frame"));
  transcript.Close();
  EXPECT_EQ(transcript.Events().size(), 1u);
  // Count covers all three events. Counted by name, there are two frames and no problems.
  EXPECT_EQ(transcript.Count(), 3u);
  EXPECT_EQ(transcript.Count("frame"), 2u);
  EXPECT_EQ(transcript.Count("problem"), 0u);
  std::ifstream in(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(written,
            "{\"t\":0,\"ev\":\"frame\"}\n{\"t\":1,\"ev\":\"text\",\"text\":\"KLM1\"}\n{\"t\":1,\"ev\":\"frame\"}\n");
  std::remove(path.c_str());
}

TEST(Transcript, TextsAreJsonWithWindows1252Escaped) {
  std::string out;
  hostsim::AppendJsonString(out, std::string("a\"b\\c\n\x80\xB0\x81\x7F", 10));
  EXPECT_EQ(out, R"("a\"b\\c\u000a\u20ac\u00b0\u0081\u007f")");

  hostsim::TranscriptEvent e;
  e.t = 3;
  e.ev = "x";
  e.fields = {{"n", std::int64_t{-2}},
              {"d", -0.0000001},
              {"f", true},
              {"l", std::vector<std::int64_t>{1, 2}}};
  // Doubles are written with six decimals, so -0.0000001 comes out as 0.000000 with no sign. The
  // integer list becomes a JSON array.
  EXPECT_EQ(e.Json(), R"({"t":3,"ev":"x","n":-2,"d":0.000000,"f":true,"l":[1,2]})");

  std::string cp;
  // A two-byte and a three-byte UTF-8 sequence each become one code-page byte.
  EXPECT_TRUE(hostsim::Utf8ToCp1252("\xC2\xB0\xE2\x82\xAC", cp));
  EXPECT_EQ(cp, "\xB0\x80");
  EXPECT_FALSE(hostsim::Utf8ToCp1252("\xC0\xB0", cp));          // overlong form
  EXPECT_FALSE(hostsim::Utf8ToCp1252("\xE2\x82", cp));          // cut short
  EXPECT_FALSE(hostsim::Utf8ToCp1252("\xF0\x9F\x98\x80", cp));  // not in the code page
}

}  // namespace

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ctime>
#include <thread>

#include "data_folder.h"
#include "stands/stands_state.h"
#include "shared/text.h"
#include "support/http_test_server.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

// 2024-06-01 12:00 and 2024-06-02 23:59 in British summer time.
constexpr std::int64_t kStart = 1717239600;
constexpr std::int64_t kEnd = 1717369140;
const std::string kPeriod = "START:2406011200\nEND:2406022359\n";
const std::string kFile = "File AXpluginEventStands.txt ";

class EventStandsTest : public DataFolderTest {
 protected:
  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }

  void SetUp() override {
    DataFolderTest::SetUp();
    const char* tz = std::getenv("TZ");
    savedTz_ = tz != nullptr ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
    tzset();
    Stand stand;
    stand.icao = "EGLL";
    stand.name = "541";
    Store().stands.push_back(stand);
  }

  void TearDown() override {
    WaitForLoader();
    if (savedTz_) {
      setenv("TZ", savedTz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    DataFolderTest::TearDown();
  }

  static StandsData& Store() { return gStands.Store; }

  // Waits until no loader thread is running.
  static void WaitForLoader() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Store().loaderState.load() == 1 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(Store().loaderState.load(), 1);
  }

  // One whole cycle as the timer drives it: a tick that starts the loader,
  // then the tick that applies its result. Returns the messages shown.
  static Texts Cycle(std::int32_t c) {
    EXPECT_THAT(Store().EventStandsTimerTick(c, 600), IsEmpty());
    WaitForLoader();
    return Store().EventStandsTimerTick(c + 1, 600);
  }

 private:
  std::optional<std::string> savedTz_;
};

TEST_F(EventStandsTest, DirectFileGivesThePeriodAndTheEntriesOfKnownStands) {
  Write("AXpluginEventStands.txt", "// event\r\n" + kPeriod + "BAW123:EGLL:541\nEZY1:EGLL:999\nEZY2:EGLL:998\n\n");
  Texts messages = Cycle(1);
  EXPECT_THAT(messages, ElementsAre(kFile + "contains bad information: Line 5 : EZY1:EGLL:999 (Problem: Stand 999 does not exist at EGLL)"));
  EXPECT_EQ(Store().eventStart, kStart);
  EXPECT_EQ(Store().eventEnd, kEnd);
  EXPECT_THAT(Store().eventEntries, ElementsAre(Texts{"BAW123", "EGLL", "541"}));
  EXPECT_EQ(Store().loaderState.load(), 0);
  EXPECT_EQ(Store().nextEventCheck, 2 + 600);
}

TEST_F(EventStandsTest, TimerStartsWhenDueAndNeverTwice) {
  Write("AXpluginEventStands.txt", kPeriod + "BAW123:EGLL:541\n");
  // Not due yet: the counter must be above the next check.
  Store().nextEventCheck = 10;
  EXPECT_THAT(Store().EventStandsTimerTick(10, 600), IsEmpty());
  EXPECT_EQ(Store().loaderState.load(), 0);

  Store().EventStandsTimerTick(11, 600);
  // Running as soon as the start returns, so a reload that brings the check
  // forward cannot start a second loader.
  EXPECT_NE(Store().loaderState.load(), 0);
  EXPECT_EQ(Store().nextEventCheck, 11 + 86400);
  WaitForLoader();
  Store().EventStandsTimerTick(12, 30);
  EXPECT_EQ(Store().nextEventCheck, 42);
  EXPECT_THAT(Store().eventEntries, ElementsAre(Texts{"BAW123", "EGLL", "541"}));

  // "Reload Data Files" brings the next load forward; a changed file is
  // applied from scratch and the period stays.
  Write("AXpluginEventStands.txt", "BAW9:EGLL:541\n");
  Store().nextEventCheck = 0;
  EXPECT_THAT(Cycle(13), IsEmpty());
  EXPECT_THAT(Store().eventEntries, ElementsAre(Texts{"BAW9", "EGLL", "541"}));
  EXPECT_EQ(Store().eventStart, kStart);
}

TEST_F(EventStandsTest, EntriesNeedAValidPeriod) {
  const std::pair<std::string, bool> cases[] = {
      {kPeriod + "BAW1:EGLL:541\n", true},
      {"START:2406022359\nEND:2406011200\nBAW1:EGLL:541\n", false},
      {"START:2406011200\nBAW1:EGLL:541\n", false},
      // Nine digits are no time, and two fields no entry.
      {"START:240601120\nEND:2406022359\nBAW1:EGLL:541\n", false},
      // Characters after the tenth are ignored; later lines win.
      {"START:2301011200\nSTART:2406011200xyz\nEND:2406022359:00\nBAW1:EGLL:541\n", true},
  };
  for (const auto& [text, valid] : cases) {
    SCOPED_TRACE(text);
    Store().eventStart = Store().eventEnd = 0;
    SplitString(text, Store().eventLines, "\n", true);
    Store().ApplyEventStands();
    EXPECT_EQ(Store().eventTimesInvalid, !valid);
    EXPECT_EQ(Store().eventEntries.size(), valid ? 1u : 0u);
  }
  // No data at all is not an invalid period.
  Store().eventLines.clear();
  Store().ApplyEventStands();
  EXPECT_FALSE(Store().eventTimesInvalid);
}

TEST_F(EventStandsTest, InvalidPeriodIsReportedAtEveryApply) {
  Write("AXpluginEventStands.txt", "START:2406011200\nBAW1:EGLL:541\n");
  EXPECT_THAT(Cycle(1), ElementsAre(kFile + "does not contain valid event start and end times"));
  Store().nextEventCheck = 0;
  EXPECT_THAT(Cycle(3), ElementsAre(kFile + "does not contain valid event start and end times"));
  EXPECT_THAT(Store().eventEntries, IsEmpty());
}

TEST_F(EventStandsTest, FileFormReadsTheNamedFile) {
  std::filesystem::create_directories(Folder() / "ev");
  Write("ev/events.txt", kPeriod + "BAW1:EGLL:541\nFILE=x:EGLL:541\n");
  Write("AXpluginEventStands.txt", "FILE=.\\ev\\events.txt\nBAW2:EGLL:541\n");
  EXPECT_THAT(Cycle(1), IsEmpty());
  EXPECT_THAT(Store().eventEntries, ElementsAre(Texts{"BAW1", "EGLL", "541"}, Texts{"FILE=x", "EGLL", "541"}));

  // A path that does not begin with a point is used as written.
  std::string absolute = (Folder() / "ev" / "events.txt").string();
  Write("AXpluginEventStands.txt", "FILE=" + absolute + "\n");
  Store().nextEventCheck = 0;
  EXPECT_THAT(Cycle(3), IsEmpty());
  EXPECT_EQ(Store().eventEntries.size(), 2u);

  Write("AXpluginEventStands.txt", "FILE=.\\ev\\missing.txt\n");
  Store().nextEventCheck = 0;
  EXPECT_THAT(Cycle(5), ElementsAre(kFile + "contains an invalid event stands data location: " + gShared.PluginDirectory +
                                    ".\\ev\\missing.txt"));
  EXPECT_THAT(Store().eventEntries, IsEmpty());
  EXPECT_FALSE(Store().eventTimesInvalid);

  // A folder or a device named there is refused by name, and the event data
  // already read stays.
  Write("AXpluginEventStands.txt", "FILE=" + absolute + "\n");
  Store().nextEventCheck = 0;
  EXPECT_THAT(Cycle(7), IsEmpty());
  for (const std::string& target : {gShared.PluginDirectory + ".\\ev", std::string("/dev/zero")}) {
    Write("AXpluginEventStands.txt", "FILE=" + target + "\n");
    Store().nextEventCheck = 0;
    EXPECT_THAT(Cycle(9), ElementsAre("File " + target + " cannot be read: it is not a regular file"));
    EXPECT_EQ(Store().eventEntries.size(), 2u);
  }
}

TEST_F(EventStandsTest, MissingFileGivesNothing) {
  EXPECT_THAT(Cycle(1), IsEmpty());
  EXPECT_THAT(Store().eventEntries, IsEmpty());
  EXPECT_FALSE(Store().eventTimesInvalid);
}

TEST_F(EventStandsTest, UrlFormDownloadsAndNumbersLinesWithoutBlanks) {
  apronis_test::HttpTestServer server;
  server.Serve("/events", "START:2406011200\r\n\r\nEND:2406022359\r\nBAW1:EGLL:541\r\n\r\nBAW2:EGLL:9\r\n");
  server.Serve("/gone", "not here", 404);
  Write("AXpluginEventStands.txt", "URL=" + server.Url("/events") + "\n");
  EXPECT_THAT(Cycle(1), ElementsAre(kFile + "contains bad information: Line 4 : BAW2:EGLL:9 (Problem: Stand 9 does not exist at EGLL)"));
  EXPECT_THAT(Store().eventEntries, ElementsAre(Texts{"BAW1", "EGLL", "541"}));
  ASSERT_FALSE(server.Requests().empty());
  EXPECT_EQ(server.Requests().front().userAgent, "AXplugin/1.6 beta 3");

  Write("AXpluginEventStands.txt", "URL=" + server.Url("/gone") + "\n");
  Store().nextEventCheck = 0;
  EXPECT_THAT(Cycle(3), ElementsAre(kFile + "contains an invalid event stands data location: " + server.Url("/gone")));
  EXPECT_THAT(Store().eventEntries, IsEmpty());
}

}  // namespace

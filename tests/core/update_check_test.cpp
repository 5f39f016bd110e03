/*
 * Tests the update check: how ReadUpdateAnswer turns a server answer into a message for the
 * running version, and when a check is wanted. It also covers how CheckForUpdate fetches an answer
 * over HTTP with curl, and how the thread routine and StartUpdateCheck show the result. Answers
 * come in two shapes: a JSON object with one record per channel, or plain Release, Beta and
 * UpdateURL lines. The running version decides which channel is read. Network tests use a local
 * HttpTestServer, and thread tests catch message boxes through a sink instead of showing them.
 */
#include "core/update_check.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/user.h"
#include "platform/worker.h"
#include "support/http_test_server.h"

namespace {

using Icon = UpdateCheckMessage::Icon;

// The warning text for any answer that cannot be read.
constexpr const char* kUnreadable = "Check for plugin updates failed";
// A newer beta found in a line answer gives this fixed text, without the version or an address.
constexpr const char* kBetaNews = "New beta version is available\nFor updates and latest news, visit the Kelmora forums.";

// One answer body, with the icon and text of the message it must produce.
struct AnswerCase {
  const char* what;
  std::string body;
  Icon icon;
  std::string text;
};

// Answers as the running beta version (1.6 beta 3, 01060003) reads them.
const std::vector<AnswerCase> kBetaAnswers = {
    {"same beta version", R"({"beta":{"latest":{"version":"01060003","published":"20240105"},"update":"https://u/dl"}})",
     Icon::None, ""},
    {"older beta version", R"({"beta":{"latest":{"version":"01050009"},"update":"https://u/dl"}})", Icon::None, ""},
    {"newer beta build", R"({"beta":{"latest":{"version":"01060004","published":"20240105"},"update":"https://u/dl"}})",
     Icon::Information, "New plugin version 1.6 beta 4 is available\nDownload at : https://u/dl"},
    {"text before, comments inside",
     "HTTP/1.1 junk\n{ // channel\n \"beta\": { /* newest */ \"latest\": {\"version\": \"01060004\", \"published\": \"0\"},"
     " \"update\": \"https://u/dl\" } }\n// end\n",
     Icon::Information, "New plugin version 1.6 beta 4 is available\nDownload at : https://u/dl"},
    {"release record ignored", R"({"release":{"latest":{"version":"09000000"},"update":"x"},
       "beta":{"latest":{"version":"01060003"},"update":"https://u/dl"}})",
     Icon::None, ""},
    {"text after the object", R"({"beta":{"latest":{"version":"01060004"},"update":"https://u/dl"}} trailing)",
     Icon::Warning, kUnreadable},
    {"no record of the channel", R"({"release":{"latest":{"version":"01070000"},"update":"https://u/dl"}})",
     Icon::Warning, kUnreadable},
    {"not an object", R"(x{)", Icon::Warning, kUnreadable},
    {"top value an array", R"([{"beta":1}] {"beta":2})", Icon::Warning, kUnreadable},
    {"no latest", R"({"beta":{"update":"https://u/dl"}})", Icon::Warning, kUnreadable},
    {"record not an object", R"({"beta":"01060004"})", Icon::Warning, kUnreadable},
    {"seven-digit version", R"({"beta":{"latest":{"version":"0106004"},"update":"https://u/dl"}})", Icon::Warning,
     kUnreadable},
    {"version as a number", R"({"beta":{"latest":{"version":1060004},"update":"https://u/dl"}})", Icon::Warning,
     kUnreadable},
    {"date with dashes",
     R"({"beta":{"latest":{"version":"01060004","published":"2024-01-05"},"update":"https://u/dl"}})", Icon::Warning,
     kUnreadable},
    {"empty update address", R"({"beta":{"latest":{"version":"01060004"},"update":""}})", Icon::Warning, kUnreadable},
    {"update address not a string", R"({"beta":{"latest":{"version":"01060004"},"update":7}})", Icon::Warning,
     kUnreadable},
    {"brace inside a line answer", "Beta 01060004\nUpdateURL=https://u/{id}\n", Icon::Warning, kUnreadable},
    {"deeply nested", "{\"beta\":" + std::string(100000, '[') + "]}", Icon::Warning, kUnreadable},
    {"invalid UTF-8", "{\"beta\":{\"latest\":{\"version\":\"01060004\"},\"update\":\"\xE9\"}}", Icon::Warning,
     kUnreadable},
    // Line answers.
    {"empty body", "", Icon::Warning, kUnreadable},
    {"release lines only", "Release 01070000\r\nUpdateURL=https://u/dl\r\n", Icon::Warning, kUnreadable},
    {"newer beta line", "Release 01070000\rBeta 01060004 extra pieces\nUpdateURL=https://u/dl", Icon::Information,
     kBetaNews},
    {"the last beta line counts", "Beta 01060009\r\nBeta 01060003\r\n", Icon::None, ""},
    {"the last beta line counts, newer", "Beta 01060003\nBeta 01060009\n", Icon::Information, kBetaNews},
    {"beta line without a version", "Beta      \r\n", Icon::None, ""},
    {"seven-digit beta line", "Beta 0106004\n", Icon::Warning, kUnreadable},
    {"lower-case word", "beta 01060004\n", Icon::Warning, kUnreadable},
};

// Reads each body as the given version text and eight-digit code; SCOPED_TRACE names the failing
// case.
void ExpectAnswers(const std::vector<AnswerCase>& cases, std::string_view version, std::string_view code) {
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    const UpdateCheckMessage m = ReadUpdateAnswer(c.body, version, code);
    EXPECT_EQ(m.icon, c.icon);
    EXPECT_EQ(m.text, c.text);
  }
}

// Codes hold two digits each for major, minor, patch and a fourth part, the beta number, so
// 01060003 is 1.6 beta 3. Same or older versions give no message, and a newer beta in JSON names
// the version and the address. Text before the first brace and comments are skipped. Any of the
// following gives the warning: text after the object, a missing or misshapen record, a seven-digit
// or numeric version, a dashed date, an empty or non-string address, deep nesting, or a bad byte.
TEST(UpdateAnswer, RunningBetaReadsBetaEntries) { ExpectAnswers(kBetaAnswers, "1.6 beta 3", "01060003"); }

TEST(UpdateAnswer, RunningReleaseReadsReleaseEntries) {
  // A running release reads only the release record or the Release lines: a beta record alone is
  // unreadable, and Beta lines are skipped. The address of a line answer is the whole rest of the
  // UpdateURL line, spaces included. An answer without that line still reports, with an empty
  // address.
  const std::vector<AnswerCase> cases = {
      {"json newer", R"({"release":{"latest":{"version":"01070000"},"update":"https://u/r"},"beta":{}})",
       Icon::Information, "New plugin version 1.7 is available\nDownload at : https://u/r"},
      {"json same", R"({"release":{"latest":{"version":"01060000"},"update":"https://u/r"}})", Icon::None, ""},
      {"json beta record only", R"({"beta":{"latest":{"version":"01070000"},"update":"https://u/r"}})", Icon::Warning,
       kUnreadable},
      {"line newer", "Beta 09000000\nRelease 01060100\nUpdateURL=https://u/r?a=b c\n", Icon::Information,
       "New plugin version is available\nDownload at : https://u/r?a=b c"},
      {"line newer, no address", "Release 01060100\n", Icon::Information,
       "New plugin version is available\nDownload at : "},
      {"line same", "Release 01060000\n", Icon::None, ""},
  };
  ExpectAnswers(cases, "1.6", "01060000");
}

TEST(UpdateAnswer, VersionTextOfEachChannel) {
  struct Row {
    const char* code;
    const char* release;
    const char* beta;
  };
  // Release text drops a zero patch and a zero fourth part: 01070100 is 1.7.1 and 01070002 is
  // 1.7.0.2. Beta text shows the fourth part as the beta number in every row, so 01070000 reads as
  // 1.7 beta 0.
  for (const Row& row : {Row{"01070000", "1.7", "1.7 beta 0"}, Row{"01070100", "1.7.1", "1.7.1 beta 0"},
                         Row{"01070002", "1.7.0.2", "1.7 beta 2"}, Row{"01070102", "1.7.1.2", "1.7.1 beta 2"},
                         Row{"12100910", "12.10.9.10", "12.10.9 beta 10"}}) {
    SCOPED_TRACE(row.code);
    const std::string record = std::string(R"({"latest":{"version":")") + row.code + R"("},"update":"U"})";
    // The same record serves both channels, so the running version alone picks which one is read.
    const std::string body = R"({"release":)" + record + R"(,"beta":)" + record + "}";
    EXPECT_EQ(ReadUpdateAnswer(body, "1.6", "01060000").text,
              std::string("New plugin version ") + row.release + " is available\nDownload at : U");
    EXPECT_EQ(ReadUpdateAnswer(body, "1.6 beta 3", "01060003").text,
              std::string("New plugin version ") + row.beta + " is available\nDownload at : U");
  }
}

TEST(UpdateAnswer, CheckRunsOnlyWithAnAddressAndNotForDevelopmentBuilds) {
  EXPECT_TRUE(UpdateCheckWanted("https://apronis.example.org/AXpluginVersion", "1.6 beta 3"));
  EXPECT_FALSE(UpdateCheckWanted("", "1.6 beta 3"));
  // A version text containing dev turns the check off, even when an address is given.
  EXPECT_FALSE(UpdateCheckWanted("https://apronis.example.org/AXpluginVersion", "1.7 dev 2"));
  EXPECT_TRUE(UpdateCheckWanted(std::string(DefaultUpdateCheckURL)));
  EXPECT_TRUE(DefaultUpdateCheckURL.starts_with("https://"));
  EXPECT_TRUE(DefaultUpdateCheckURL.ends_with("/AXpluginVersion"));
}

class UpdateCheckTest : public ::testing::Test {
 protected:
  // curl_global_init runs once for the suite, before any test fetches, and is undone after the
  // last test.
  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }
  apronis_test::HttpTestServer server;
};

TEST_F(UpdateCheckTest, AnswersFromTheServer) {
  server.Serve("/beta", R"({"beta":{"latest":{"version":"01060004","published":"20240105"},"update":"https://u/dl"}})",
               200, "application/json");
  server.Serve("/same", "Beta 01060003\r\n");
  server.Serve("/release", "Release 01070000\r\nUpdateURL=https://u/dl\r\n");
  server.Serve("/junk", "<html>{not json}</html>");

  // Without version arguments, CheckForUpdate reads answers as 1.6 beta 3, the same version sent
  // in every request's user agent.
  UpdateCheckMessage m = CheckForUpdate(server.Url("/beta"));
  EXPECT_EQ(m.icon, Icon::Information);
  EXPECT_EQ(m.text, "New plugin version 1.6 beta 4 is available\nDownload at : https://u/dl");

  m = CheckForUpdate(server.Url("/same"));
  EXPECT_EQ(m.icon, Icon::None);

  // Passing 1.6 and 01060000 makes the Release line count instead of the Beta lines.
  m = CheckForUpdate(server.Url("/release"), {}, "1.6", "01060000");
  EXPECT_EQ(m.icon, Icon::Information);
  EXPECT_EQ(m.text, "New plugin version is available\nDownload at : https://u/dl");

  // An HTML body with braces in it is an unreadable answer, not a transfer failure.
  m = CheckForUpdate(server.Url("/junk"));
  EXPECT_EQ(m.icon, Icon::Warning);
  EXPECT_EQ(m.text, kUnreadable);

  for (const auto& request : server.Requests()) EXPECT_EQ(request.userAgent, "AXplugin/1.6 beta 3");
}

TEST_F(UpdateCheckTest, TransferFailures) {
  server.Serve("/gone", "not here", 404);
  UpdateCheckMessage m = CheckForUpdate(server.Url("/gone"));
  EXPECT_EQ(m.icon, Icon::Warning);
  // An HTTP error status is reported as a connection failure that names the status code.
  EXPECT_EQ(m.text, "Internet connection failure\nUnable to check for updates (HTTP response code said error 404)");

  // A port with nothing listening gives curl's connect error text.
  m = CheckForUpdate("http://127.0.0.1:" + std::to_string(apronis_test::UnusedLocalPort()) + "/v");
  EXPECT_EQ(m.icon, Icon::Warning);
  EXPECT_EQ(m.text, "Internet connection failure\nUnable to check for updates (Couldn't connect to server)");

  // The server stops after 100 bytes of a longer body, so curl reports a partial file, followed in
  // the text by the 200 status.
  server.ServeCutOff("/cut", std::string(5000, ' ') + "Beta 01060004\n", 100);
  m = CheckForUpdate(server.Url("/cut"));
  EXPECT_EQ(m.icon, Icon::Warning);
  EXPECT_EQ(m.text, std::string("Internet connection failure\nUnable to check for updates (") +
                        curl_easy_strerror(CURLE_PARTIAL_FILE) + " 200)");
}

TEST_F(UpdateCheckTest, OversizeAnswerIsUnreadable) {
  // The body is 14 bytes longer than DownloadBodyLimit, so the answer counts as unreadable even
  // though a valid Beta line opens it.
  server.Serve("/big", "Beta 01060004\n" + std::string(DownloadBodyLimit, '\n'));
  const UpdateCheckMessage m = CheckForUpdate(server.Url("/big"));
  EXPECT_EQ(m.icon, Icon::Warning);
  EXPECT_EQ(m.text, kUnreadable);
}

// The thread routine and its start, with the message boxes caught by a sink.
class UpdateCheckThreadTest : public UpdateCheckTest {
 protected:
  // The sink records each box under the mutex and wakes any waiter on shown. Returning IDOK
  // answers the box as if the user pressed OK.
  void SetUp() override {
    platform::SetMessageBoxSink([this](const platform::MessageBoxCall& call) {
      std::lock_guard<std::mutex> lock(mutex);
      boxes.push_back(call);
      shown.notify_all();
      return IDOK;
    });
  }
  // Runs after each test, since the sink captures this fixture.
  void TearDown() override { platform::ResetUserState(); }

  // Builds a stop token whose flag starts as given; true means a stop was already requested.
  static platform::StopToken Token(bool stopped) {
    return platform::StopToken(std::make_shared<std::atomic<bool>>(stopped));
  }
  // Returns a copy under the lock, because the worker thread may still be adding boxes.
  std::vector<platform::MessageBoxCall> Boxes() {
    std::lock_guard<std::mutex> lock(mutex);
    return boxes;
  }

  std::mutex mutex;
  std::condition_variable shown;
  std::vector<platform::MessageBoxCall> boxes;
};

TEST_F(UpdateCheckThreadTest, ShowsAtMostOneSystemModalBox) {
  server.Serve("/newer", "Beta 01060004\n");
  server.Serve("/same", "Beta 01060003\n");
  server.Serve("/gone", "", 404);

  // Every run returns 0. An answer with nothing new, or a stopped token, shows no box.
  EXPECT_EQ(UpdateCheckThread(server.Url("/same"), Token(false)), 0u);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(UpdateCheckThread(server.Url("/newer"), Token(true)), 0u);  // unloading: no box
  EXPECT_TRUE(Boxes().empty());

  EXPECT_EQ(UpdateCheckThread(server.Url("/newer"), Token(false)), 0u);
  EXPECT_EQ(UpdateCheckThread(server.Url("/gone"), Token(false)), 0u);
  const auto shownBoxes = Boxes();
  ASSERT_EQ(shownBoxes.size(), 2u);
  EXPECT_EQ(shownBoxes[0].text, kBetaNews);
  // Each box is system modal with an OK button, and its icon follows the message icon.
  EXPECT_EQ(shownBoxes[0].type, MB_OK | MB_SYSTEMMODAL | MB_ICONINFORMATION);
  EXPECT_EQ(shownBoxes[1].type, MB_OK | MB_SYSTEMMODAL | MB_ICONWARNING);
  for (const auto& box : shownBoxes) {
    EXPECT_EQ(box.caption, "Apronis plugin");
    EXPECT_FALSE(box.hasOwner);
  }
}

TEST_F(UpdateCheckThreadTest, StartRunsTheCheckOnAWorker) {
  // The address of a function in this module serves as the module key for the worker registry.
  const void* module = reinterpret_cast<const void*>(&StartUpdateCheck);
  // An empty address starts no worker and reports false.
  EXPECT_FALSE(StartUpdateCheck(""));
  EXPECT_EQ(platform::RunningModuleWorkers(module), 0u);

  server.Serve("/newer", "Beta 01060004\n");
  ASSERT_TRUE(StartUpdateCheck(server.Url("/newer")));
  {
    std::unique_lock<std::mutex> lock(mutex);
    // The box is shown from the worker thread, so the test waits on the condition variable for up
    // to 20 seconds.
    EXPECT_TRUE(shown.wait_for(lock, std::chrono::seconds(20), [this] { return !boxes.empty(); }));
  }
  // The workers are stopped before the fixture and its sink are destroyed.
  EXPECT_TRUE(platform::StopModuleWorkers(module, std::chrono::seconds(20)));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kBetaNews);
}

}  // namespace

/*
 * Tests the background fetch of a maps copy. FetchMapsThread reads either a file relative to the
 * plugin folder or an HTTP address into store.fetchedText, then sets fetchDone and clears
 * fetchRunning. TakeFetchedMaps later hands that text to the store's load. A failed transfer ends
 * with an empty text and one warning message box, which a test sink captures instead of showing. A
 * missing relative file only records fetchProblem. StartMapsDownload runs the fetch on a worker
 * and refuses a new one while a fetch runs or its result is still untaken. A local test server
 * serves normal, cut-off and slow bodies and records each request.
 */
#include "maps/maps_download.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/user.h"
#include "platform/worker.h"
#include "shared/state.h"
#include "support/http_test_server.h"

namespace {

namespace fs = std::filesystem;
using apronis_test::HttpTestServer;
using namespace std::chrono_literals;

// Common start of the warning text. Each failure appends curl's error string and, where a response
// status arrived, that status, before the closing parenthesis.
const std::string BoxStart = "Internet connection failure\nUnable to check for online maps data (";

class MapsDownloadTest : public ::testing::Test {
 protected:
  // libcurl needs its global init before any transfer and its cleanup after the last one, so both
  // run once per suite.
  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }

  void SetUp() override {
    ResetSharedState();
    ResetMapsState();
    // The folder name holds the process id and the test name, so parallel runs and separate tests
    // never share files.
    dir_ = fs::temp_directory_path() /
           ("apronis_maps_download_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "maps");
    gShared.PluginDirectory = dir_.string() + "/";
    // The sink can be called from a worker thread, so boxes_ is guarded by mutex_. It answers IDOK
    // as if the user closed the box.
    platform::SetMessageBoxSink([this](const platform::MessageBoxCall& call) {
      std::lock_guard<std::mutex> lock(mutex_);
      boxes_.push_back(call);
      return IDOK;
    });
  }

  void TearDown() override {
    // Waits up to 5 s for workers registered under StartMapsDownload's address before the sink and
    // the folder go away, so no worker writes into a removed folder or calls a dead sink.
    platform::StopModuleWorkers(reinterpret_cast<const void*>(&StartMapsDownload), 5s);
    platform::SetMessageBoxSink(nullptr);
    fs::remove_all(dir_);
  }

  // Default options and the current plugin folder. The last two members are left
  // value-initialised.
  MapsFetchJob Job(const std::string& url) const { return MapsFetchJob{url, gShared.PluginDirectory, MapsDownloadOptions(), {}, {}}; }

  std::vector<platform::MessageBoxCall> Boxes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return boxes_;
  }

  // Runs one fetch to its end on this thread and checks the hand-over flag.
  void Fetch(const MapsFetchJob& job) {
    FetchMapsThread(store_, job);
    EXPECT_TRUE(static_cast<bool>(store_.fetchDone));
    EXPECT_FALSE(static_cast<bool>(store_.fetchRunning));
  }

  // Polls at most 1000 times every 10 ms, about 10 s in all, for the worker to set fetchDone.
  bool WaitForFetch() {
    for (int i = 0; i < 1000 && !store_.fetchDone; ++i) std::this_thread::sleep_for(10ms);
    return static_cast<bool>(store_.fetchDone);
  }

  // The one message box shown, which must be the download warning.
  std::string OnlyBoxText() {
    const auto boxes = Boxes();
    if (boxes.size() != 1) {
      ADD_FAILURE() << boxes.size() << " message boxes";
      return {};
    }
    EXPECT_EQ(boxes[0].caption, "Apronis plugin");
    EXPECT_EQ(boxes[0].type, MB_ICONWARNING | MB_SYSTEMMODAL);
    EXPECT_FALSE(boxes[0].hasOwner);
    return boxes[0].text;
  }

  // Binds to the global store, because StartMapsDownload's worker writes there.
  MapStore& store_ = gMaps.mapStore;
  HttpTestServer server_;
  fs::path dir_;
  std::mutex mutex_;
  std::vector<platform::MessageBoxCall> boxes_;
};

TEST_F(MapsDownloadTest, RelativeAddressReadsAFileOfThePluginFolder) {
  std::ofstream(dir_ / "maps" / "fetched.txt", std::ios::binary) << "//VERSION:2\r\nMAP:A\r\n";
  Fetch(Job(".\\maps\\fetched.txt"));
  EXPECT_EQ(store_.fetchedText, "//VERSION:2\r\nMAP:A\r\n");
  EXPECT_TRUE(store_.fetchProblem.empty());

  // A missing file gives a problem for the store, no message box, no text.
  Fetch(Job("..\\maps\\missing.txt"));
  EXPECT_TRUE(store_.fetchedText.empty());
  // The problem joins the plugin folder and the address exactly as given, backslashes and ".."
  // kept.
  EXPECT_EQ(store_.fetchProblem, "Unable to open Maps data file " + gShared.PluginDirectory + "..\\maps\\missing.txt");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(server_.Requests().empty());

  // The hand-over keeps a problem the store already has.
  store_.problem = "Line 3 : X (Problem: Unknown)";
  // The first take consumes the finished fetch. The second returns false because nothing new is
  // waiting.
  EXPECT_TRUE(TakeFetchedMaps(store_));
  EXPECT_EQ(store_.problem, "Line 3 : X (Problem: Unknown)");
  EXPECT_FALSE(TakeFetchedMaps(store_));
  Fetch(Job(".\\maps\\missing.txt"));
  store_.problem.clear();
  EXPECT_TRUE(TakeFetchedMaps(store_));
  // With the store's problem empty, the fetch problem is handed over as the store problem.
  EXPECT_EQ(store_.problem, "Unable to open Maps data file " + gShared.PluginDirectory + ".\\maps\\missing.txt");
}

TEST_F(MapsDownloadTest, DownloadsTheAddressAndHandsTheTextOver) {
  server_.Serve("/maps.txt", "//VERSION:5\r\nSCTFILEPATH:.\\sector\\EHAM.sct\r\n");
  Fetch(Job(server_.Url("/maps.txt")));
  EXPECT_EQ(store_.fetchedText, "//VERSION:5\r\nSCTFILEPATH:.\\sector\\EHAM.sct\r\n");
  EXPECT_TRUE(Boxes().empty());
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0].userAgent, "AXplugin/1.6 beta 3");

  // The timer's hand-over loads the newer copy.
  store_.fileVersion = "4";
  // The copy's version "5" is greater than fileVersion "4", so the take loads it, clears fetchDone
  // and sets versionText.
  EXPECT_TRUE(TakeFetchedMaps(store_));
  EXPECT_FALSE(static_cast<bool>(store_.fetchDone));
  EXPECT_EQ(store_.versionText, "5");
  EXPECT_EQ(store_.sectorFilePath, ".\\sector\\EHAM.sct");
}

TEST_F(MapsDownloadTest, AFetchedCopyMayNotNameANetworkOrDeviceSectorFile) {
  const std::string line = "SCTFILEPATH:\\\\fileserver\\share\\EHAM.sct";
  std::ofstream(dir_ / "AXpluginMaps.txt", std::ios::binary) << "//VERSION:4\r\n" << line << "\r\n";
  store_.Load(true);
  // The same UNC path is accepted from the local file.
  EXPECT_EQ(store_.sectorFilePath, "\\\\fileserver\\share\\EHAM.sct");  // the local maps file may
  EXPECT_TRUE(store_.problem.empty());

  for (const std::string& path : {std::string("\\\\fileserver\\share\\EHAM.sct"), std::string(".\\sector\\CON")}) {
    server_.Serve("/maps.txt", "//VERSION:5\r\nSCTFILEPATH:" + path + "\r\n");
    Fetch(Job(server_.Url("/maps.txt")));
    EXPECT_TRUE(TakeFetchedMaps(store_));
    EXPECT_EQ(store_.versionText, "5");
    EXPECT_TRUE(store_.sectorFilePath.empty()) << path;
    EXPECT_EQ(store_.problem, "Line 2 : SCTFILEPATH:" + path + " (Problem: Network and device paths are not allowed)");
  }
}

TEST_F(MapsDownloadTest, FailedTransfersShowTheWarningAndHandOverNothing) {
  struct Case {
    const char* what;
    std::string url;
    std::string boxText;
  };
  // Only 1000 of the 4000 bytes are sent. The slow body waits 3 s, well past the 500 ms total
  // timeout set below, so curl gives up.
  server_.ServeCutOff("/cut.txt", std::string(4000, 'M'), 1000);
  server_.ServeSlow("/slow.txt", "MAP:Late\r\n", 3s);
  server_.Serve("/ok.txt", "MAP:Earlier\r\n");
  const Case cases[] = {
      {"HTTP error status", server_.Url("/missing.txt"),
       BoxStart + curl_easy_strerror(CURLE_HTTP_RETURNED_ERROR) + " 404)"},
      {"refused connection", "http://127.0.0.1:" + std::to_string(apronis_test::UnusedLocalPort()) + "/maps.txt",
       BoxStart + curl_easy_strerror(CURLE_COULDNT_CONNECT) + ")"},
      {"body cut off", server_.Url("/cut.txt"), BoxStart + curl_easy_strerror(CURLE_PARTIAL_FILE) + " 200)"},
      {"slow server", server_.Url("/slow.txt"), BoxStart + curl_easy_strerror(CURLE_OPERATION_TIMEDOUT) + " 200)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each attempt starts from an empty text, not from the previous one.
    Fetch(Job(server_.Url("/ok.txt")));
    ASSERT_EQ(store_.fetchedText, "MAP:Earlier\r\n");
    // Cleared by hand in place of a take, so fetchDone after the next Fetch comes only from that
    // fetch.
    store_.fetchDone = false;

    MapsFetchJob job = Job(c.url);
    job.options.totalTimeoutMs = 500;
    Fetch(job);
    EXPECT_TRUE(store_.fetchedText.empty());
    EXPECT_EQ(OnlyBoxText(), c.boxText);
    store_.fetchDone = false;
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.clear();
  }
}

TEST_F(MapsDownloadTest, OneFetchAtATime) {
  server_.ServeSlow("/maps.txt", "MAP:A\r\n", 300ms);
  store_.mapsUrl = server_.Url("/maps.txt");
  // The second call comes while the first fetch runs and must start nothing.
  StartMapsDownload(store_);
  StartMapsDownload(store_);
  // A settings reload changes the address while the fetch runs.
  store_.mapsUrl = server_.Url("/other.txt");
  ASSERT_TRUE(WaitForFetch());
  // A finished fetch that the timer has not taken yet still blocks a new one.
  StartMapsDownload(store_);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server_.Requests().size(), 1u);
  // The text is the one from the address read when the fetch started, not from the changed
  // mapsUrl.
  EXPECT_EQ(store_.fetchedText, "MAP:A\r\n");

  EXPECT_TRUE(TakeFetchedMaps(store_));
  store_.mapsUrl = server_.Url("/maps.txt");
  // Once the result is taken, a new start goes ahead and makes the second request.
  StartMapsDownload(store_);
  ASSERT_TRUE(WaitForFetch());
  EXPECT_EQ(server_.Requests().size(), 2u);

  // No address, no fetch.
  EXPECT_TRUE(TakeFetchedMaps(store_));
  store_.mapsUrl.clear();
  // With an empty address nothing starts, so fetchRunning is still false right after the call.
  StartMapsDownload(store_);
  EXPECT_FALSE(static_cast<bool>(store_.fetchRunning));
}

}  // namespace

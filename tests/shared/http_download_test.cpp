/*
 * Tests HttpDownload against a local test server. Success, redirects, HTTP error statuses, refused
 * connections, the body cap, timeouts, cut-off answers and cancellation each show in the
 * DownloadResult fields. libcurl's global state is set up once before the suite's first transfer
 * and cleaned up after its last. AppendResponseBody, whose signature matches a libcurl write
 * callback, is also tested on its own for its size arithmetic.
 */
#include "shared/http_download.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>

#include "support/http_test_server.h"

namespace {

using apronis_test::HttpTestServer;
using namespace std::chrono_literals;

class HttpDownloadTest : public ::testing::Test {
 protected:
  // libcurl's global initialisation must come before any transfer, so it is done once for the
  // whole suite rather than in every test.
  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }
  // The server is a fixture member and so is created anew for each test, which keeps one test's
  // recorded requests out of the next.
  HttpTestServer server;
};

TEST_F(HttpDownloadTest, ReturnsBodyAndSendsUserAgent) {
  server.Serve("/v", "Release 01060003\r\n");
  const DownloadResult r = HttpDownload(server.Url("/v"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.curlCode, 0);
  EXPECT_EQ(r.httpCode, 200);
  EXPECT_EQ(r.body, "Release 01060003\r\n");
  ASSERT_EQ(server.Requests().size(), 1u);
  // The User-Agent text is set by the download code, not by the caller.
  EXPECT_EQ(server.Requests()[0].userAgent, "AXplugin/1.6 beta 3");
}

TEST_F(HttpDownloadTest, FollowsRedirects) {
  server.Redirect("/old", server.Url("/new"));
  server.Serve("/new", "moved");
  const DownloadResult r = HttpDownload(server.Url("/old"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.body, "moved");
}

TEST_F(HttpDownloadTest, HttpErrorStatusFailsWithCodeAndText) {
  server.Serve("/gone", "no such file", 404);
  const DownloadResult r = HttpDownload(server.Url("/gone"));
  EXPECT_FALSE(r.ok);
  // The error status still reaches httpCode alongside the curl error code.
  EXPECT_EQ(r.curlCode, CURLE_HTTP_RETURNED_ERROR);
  EXPECT_EQ(r.httpCode, 404);
  EXPECT_EQ(r.errorText, curl_easy_strerror(CURLE_HTTP_RETURNED_ERROR));
}

TEST_F(HttpDownloadTest, RefusedConnectionHasNoHttpCode) {
  // With no listener on the port, the connection fails before any HTTP exchange, so no status
  // arrives.
  const int port = apronis_test::UnusedLocalPort();
  const DownloadResult r = HttpDownload("http://127.0.0.1:" + std::to_string(port) + "/v");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.curlCode, CURLE_COULDNT_CONNECT);
  EXPECT_EQ(r.httpCode, 0);
}

TEST_F(HttpDownloadTest, BodyIsCappedAtTheLimit) {
  server.Serve("/exact", std::string(1000, 'x'));
  server.Serve("/over", std::string(1001, 'x'));
  DownloadOptions options;
  // 1000 bytes exactly passes and 1001 is refused, so the limit is inclusive.
  options.bodyLimit = 1000;

  const DownloadResult exact = HttpDownload(server.Url("/exact"), options);
  EXPECT_TRUE(exact.ok);
  EXPECT_EQ(exact.body.size(), 1000u);

  const DownloadResult over = HttpDownload(server.Url("/over"), options);
  EXPECT_FALSE(over.ok);
  EXPECT_TRUE(over.oversize);
  // Refusing to take more data makes libcurl end the transfer with CURLE_WRITE_ERROR, while
  // oversize tells this apart from other write failures.
  EXPECT_EQ(over.curlCode, CURLE_WRITE_ERROR);
  // Whatever was kept before the refusal stays within the limit.
  EXPECT_LE(over.body.size(), 1000u);
}

TEST_F(HttpDownloadTest, DefaultLimitIsOneMebibyte) {
  server.Serve("/big", std::string(DownloadBodyLimit + 1, 'x'));
  const DownloadResult r = HttpDownload(server.Url("/big"));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.oversize);
}

TEST_F(HttpDownloadTest, SlowAnswerTimesOut) {
  server.ServeSlow("/slow", "late", 2s);
  DownloadOptions options;
  // 200 ms against a two-second delay guarantees the total timeout fires first.
  options.totalTimeoutMs = 200;
  const DownloadResult r = HttpDownload(server.Url("/slow"), options);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.curlCode, CURLE_OPERATION_TIMEDOUT);
}

TEST_F(HttpDownloadTest, AnswerCutOffPartWayFails) {
  // The server stops after 1000 of its 4000 bytes, so the body ends short of what was promised.
  server.ServeCutOff("/cut", std::string(4000, 'x'), 1000);
  const DownloadResult r = HttpDownload(server.Url("/cut"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.curlCode, CURLE_PARTIAL_FILE);
}

TEST_F(HttpDownloadTest, CancelFlagAbortsTheTransfer) {
  server.ServeSlow("/slow", "late", 2s);
  DownloadOptions options;
  // The callback answers true at its first check, so the transfer is abandoned before the slow
  // answer arrives.
  options.cancelled = [] { return true; };
  const DownloadResult r = HttpDownload(server.Url("/slow"), options);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.curlCode, CURLE_ABORTED_BY_CALLBACK);
}

TEST(AppendResponseBodyTest, AppendsAndRejectsOverflowingCounts) {
  DownloadBody body;
  char data[] = "abcdef";
  // Two items of 3 bytes append 6 bytes and return 6; a zero count appends nothing and returns 0.
  EXPECT_EQ(AppendResponseBody(data, 2, 3, &body), 6u);
  EXPECT_EQ(AppendResponseBody(data, 1, 0, &body), 0u);
  EXPECT_EQ(body.text, "abcdef");
  EXPECT_FALSE(body.oversize);
  // SIZE_MAX / 2 times 3 overflows size_t, so the call returns 0, sets oversize and leaves the
  // text untouched.
  EXPECT_EQ(AppendResponseBody(data, SIZE_MAX / 2, 3, &body), 0u);
  EXPECT_TRUE(body.oversize);
  EXPECT_EQ(body.text, "abcdef");
}

}  // namespace

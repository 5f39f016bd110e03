// Downloads through libcurl (every system but Windows).
#include <curl/curl.h>

#include <climits>
#include <string_view>

#include "shared/builtin.h"
#include "shared/http_download.h"

namespace {

// Progress callback whose user data is the address of the options' cancel function. A non-zero
// return makes libcurl abort the transfer, so the download ends with a non-OK code as soon as the
// function returns true.
int HttpDownloadProgress(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return (*static_cast<const std::function<bool()>*>(cancelled))() ? 1 : 0;
}

}  // namespace

DownloadResult HttpDownload(const std::string& url, const DownloadOptions& options) {
  DownloadResult result;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    result.curlCode = CURLE_FAILED_INIT;
    result.errorText = curl_easy_strerror(CURLE_FAILED_INIT);
    return result;
  }

  const std::string userAgent = "AXplugin/" + std::string(PluginVersion);
  DownloadBody body;
  body.limit = options.bodyLimit;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendResponseBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // Worker threads must not use signals for time-outs.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (options.cancelled) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpDownloadProgress);
    // The pointer refers to the caller's options, which outlive curl_easy_perform. Setting
    // NOPROGRESS to 0 is required, or libcurl never calls the progress function.
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &options.cancelled);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }

  const CURLcode code = curl_easy_perform(curl);
  long httpCode = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpCode);
  curl_easy_cleanup(curl);

  result.curlCode = static_cast<int>(code);
  // A response code outside int's range is reported as 0 instead of being narrowed.
  result.httpCode = httpCode > INT_MAX || httpCode < 0 ? 0 : static_cast<int>(httpCode);
  result.errorText = curl_easy_strerror(code);
  result.oversize = body.oversize;
  // With FAILONERROR, a status of 400 or more already makes the code non-OK. An oversize body
  // fails the download whatever code curl returned.
  result.ok = code == CURLE_OK && !body.oversize;
  result.body = std::move(body.text);
  return result;
}

// Must run once before the first download starts, and cleanup only after the last one has ended.
void HttpGlobalInit() { curl_global_init(CURL_GLOBAL_ALL); }

void HttpGlobalCleanup() { curl_global_cleanup(); }

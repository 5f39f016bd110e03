// One HTTP(S) download with the options every download of the plug-in uses:
// follow redirects, user agent "AXplugin/" + version, fail on HTTP errors,
// 30 s connect and 60 s total time-outs, and a body capped in size. Runs
// synchronously on the calling (worker) thread. libcurl (WinHTTP on Windows)
// must have been initialised globally by the caller (the entry function does it).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Largest body a download accepts; a longer answer fails the transfer.
inline constexpr std::size_t DownloadBodyLimit = 1024 * 1024;

// The write data of AppendResponseBody: the collected body and its cap.
struct DownloadBody {
  std::string text;
  std::size_t limit = DownloadBodyLimit;
  // Set when the server sent more than `limit` bytes; the transfer is aborted.
  bool oversize = false;
};

// libcurl write callback. `body` is a DownloadBody. Appends size * count bytes
// and returns that count; when the body would grow past its limit it keeps
// nothing more, marks it oversize and returns 0, which aborts the transfer.
std::size_t AppendResponseBody(char* data, std::size_t size, std::size_t count, void* body);

struct DownloadOptions {
  long connectTimeoutMs = 30'000;
  long totalTimeoutMs = 60'000;
  std::size_t bodyLimit = DownloadBodyLimit;
  // When set, asked while the transfer runs; true aborts it (module unload).
  std::function<bool()> cancelled;
};

struct DownloadResult {
  // The transfer completed with an HTTP status below 400 and a body within
  // the limit.
  bool ok = false;
  // The body exceeded the limit (then `ok` is false and `body` is empty).
  bool oversize = false;
  // libcurl's result code (0 on success; 2 when no handle could be created);
  // on Windows WinHTTP's error code.
  int curlCode = 0;
  // The HTTP response code, 0 when none was received.
  int httpCode = 0;
  // libcurl's (or the system's) text for `curlCode`.
  std::string errorText;
  // What the server sent: whole on success, otherwise what arrived before the
  // failure (at most the limit).
  std::string body;
};

// Downloads `url`. The address is used as written (no scheme means HTTP).
DownloadResult HttpDownload(const std::string& url, const DownloadOptions& options = {});

// libcurl's global set-up with all its global features, and its clean-up;
// the module's entry and exit functions call them once each.
void HttpGlobalInit();
void HttpGlobalCleanup();

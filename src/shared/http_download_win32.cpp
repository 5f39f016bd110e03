// Downloads through the system's HTTP stack on Windows (WinHTTP), with the
// same options as the libcurl build: redirects followed, the plug-in's user
// agent, HTTP errors failing, connect and total time-outs, a capped body and
// cancellation between reads.
#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <string_view>

#include "shared/builtin.h"
#include "shared/http_download.h"

namespace {

// Converts through the ANSI code page in two calls: the first measures the wide length n and the
// second fills a string of exactly that size. An empty text gives n 0 and an empty string.
std::wstring Wide(std::string_view text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

// Closes a WinHTTP handle when it goes out of scope.
struct Handle {
  HINTERNET h = nullptr;
  Handle() = default;
  explicit Handle(HINTERNET h) : h(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  // Copying is deleted so that each handle is closed exactly once. Handles are declared session,
  // connection, request, so they close in reverse order, the request first.
  ~Handle() {
    if (h) WinHttpCloseHandle(h);
  }
};

// Looks the code up in winhttp.dll's message table and then the system's. When neither has it,
// falls back to "WinHTTP error <code>". The trailing line break and blanks that FormatMessage
// appends are stripped.
std::string SystemErrorText(DWORD code) {
  char* text = nullptr;
  const DWORD n = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
          FORMAT_MESSAGE_IGNORE_INSERTS,
      GetModuleHandleA("winhttp.dll"), code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string out = n && text ? std::string(text, n) : "WinHTTP error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
  return out;
}

// Takes the result by value and returns it with the Windows error code in curlCode, so on this
// build that field holds Windows codes, not curl codes.
DownloadResult Failure(DownloadResult result, DWORD code) {
  result.curlCode = static_cast<int>(code);
  result.errorText = SystemErrorText(code);
  return result;
}

}  // namespace

DownloadResult HttpDownload(const std::string& url, const DownloadOptions& options) {
  DownloadResult result;
  // No scheme means HTTP, as with libcurl.
  const std::wstring address = Wide(url.find("://") == std::string::npos ? "http://" + url : url);
  // Setting each length to -1 makes WinHttpCrackUrl return pointers into address instead of
  // copies, which is why the pieces are copied into strings right after.
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(address.c_str(), 0, 0, &parts)) return Failure(result, GetLastError());
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (path.empty()) path = L"/";

  const std::wstring userAgent = Wide("AXplugin/" + std::string(PluginVersion));
  Handle session(WinHttpOpen(userAgent.c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                             WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session.h) return Failure(result, GetLastError());
  // Resolve and connect get the connect time-out, while send and receive each get the total one.
  // The deadline below bounds the body reading as a whole.
  const int connectMs = static_cast<int>(options.connectTimeoutMs);
  const int totalMs = static_cast<int>(options.totalTimeoutMs);
  WinHttpSetTimeouts(session.h, connectMs, connectMs, totalMs, totalMs);
  Handle connection(WinHttpConnect(session.h, host.c_str(), parts.nPort, 0));
  if (!connection.h) return Failure(result, GetLastError());
  // HTTPS needs the secure flag. The port passed on comes from the cracked URL, or the scheme's
  // default when the URL gives none.
  const DWORD secure = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
  Handle request(WinHttpOpenRequest(connection.h, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                    WINHTTP_DEFAULT_ACCEPT_TYPES, secure));
  if (!request.h) return Failure(result, GetLastError());
  if (!WinHttpSendRequest(request.h, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
      !WinHttpReceiveResponse(request.h, nullptr))
    return Failure(result, GetLastError());

  // If the status query fails, status stays 0 and the response is not treated as an HTTP error.
  DWORD status = 0;
  DWORD size = sizeof status;
  WinHttpQueryHeaders(request.h, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                      WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
  result.httpCode = static_cast<int>(status);
  // Mirrors libcurl's FAILONERROR: a status of 400 or above fails before any body is read, with
  // the error text in curl's wording.
  if (status >= 400) {
    result.curlCode = static_cast<int>(ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
    result.errorText = "The requested URL returned error: " + std::to_string(status);
    return result;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(totalMs);
  DownloadBody body;
  body.limit = options.bodyLimit;
  char buffer[16384];
  for (;;) {
    // Cancellation and the deadline are checked before every read, so either one takes effect at
    // most one 16 KB read late.
    if (options.cancelled && options.cancelled()) {
      result.curlCode = static_cast<int>(ERROR_WINHTTP_OPERATION_CANCELLED);
      result.errorText = "Operation was aborted";
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      result.curlCode = static_cast<int>(ERROR_WINHTTP_TIMEOUT);
      result.errorText = SystemErrorText(ERROR_WINHTTP_TIMEOUT);
      break;
    }
    DWORD read = 0;
    if (!WinHttpReadData(request.h, buffer, sizeof buffer, &read)) {
      const DWORD code = GetLastError();
      result.curlCode = static_cast<int>(code);
      result.errorText = SystemErrorText(code);
      break;
    }
    // A successful read of 0 bytes marks the end of the body, and only this path sets ok.
    if (read == 0) {
      result.ok = true;
      break;
    }
    // A short count from AppendResponseBody stops reading with ok still false.
    if (AppendResponseBody(buffer, 1, read, &body) != read) break;
  }
  result.oversize = body.oversize;
  // An oversize body overrides whatever ended the loop, and the error text names the limit.
  if (body.oversize) {
    result.ok = false;
    result.curlCode = static_cast<int>(ERROR_NOT_ENOUGH_MEMORY);
    result.errorText = "the answer is larger than " + std::to_string(body.limit) + " bytes";
  }
  result.body = std::move(body.text);
  return result;
}

// WinHTTP needs no global set-up.
void HttpGlobalInit() {}

void HttpGlobalCleanup() {}

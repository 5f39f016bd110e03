/*
 * Appends each libcurl data chunk to a DownloadBody, aborting the transfer once the body would
 * exceed its limit.
 */
#include "shared/http_download.h"

#include <cstdint>

std::size_t AppendResponseBody(char* data, std::size_t size, std::size_t count, void* body) {
  auto& sink = *static_cast<DownloadBody*>(body);
  // Checks that size * count cannot overflow before multiplying.
  if (size != 0 && count > SIZE_MAX / size) {
    sink.oversize = true;
    return 0;
  }
  const std::size_t n = size * count;
  // Subtracts from the limit instead of adding to the size, so nothing wraps; with 3 bytes held,
  // limit 4 and n 2, 3 > 2 rejects.
  if (n > sink.limit || sink.text.size() > sink.limit - n) {
    sink.oversize = true;
    return 0;
  }
  sink.text.append(data, n);
  return n;
}

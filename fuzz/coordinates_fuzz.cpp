// The coordinate readers: the input as one coordinate word, and cut at its
// first blank into a latitude and a longitude.
#include "fuzz_support.h"
#include "shared/coordinates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = apronis_fuzz::AsText(data, size);
  ParseCoordinate(text);
  const std::size_t blank = text.find(' ');
  if (blank != std::string_view::npos) ParseLatLon(text.substr(0, blank), text.substr(blank + 1));
  return 0;
}

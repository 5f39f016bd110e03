// The airline reader: the input as "ICAO_Airlines.txt" (an external file it
// names is read too).
#include "fuzz_support.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetStandsState();
  apronis_fuzz::UseDataFile("ICAO_Airlines.txt", data, size);
  AirlineCallsigns::Load();
  return 0;
}

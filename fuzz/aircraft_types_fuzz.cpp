// The aircraft-type reader: the input as "ICAO_Aircraft.json".
#include "fuzz_support.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetStandsState();
  apronis_fuzz::UseDataFile("ICAO_Aircraft.json", data, size);
  AircraftTypeDb::Load();
  return 0;
}

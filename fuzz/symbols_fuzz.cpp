// The target-symbols reader: the input as "AXpluginSymbols.txt".
#include "fuzz_support.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetStandsState();
  apronis_fuzz::UseDataFile("AXpluginSymbols.txt", data, size);
  LoadSymbolsFile();
  return 0;
}

// The operator reader: the input as "AXpluginOperatorInfo.txt".
#include "fuzz_support.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetStandsState();
  apronis_fuzz::UseDataFile("AXpluginOperatorInfo.txt", data, size);
  OperatorInfo::Load();
  return 0;
}

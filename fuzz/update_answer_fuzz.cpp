// The update check's answer reader: the input as the body of the answer.
#include "core/update_check.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadUpdateAnswer(apronis_fuzz::AsText(data, size));
  ReadUpdateAnswer(apronis_fuzz::AsText(data, size), "1.6 dev");
  return 0;
}

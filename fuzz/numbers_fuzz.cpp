// The number reader in every form the folders use.
#include "fuzz_support.h"
#include "shared/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = apronis_fuzz::AsText(data, size);
  for (const Int32Rule* rule : {&kLeadingInt32, &kLeadingInt32HeldAtLimit, &kLeadingHexInt32, &kReportGroupInt32}) {
    TextToInt32(text, *rule);
  }
  TextToDecimal(text);
  TextToReal(text);
  return 0;
}

// The METAR decoder: the input as a report, decoded alone and into a map
// that already holds a report of the station.
#include "fuzz_support.h"
#include "shared/metar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = apronis_fuzz::AsText(data, size);
  DecodeMetar(text);
  MetarReportMap reports;
  DecodeMetarInto(reports, "EHAM", "EHAM 011200Z 24012KT 9999 FEW020 12/08 Q1013");
  DecodeMetarInto(reports, "EHAM", text);
  return 0;
}

// The aircraft-type reader: the input as "ICAO_Aircraft.json". The plain
// reader and the JSON library must also read the text to the same table and
// messages.
#include <bit>
#include <cstdlib>

#include "fuzz_support.h"
#include "stands/aircraft_type_text.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

// Compares bit patterns, so a NaN matches a NaN with the same bits and 0.0 differs from -0.0; with
// == any NaN field would count as a mismatch.
bool SameNumber(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Equal sizes plus every key of a being found in b with the same fields is what makes the two
// tables count as the same.
bool SameTables(const AircraftTypeTable& a, const AircraftTypeTable& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [icao, x] : a) {
    const auto found = b.find(icao);
    if (found == b.end()) return false;
    const AircraftType& y = found->second;
    if (!SameNumber(x.wingspan, y.wingspan) || !SameNumber(x.length, y.length) || !SameNumber(x.height, y.height) ||
        !SameNumber(x.MTOW, y.MTOW) || x.WTC != y.WTC || x.WTG != y.WTG || x.RECAT_EU != y.RECAT_EU ||
        x.Use != y.Use || x.IATA != y.IATA || x.IATA_cargo != y.IATA_cargo) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Cleared first so a table loaded from one input does not carry into the next.
  ResetStandsState();
  apronis_fuzz::UseDataFile("ICAO_Aircraft.json", data, size);
  AircraftTypeDb::Load();

  const std::string_view text = apronis_fuzz::AsText(data, size);
  AircraftTypeTable plain;
  AircraftTypeTable library;
  std::vector<std::string> plainMessages;
  std::vector<std::string> libraryMessages;
  // The same text is read twice, the last argument choosing the reader, each into its own table
  // and message list.
  ReadAircraftTypeText(text, plain, plainMessages, true);
  ReadAircraftTypeText(text, library, libraryMessages, false);
  // Any difference aborts, which the fuzzer reports as a crash.
  if (plainMessages != libraryMessages || !SameTables(plain, library)) std::abort();
  return 0;
}

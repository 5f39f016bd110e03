// The simulator's scenario reader: the input as a scenario file. A scenario
// that cannot be used is an error the reader reports, not a fault.
#include "fuzz_support.h"
#include "host/sim/scenario.h"
#include "host/sim/simulator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = apronis_fuzz::Folder().Write("scenario.json", apronis_fuzz::AsText(data, size));
  hostsim::Simulator sim;
  try {
    hostsim::LoadScenario(path, sim);
  } catch (const hostsim::ScenarioError&) {
  }
  return 0;
}

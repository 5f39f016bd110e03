// Scenario files: a JSON description of the world, the displays, the timed
// actions and the frames of a simulator run (format in docs/scenario.md).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace hostsim {

class Simulator;

// A scenario that cannot be used; the message names the file, the place in
// it and what is wrong.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScenarioInfo {
  std::string name;
  std::int64_t duration = 0;  // the run's last second
};

// Reads the scenario file into the simulator: options, world, actions and
// frames. Relative paths in the file are taken from the file's folder.
// Throws ScenarioError.
ScenarioInfo LoadScenario(const std::string& path, Simulator& sim);

// Reads a sector file's airports, runways, VORs, NDBs and fixes into the
// simulator's world. Throws ScenarioError naming the file and line.
void LoadSectorFile(const std::string& path, Simulator& sim);

// Converts UTF-8 text to Windows-1252; false when it is not UTF-8 or holds a
// character the code page lacks.
bool Utf8ToCp1252(const std::string& utf8, std::string& out);

}  // namespace hostsim

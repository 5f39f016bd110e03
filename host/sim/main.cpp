// apronis-sim: runs a scenario against a plug-in module and writes the
// transcript and the rendered frames.
//
//   apronis-sim run scenario.json --plugin Apronis.so --out out/demo
//   apronis-sim check scenario.json
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/sim/scenario.h"
#include "host/sim/simulator.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{
      "Host simulator for the Apronis plug-in: loads the plug-in module, drives it "
      "through a scenario and records every host call in a transcript."};
  // Exactly one subcommand, "run" or "check", is accepted.
  app.require_subcommand(1);

  std::string scenario, plugin, out, transcriptPath;
  auto* run = app.add_subcommand("run", "Run a scenario against a plug-in module");
  run->add_option("scenario", scenario, "Scenario file (JSON, see docs/scenario.md)")->required();
  run->add_option("--plugin", plugin, "Plug-in module to load")->required();
  run->add_option("--out", out, "Folder for the transcript and the frames")->required();
  run->add_option("--transcript", transcriptPath,
                  "Transcript file (default: <out>/transcript.jsonl)");

  std::string checkScenario;
  auto* check = app.add_subcommand("check", "Read a scenario and report what is wrong with it");
  check->add_option("scenario", checkScenario, "Scenario file")->required();

  // On a parse error or a help request this macro returns from main with the parser's exit code,
  // so the code below runs only after a valid command line.
  CLI11_PARSE(app, argc, argv);

  // Checking loads the scenario into a throwaway Simulator and never creates the output folder or
  // loads a module; any ScenarioError ends with exit code 1.
  if (check->parsed()) {
    try {
      hostsim::Simulator sim;
      const auto info = hostsim::LoadScenario(checkScenario, sim);
      std::printf("%s: scenario \"%s\" is fine, %lld seconds\n", checkScenario.c_str(),
                  info.name.c_str(), static_cast<long long>(info.duration));
      return 0;
    } catch (const hostsim::ScenarioError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }

  std::error_code ec;
  // An existing folder is not an error; only a failure to create it stops the run.
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "cannot make the output folder %s: %s\n", out.c_str(),
                 ec.message().c_str());
    return 1;
  }
  if (transcriptPath.empty()) transcriptPath = (fs::path(out) / "transcript.jsonl").string();

  hostsim::Simulator sim;
  hostsim::ScenarioInfo info;
  try {
    // The scenario is read before the module is loaded, so a bad scenario ends with exit code 1
    // without loading the plug-in.
    info = hostsim::LoadScenario(scenario, sim);
  } catch (const hostsim::ScenarioError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  sim.options().outputFolder = out;
  sim.options().recordDrawing = false;
  if (!sim.transcript().OpenFile(transcriptPath)) {
    std::fprintf(stderr, "cannot write the transcript %s\n", transcriptPath.c_str());
    return 1;
  }
  sim.transcript().KeepEvents(false);
  std::string error;
  // A module that cannot be loaded ends with exit code 2, apart from the 1 used for scenario and
  // file errors.
  if (!sim.LoadModule(plugin, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // The run goes to the scenario's duration, and the module is unloaded before the transcript is
  // closed.
  sim.Start();
  sim.RunUntil(info.duration);
  sim.Unload();
  sim.transcript().Close();

  const std::size_t frames = sim.transcript().Count("frame");
  // Both "problem" and "actionFailed" events count toward the single summary line printed below.
  const std::size_t problems = sim.transcript().Count("problem") + sim.transcript().Count("actionFailed");
  std::printf("Scenario \"%s\": %lld seconds, %zu events, %zu frames\n", info.name.c_str(),
              static_cast<long long>(info.duration), sim.transcript().Count(), frames);
  std::printf("Transcript: %s\n", transcriptPath.c_str());
  if (frames) std::printf("Frames: %s\n", (fs::path(out) / "frames").string().c_str());
  if (problems) std::printf("%zu problems or failed actions: see the transcript\n", problems);
  return 0;
}

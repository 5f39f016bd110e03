/*
 * Runs the data-file loaders and turns what each leaves in gStands into messages for the caller.
 * The reference tables give a list in load order. The stands and symbols files give one message
 * each, and a refusal to read the file wins over its first bad line.
 */
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

std::vector<std::string> LoadReferenceTables() {
  AircraftTypeDb::Load();
  // The aircraft-type messages are copied first, so the list keeps the order aircraft types,
  // airlines, operators.
  std::vector<std::string> messages = gStands.AircraftTypeMessages;
  AirlineCallsigns::Load();
  if (!gStands.AirlineCallsignMessage.empty()) messages.push_back(gStands.AirlineCallsignMessage);
  OperatorInfo::Load();
  messages.insert(messages.end(), gStands.OperatorInfoMessages.begin(), gStands.OperatorInfoMessages.end());
  return messages;
}

namespace {

// Why the file was not read, else its first bad line, else nothing.
std::string FileMessage(std::string_view fileName, const std::string& fileProblem, const std::string& problem) {
  // A refused file returns its own problem even when a bad line was also recorded.
  if (!fileProblem.empty()) return fileProblem;
  if (problem.empty()) return {};
  return "File " + std::string(fileName) + " contains bad information: " + problem;
}

}  // namespace

std::string LoadStandsFile() {
  gStands.Store.Load();
  return FileMessage("AXpluginStands.txt", gStands.Store.fileProblem, gStands.Store.loadProblem);
}

std::string LoadSymbolsFile() {
  LoadSymbols();
  return FileMessage("AXpluginSymbols.txt", gStands.TargetSymbols.fileProblem, gStands.TargetSymbols.problem);
}

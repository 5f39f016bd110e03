#include "maps/map_store.h"
#include "maps/sector_file.h"
#include "shared/messages.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

std::vector<std::string> LoadReferenceTables() {
  AircraftTypeDb::Load();
  std::vector<std::string> messages = gStands.AircraftTypeMessages;
  AirlineCallsigns::Load();
  if (!gStands.AirlineCallsignMessage.empty()) messages.push_back(gStands.AirlineCallsignMessage);
  OperatorInfo::Load();
  messages.insert(messages.end(), gStands.OperatorInfoMessages.begin(), gStands.OperatorInfoMessages.end());
  return messages;
}

std::string LoadStandsFile() {
  gStands.Store.Load();
  if (gStands.Store.loadProblem.empty()) return {};
  return "File AXpluginStands.txt contains bad information: " + gStands.Store.loadProblem;
}

std::string LoadSymbolsFile() {
  LoadSymbols();
  if (gStands.TargetSymbols.problem.empty()) return {};
  return "File AXpluginSymbols.txt contains bad information: " + gStands.TargetSymbols.problem;
}

void LoadDataFiles(const std::function<void()>& afterMaps) {
  for (const std::string& message : LoadReferenceTables()) ShowProblemMessage(message);
  MapStore& store = gMaps.mapStore;
  store.Load(true);
  if (!store.problem.empty()) ShowProblemMessage("File AXpluginMaps.txt contains bad information: " + store.problem);
  if (afterMaps) afterMaps();
  ReloadLoadedSectorFile();
  if (const std::string message = LoadStandsFile(); !message.empty()) ShowProblemMessage(message);
}

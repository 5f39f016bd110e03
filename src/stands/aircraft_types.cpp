/*
 * Reloads the aircraft-type table from ICAO_Aircraft.json in the plugin directory, clearing its
 * messages first. A refused read keeps the old table.
 */
#include <string>

#include "shared/file_bytes.h"
#include "shared/state.h"
#include "stands/aircraft_type_text.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

void AircraftTypeDb::Load() {
  auto& messages = gStands.AircraftTypeMessages;
  messages.clear();
  std::string text;
  const DataFileRead read = ReadDataFileBytes(gShared.PluginDirectory + "ICAO_Aircraft.json", text);
  if (DataFileRefused(read)) {
    // The types already read stay.
    messages.push_back(DataFileProblem("ICAO_Aircraft.json", read));
    return;
  }
  gShared.AircraftTypeDb.clear();
  // A read that is neither refused nor successful leaves the table empty and adds no message.
  if (read != DataFileRead::Read) return;
  ReadAircraftTypeText(text, gShared.AircraftTypeDb, messages);
}

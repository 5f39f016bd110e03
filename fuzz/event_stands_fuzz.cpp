// The event-stands loader and its apply: the input as
// "AXpluginEventStands.txt" (its FILE= form reads what the input names; the
// URL= form is left out, since it would download), applied against one stand.
#include "fuzz_support.h"
#include "shared/state.h"
#include "stands/stands_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = apronis_fuzz::AsText(data, size);
  if (text.starts_with("URL=")) return -1;
  ResetSharedState();
  ResetStandsState();
  gShared.PluginDirectory = apronis_fuzz::Folder().Path();
  apronis_fuzz::Folder().Write("AXpluginEventStands.txt", text);
  Stand stand;
  stand.icao = "EGLL";
  stand.name = "541";
  gStands.Store.stands.push_back(stand);
  EventStandsLoaderThread(&gStands.Store, gShared.PluginDirectory);
  gStands.Store.EventStandsTimerTick(1, 600);
  return 0;
}

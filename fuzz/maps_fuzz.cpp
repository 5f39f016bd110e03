// The maps reader: the input as "AXpluginMaps.txt", then the geometry
// resolution that the display's background runs, with every named point
// unknown.
#include "fuzz_support.h"
#include "maps/map_geometry_resolution.h"
#include "maps/map_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetMapsState();
  apronis_fuzz::UseDataFile("AXpluginMaps.txt", data, size);
  LoadMapsFile();
  ResolveMapGeometry(gMaps.mapStore, [](const std::string&) { return EuroScopePlugIn::CPosition(); }, 1.5);
  ResetMapsState();
  return 0;
}

// The refresh's map geometry resolution: named points and deferred
// constructions of the maps become plain coordinates, and the points after
// each area or stop-bar header become that header's shape.
//
// The display calls ResolveMapGeometry in its background refresh, after it
// has selected the host's active sector file, with its own location lookup
// and the magnetic variation it has just set.
#pragma once

#include <functional>
#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "maps/map_records.h"

class MapStore;

// Looks a location identifier up (a runway threshold, fix, VOR, NDB or
// airport of the host's sector file), reporting one that it cannot find
// itself; latitude above 90 when nothing matches.
using MapLocationLookup = std::function<EuroScopePlugIn::CPosition(const std::string& identifier)>;

// The command that takes the place of a construction whose reference point
// cannot be found.
inline constexpr const char* kUnresolvedMapPointLatitude = "91.0";
inline constexpr const char* kUnresolvedMapPointLongitude = "0.0";

// Rewrites the commands of `map` in file order with a previous point that
// starts at the host's default position: every "<!>" name of "LINE",
// "SYMBOL" and "TEXT" becomes its latitude and longitude, a named "COORD"
// gets its position, and each deferred construction is replaced by the
// "COORD" points it stands for. A name is looked up with `lookup`, then read
// as a coordinate; one that neither knows gives latitude 91. Angles marked
// magnetic get `magneticVariation` added. Clears `needsLocationResolution`.
void ResolveMapCommands(MapRecord& map, const MapLocationLookup& lookup, double magneticVariation);

// Moves the "COORD" points of `map` into `resolvedGeometry`: the points after
// each "COORDTYPE" (at least 3) or "STOPBAR" (at least 4) header, up to the
// next header, become one shape whose index is appended to the header; a
// header with fewer points is removed, as is every "COORD" command. Shapes
// hold their points last first and are numbered from the map's last header.
void GatherMapShapes(MapRecord& map);

// The whole pass over the store: nothing while `geometryResolved` is set;
// otherwise it sets it, resolves every map that needs it and gathers the
// shapes of every map, all under the store's write lock, so that a worker
// drawing maps waits for the new commands and shapes. The lookup runs under
// that lock and must not take it.
void ResolveMapGeometry(MapStore& store, const MapLocationLookup& lookup, double magneticVariation);

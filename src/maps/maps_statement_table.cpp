// Every group of maps-file statements the reader knows, and what a line
// whose first field is no keyword does.
#include "maps/maps_reader.h"

namespace {

constexpr MapsStatementRowSet kRowSets[] = {
    &MapBlockStatementRows, &ActivationStatementRows, &DisplayStatementRows,
    &DefinitionStatementRows, &RestrictionStatementRows,
};

}  // namespace

std::span<const MapsStatementRowSet> MapsStatementRowSets() { return kRowSets; }

// Outside a map such a line is a statement without a map. Inside one it is
// taken for a line of bare coordinates, which this reader does not read yet.
void ReadOtherMapsLine(MapsStatement& statement) {
  if (statement.NeedMap()) statement.Problem(" (Problem: Unidentified data)");
}

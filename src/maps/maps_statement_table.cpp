// Every group of maps-file statements the reader knows.
#include "maps/maps_reader.h"

namespace {

constexpr MapsStatementRowSet kRowSets[] = {
    &MapBlockStatementRows, &ActivationStatementRows, &DisplayStatementRows,
    &DefinitionStatementRows, &RestrictionStatementRows, &LineStatementRows,
    &MarkingStatementRows, &ConstructionStatementRows, &ArcStatementRows,
    &GroupStatementRows,
};

}  // namespace

std::span<const MapsStatementRowSet> MapsStatementRowSets() { return kRowSets; }

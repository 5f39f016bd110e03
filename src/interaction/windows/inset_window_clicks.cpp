// The family windows' clicks, handed on by object type.
#include <iterator>

#include "interaction/windows/family_window_clicks.h"

namespace {

using FamilyClickHandler = void (*)(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&);

struct FamilyRange {
  int First;
  int Last;
  FamilyClickHandler Handler;
};

// One row per family range of object types.
constexpr FamilyRange FamilyRanges[] = {
    {99000, 99099, HandleApproachPathWindowClick},
    {99100, 99199, HandleInboundWindowClick},
    {99200, 99299, HandleOutboundWindowClick},
    {99300, 99309, HandleApproachInsetClick},
    {99390, 99399, HandleWindowMenuClick},
    {99400, 99409, HandleTowerInsetClick},
    {99490, 99499, HandleWindowMenuClick},
    {99500, 99599, HandleWindRoseWindowClick},
    {99900, 99999, HandleWindowMenuClick},
};

}  // namespace

void HandleInsetWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  for (const FamilyRange& range : FamilyRanges) {
    if (click.Type >= range.First && click.Type <= range.Last) return range.Handler(screen, display, click);
  }
}

// What the plug-in reads itself from the host's sector files (the ".sct" and
// the ".ese" beside it): line elements, regions, free texts, sector lines and
// sectors. The maps file's SCTFILEDATA statements draw from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

// The colour of a run that names none.
inline constexpr COLORREF SectorColourNone = 999999999;

// One polyline (or, in a region, one closed polygon) with its colour.
struct SectorRun {
  std::vector<EuroScopePlugIn::CPosition> points;
  COLORREF colour = SectorColourNone;
};

// Corners of the box around a thing's points. Without points the corners
// keep their extremes (north -90, east -180, south 90, west 180).
inline EuroScopePlugIn::CPosition SectorPosition(double latitude, double longitude) {
  EuroScopePlugIn::CPosition p;
  p.m_Latitude = latitude;
  p.m_Longitude = longitude;
  return p;
}

struct SectorBounds {
  EuroScopePlugIn::CPosition northEast = SectorPosition(-90.0, -180.0);
  EuroScopePlugIn::CPosition southEast = SectorPosition(90.0, -180.0);
  EuroScopePlugIn::CPosition southWest = SectorPosition(90.0, 180.0);
  EuroScopePlugIn::CPosition northWest = SectorPosition(-90.0, 180.0);
};

// One named element of a line section ([GEO], [SID] …): its runs, each a
// polyline of one colour.
struct SectorElement {
  std::string name;
  std::vector<SectorRun> runs;
  SectorBounds bounds;
};

struct SectorRegion {
  std::string name;
  std::vector<SectorRun> polygons;
  SectorBounds bounds;
};

struct FreeTextItem {
  std::string text;
  EuroScopePlugIn::CPosition position;
};

struct FreeTextGroup {
  std::string name;
  std::vector<FreeTextItem> items;
};

struct SectorLine {
  std::string name;
  std::vector<EuroScopePlugIn::CPosition> points;
  SectorBounds bounds;
};

struct SectorGuest {
  std::string first, second, third;
};

struct SectorActive {
  std::string first, second;
};

struct Sector {
  std::string name;
  std::int32_t floor = 0;
  std::int32_t ceiling = 0;
  std::vector<std::string> owners;
  std::vector<SectorGuest> guests;
  std::vector<SectorActive> actives;
  // Closed outline joined from the sector lines that BORDER names.
  std::vector<EuroScopePlugIn::CPosition> border;
  SectorBounds bounds;
};

struct SectorFile {
  std::vector<SectorElement> lowAirways;
  std::vector<SectorElement> highAirways;
  std::vector<SectorElement> artccLow;
  std::vector<SectorElement> artcc;
  std::vector<SectorElement> artccHigh;
  std::vector<SectorElement> sids;
  std::vector<SectorElement> stars;
  std::vector<SectorElement> geo;
  std::vector<SectorRegion> regions;
  std::vector<FreeTextGroup> freeTextGroups;
  std::vector<SectorLine> sectorLines;
  std::vector<Sector> sectors;
  // A sector file that exists but was refused (not a regular file, too
  // large, unreadable), as the message naming it.
  std::vector<std::string> fileProblems;
};

// Reads the sector file named by `path` (the maps file's SCTFILEPATH) and the
// ".ese" beside it. A path starting with "." is taken relative to
// `pluginDirectory` (which ends in a separator); a path ending in "*" picks
// the alphabetically last ".sct" whose name starts with the text before the
// "*". What cannot be read is left out; a file that exists but is refused is
// named in `fileProblems`, a missing one is not.
SectorFile ReadSectorFile(std::string_view path, std::string_view pluginDirectory);

// Reads the sector files that the map store's SCTFILEPATH names (relative to
// the plug-in folder) into `gMaps.LoadedSectorFile`: at start-up, on a reload
// of the data files and after a fetched maps file was taken. Shows its
// `fileProblems` as problem messages.
void ReloadLoadedSectorFile();

// True for a path the plug-in must not open when a downloaded maps file names
// it: a network path (starting with two slashes or backslashes) or a device
// (a reserved device name in any part of the path, or the device tree).
bool IsNetworkOrDevicePath(std::string_view path);

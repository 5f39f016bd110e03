/*
 * Finds the position of a map location identifier in the host's sector file. An identifier like
 * "EGLL/27L" is first tried as a runway end of the airport named by its first four characters,
 * then the whole identifier is matched against fix, VOR, NDB and airport names in that order. A
 * miss returns latitude 91 and longitude 181; the resolving variants also show a user message for
 * an identifier nobody knows. ResolveMapPointName tries a coordinate text before reporting.
 */
#include "maps/map_location.h"

#include <cstring>
#include <string_view>

#include "shared/coordinates.h"

namespace {

using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CSectorElement;

// Only ASCII letters change; other bytes stay as they are.
void ToUpperAscii(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

// A null name from the host reads as empty.
std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The runway end `designator` of an airport whose name starts with `icao`.
bool FindSectorRunwayEnd(CPlugIn& host, std::string_view icao, std::string_view designator, CPosition& found) {
  const int type = EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY;
  for (CSectorElement e = host.SectorFileElementSelectFirst(type); e.IsValid();
       e = host.SectorFileElementSelectNext(e, type)) {
    // The airport name is compared as the host gives it, not upper-cased.
    if (Text(e.GetAirportName()).substr(0, 4) != icao) continue;
    // A matching end without a position passes the element over.
    if (Text(e.GetRunwayName(0)) == designator) {
      if (e.GetPosition(&found, 0)) return true;
    } else if (Text(e.GetRunwayName(1)) == designator) {
      if (e.GetPosition(&found, 1)) return true;
    }
  }
  return false;
}

bool FindNamedElement(CPlugIn& host, int type, const std::string& identifier, CPosition& found) {
  for (CSectorElement e = host.SectorFileElementSelectFirst(type); e.IsValid();
       e = host.SectorFileElementSelectNext(e, type)) {
    std::string name(Text(e.GetName()));
    ToUpperAscii(name);
    // The first element with the name and a position wins.
    if (name == identifier && e.GetPosition(&found, 0)) return true;
  }
  return false;
}

}  // namespace

CPosition FindMapLocation(CPlugIn& host, std::string identifier) {
  ToUpperAscii(identifier);
  CPosition found;
  // The '/' must be at index 4 with at least one character after it. When no runway end is found,
  // the whole identifier still goes through the name search.
  if (identifier.size() > 5 && identifier[4] == '/' &&
      FindSectorRunwayEnd(host, std::string_view(identifier).substr(0, 4), std::string_view(identifier).substr(5), found)) {
    return found;
  }
  // A name present in several element types resolves to the first type in this order.
  for (int type : {EuroScopePlugIn::SECTOR_ELEMENT_FIX, EuroScopePlugIn::SECTOR_ELEMENT_VOR,
                   EuroScopePlugIn::SECTOR_ELEMENT_NDB, EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT}) {
    if (FindNamedElement(host, type, identifier, found)) return found;
  }
  CPosition missing;
  missing.m_Latitude = 91.0;
  missing.m_Longitude = 181.0;
  return missing;
}

void ReportUnknownMapLocation(CPlugIn& host, std::string identifier) {
  ToUpperAscii(identifier);
  const std::string message =
      "A plugin map references an unrecognized location identifier : \"" + identifier + "\"";
  host.DisplayUserMessage("AXplugin", "", message.c_str(), true, true, true, true, false);
}

CPosition ResolveMapLocation(CPlugIn& host, std::string identifier) {
  const CPosition found = FindMapLocation(host, identifier);
  if (found.m_Latitude > 90.0) ReportUnknownMapLocation(host, std::move(identifier));
  return found;
}

CPosition ResolveMapPointName(CPlugIn& host, const std::string& identifier) {
  const CPosition found = FindMapLocation(host, identifier);
  if (found.m_Latitude <= 90.0) return found;
  const CPosition coordinate = ParseCoordinate(identifier);
  if (coordinate.m_Latitude > 90.0) ReportUnknownMapLocation(host, identifier);
  // When both fail, the lookup's miss (91, 181) is returned, not the coordinate parser's value.
  return coordinate.m_Latitude > 90.0 ? found : coordinate;
}

// The text rules that the traffic-list rows and the list windows share: how
// a text is shortened, a callsign, type or aerodrome is written, the flight
// rules are read from the route, and a text is given a fixed width.
#pragma once

#include <string>
#include <string_view>

#include "host/api/EuroScopePlugIn.h"

// The byte that marks a shortened text (Windows-1252 horizontal ellipsis).
inline constexpr char ListTextMark = '\x85';

// A host text; empty for none.
inline std::string_view HostText(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The text when it has at most `limit` characters, else its first `keep`
// characters and the mark.
std::string ShortenedText(std::string_view text, std::size_t limit, std::size_t keep);
// At most 10 characters; a longer callsign shows its first 9 and the mark.
std::string ListCallsign(std::string_view callsign);
// Aircraft types and aerodromes: at most 4 characters, else "ZZZZ".
std::string ListCodeText(std::string_view text);
// "Z" for a route with " IFR " in it, "Y" for one with " VFR ", else the
// host's plan type. The route gets a trailing blank but none in front.
std::string ListFlightRules(const EuroScopePlugIn::CFlightPlanData& data);
// Exactly `width` characters: cut, or padded with blanks on the right.
std::string FixedWidthText(std::string_view text, int width);

/*
 * Applies the shared list text rules using byte counts, so a multi-byte character counts as
 * several.
 */
#include "shared/list_texts.h"

#include <algorithm>

std::string ShortenedText(std::string_view text, std::size_t limit, std::size_t keep) {
  if (text.size() <= limit) return std::string(text);
  // With limit 10 and keep 9, "ABCDEFGHIJK" gives "ABCDEFGHI" plus the mark, 10 bytes in all.
  std::string out(text.substr(0, keep));
  out += ListTextMark;
  return out;
}

std::string ListCallsign(std::string_view callsign) { return ShortenedText(callsign, 10, 9); }

std::string ListCodeText(std::string_view text) { return text.size() <= 4 ? std::string(text) : "ZZZZ"; }

std::string ListFlightRules(const EuroScopePlugIn::CFlightPlanData& data) {
  std::string route(HostText(data.GetRoute()));
  route += ' ';
  if (route.size() >= 5 && route.find(" IFR ") != std::string::npos) return "Z";
  if (route.size() >= 5 && route.find(" VFR ") != std::string::npos) return "Y";
  return std::string(HostText(data.GetPlanType()));
}

std::string FixedWidthText(std::string_view text, int width) {
  // A negative width is treated as 0 and gives an empty text.
  std::string out(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
  out.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return out;
}

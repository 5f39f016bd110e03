// Raw-video outlines: for the display's simulated surface-radar picture,
// every position update of a low aircraft near the airport leaves a jagged
// outline of a fuselage with swept wings, sized from its type and jittered
// by random numbers so that successive pictures flicker.
#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"
#include "stands/position_processing.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CPosition;

namespace {

// Wingspan W and length L (metres), fuselage width P3 (metres), wing sweep
// P4 (degrees) and wing position P5 (fraction of the length).
struct OutlineShape {
  // These defaults are the whole shape when there is no valid plan, and they keep the width, sweep
  // and wing position for M and '?'.
  double span = 34;
  double length = 38;
  double width = 4;
  double sweep = 25;
  double wingAt = 0.4;
};

// Known type dimensions win. The wake category then fills a missing span and sets width, sweep and
// wing position. A missing length is the span times the category's factor: H with unknown span and
// RECAT_EU 'A' gives span 77 m and length 77 × 1.05 = 80.85 m.
OutlineShape ShapeOf(const PositionUpdate& u) {
  OutlineShape s;
  if (!u.flightPlan.IsValid()) return s;
  AircraftType type;
  bool spanKnown = false;
  bool lengthKnown = false;
  char wtc = '?';
  const EuroScopePlugIn::CFlightPlanData data = u.flightPlan.GetFlightPlanData();
  if (u.received) {
    const char* designator = data.GetAircraftFPType();
    const auto it = gShared.AircraftTypeDb.find(designator ? designator : "");
    if (it != gShared.AircraftTypeDb.end()) {
      type = it->second;
      spanKnown = type.wingspan > 0;
      lengthKnown = type.length > 0;
      if (spanKnown) s.span = type.wingspan;
      if (lengthKnown) s.length = type.length;
    }
  }
  wtc = FlightWakeCategory(data);
  const char recat = type.RECAT_EU;
  const char wtg = type.WTG;
  double lengthFactor = 0;
  switch (wtc) {
    case 'L':
      if (!spanKnown) s.span = 13;
      lengthFactor = 0.9;
      s.width = 2;
      s.sweep = 0;
      s.wingAt = 0.3;
      break;
    case 'M':
    // An unknown category is drawn as medium.
    case '?':
      if (!spanKnown) {
        // With WTG 'F' this gives span 23 m and, if the length is unknown, 23 × 1.1 = 25.3 m.
        s.span = (recat == 'C' || wtg == 'D') ? 48 : wtg == 'F' ? 23 : (recat == 'E' || wtg == 'E') ? 30 : 34;
      }
      lengthFactor = 1.1;
      break;
    case 'H':
      if (!spanKnown) s.span = (recat == 'A' || wtg == 'A') ? 77 : (recat == 'C' || wtg == 'C') ? 50 : 64;
      lengthFactor = 1.05;
      s.width = 7;
      s.sweep = 31;
      break;
    case 'J':
      if (!spanKnown) s.span = 80;
      lengthFactor = 0.9;
      s.width = 7;
      s.sweep = 34;
      break;
    default:
      // Any other category keeps the default width, sweep and wing position and returns early, so
      // its length is never derived from the span.
      if (!spanKnown) s.span = 34;
      if (!lengthKnown) s.length = 38;
      return s;
  }
  if (!lengthKnown) s.length = s.span * lengthFactor;
  return s;
}

bool WantsOutline(const PositionUpdate& u) {
  const ViewSettings& view = gSettings.CurrentViewSettings;
  // Needs an airport set, a position inside its radius and less than 200 ft above it; the negated
  // comparisons also refuse values that compare false.
  if (view.AirportIcao.empty() || !(u.distanceToAirport < view.Airport_Radius) || !(u.heightAboveAirport < 200)) {
    return false;
  }
  // Outside pro mode, or with Airport_SMR_Raw 2, every such target is drawn; with 1 only when bit
  // 0 of the radar flags is set; other values never.
  if (!gShared.Equip_ProMode || view.Airport_SMR_Raw == 2) return true;
  return view.Airport_SMR_Raw == 1 && (u.target.GetPosition().GetRadarFlags() & 1) != 0;
}

// Gives 0 to range − 1, so range must be positive.
int Jitter(int range) { return static_cast<int>(platform::RandomNext() % static_cast<std::uint32_t>(range)); }

CPosition Dest(const CPosition& p, double bearing, double distance) { return GeoDestination(p, bearing, distance, false); }

std::vector<CPosition> MakeOutline(const CPosition& pos, double heading, const OutlineShape& s) {
  // Metres get jitter of −2 to +2 (width −1 to +1) and are then converted to nautical miles at
  // 1852 m each.
  const double span = (s.span + Jitter(5) - 2) / 1852;
  const double width = (s.width + Jitter(3) - 1) / 1852;
  const double len = (s.length + Jitter(5) - 2) / 1852;
  const double h = heading;
  // fmod keeps the sign, so left is negative for headings below 90: heading 30 gives −60.
  const double back = std::fmod(h + 180, 360);
  const double left = std::fmod(h - 90, 360);
  const double right = std::fmod(h + 90, 360);

  // Nose and tail lie half a length ahead and behind the position, and a to d are the fuselage
  // corners half a width to each side.
  const CPosition nose = Dest(pos, h, len / 2);
  const CPosition a = Dest(nose, left, width / 2);
  const CPosition b = Dest(nose, right, width / 2);
  const CPosition tail = Dest(pos, back, len / 2);
  const CPosition c = Dest(tail, left, width / 2);
  const CPosition d = Dest(tail, right, width / 2);
  // With wingAt 0.4 and length 38 m, the leading wing roots lie 11.4 m behind the nose corners and
  // the trailing roots 19 m ahead of the tail corners, each edge splayed outward (25° at the
  // front, 15° at the back).
  const double d1 = (s.wingAt - 0.1) * len;
  const CPosition e = Dest(a, std::fmod(back + 25, 360), d1);
  const CPosition f = Dest(b, std::fmod(back - 25, 360), d1);
  const double d2 = (1.0 - s.wingAt - 0.1) * len;
  const CPosition g = Dest(c, std::fmod(h - 15, 360), d2);
  const CPosition hh = Dest(d, std::fmod(h + 15, 360), d2);
  // Each wing reaches 35% of the span out from its root, swept back by the sweep angle, and is one
  // fuselage width deep.
  const double wing = span * 0.7 * 0.5;
  const CPosition i = Dest(f, std::fmod(right + s.sweep, 360), wing);
  const CPosition j = Dest(i, back, width);
  const CPosition k = Dest(e, std::fmod(left - s.sweep, 360), wing);
  const CPosition m = Dest(k, back, width);
  // The corners go round the outline: left nose, left wing roots and tip, left tail, the tail
  // corners, then the right side forward to the right nose.
  const CPosition corners[] = {a, e, k, m, g, c, d, hh, j, i, f, b};

  // One step per 10 metres of the larger dimension.
  const int steps = static_cast<int>(std::max(span, len) * 1852 / 10);
  std::vector<CPosition> outline;
  outline.reserve(12 * (static_cast<std::size_t>(steps) + 1));
  for (std::size_t n = 0; n < 12; ++n) {
    const CPosition& p = corners[n];
    const CPosition& q = corners[(n + 1) % 12];
    outline.push_back(p);
    // With zero steps only the 12 corners are kept.
    if (steps <= 0) continue;
    const double step = GeoDistance(p, q, false) / steps;
    CPosition cur = p;
    for (int t = 0; t < steps; ++t) {
      // Each hop aims at the next corner with −25° to +24° of random deviation; the hop length is
      // fixed, so an edge ends only near its corner.
      const double bearing = std::fmod(InitialBearing(cur, q, true) + Jitter(50) - 25, 360);
      cur = Dest(cur, bearing, step);
      outline.push_back(cur);
    }
  }
  return outline;
}

}  // namespace

void UpdateRawVideoOutline(const PositionUpdate& u) {
  auto& tracks = gStands.RawVideoTracks;
  auto track = std::find_if(tracks.begin(), tracks.end(), [&](const RawVideoTrack& t) { return t.callsign == u.callsign; });
  if (track != tracks.end()) {
    // The history slots 0 to 10 move one older, dropping slot 10, and slot 0 is emptied even when
    // no new outline follows.
    for (std::size_t k = 10; k >= 1; --k) {
      track->times[k] = track->times[k - 1];
      track->outlines[k] = std::move(track->outlines[k - 1]);
    }
    track->outlines[0].clear();
  }
  // Ageing happens before this check, so a target that stops qualifying loses its old outlines
  // over later updates.
  if (u.display == nullptr || !WantsOutline(u)) return;
  const EuroScopePlugIn::CRadarTargetPositionData report = u.target.GetPosition();
  std::vector<CPosition> outline =
      MakeOutline(report.GetPosition(), report.GetReportedHeadingTrueNorth(), ShapeOf(u));
  // A track is created only when an outline is made, and tracks are never removed here.
  if (track == tracks.end()) {
    RawVideoTrack& added = tracks.emplace_back();
    added.callsign = u.callsign;
    // Re-pointed after emplace_back, which may invalidate the earlier iterator.
    track = tracks.end() - 1;
  }
  track->times[0] = gShared.CurrentTime;
  track->outlines[0] = std::move(outline);
}

// The runway monitor: the second pass of the alert evaluation, over the
// runway and crossing sets the first pass filled. Conflicts (two aircraft
// closing on one runway, an aircraft on a runway with an arrival close,
// arrivals to both ends, traffic converging on a crossing) and incursions
// (an aircraft on a runway its plan and ground state do not give it).
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/alert_evaluation.h"
#include "core/row_texts.h"
#include "settings/settings_state.h"
#include "shared/kinematics.h"
#include "shared/state.h"
#include "stands/ground_state.h"

namespace {

// The run's targets by radar callsign (the first of a callsign, as the host
// selects it).
using TargetsByCallsign = std::unordered_map<std::string_view, const AlertTarget*>;

// What the pass finds for one target.
struct Findings {
  bool conflict = false;
  bool information = false;
  bool incursion = false;
  bool ownRunway = false;  // on its own arrival runway
};

bool NamesRunway(const std::string& designator, const AirportRunway& r) {
  return !designator.empty() && (designator == r.designator1 || designator == r.designator2);
}

// Whether the plan gives the target runway R: sets own-runway for an
// arrival on its arrival runway, incursion otherwise.
void TestIncursion(const AlertRun& run, const AlertTarget& t, const AirportRunway& r, Findings& f) {
  if (!t.received || run.airport().empty()) return;
  const EuroScopePlugIn::CFlightPlanData data = t.plan.GetFlightPlanData();
  const std::string word = GroundStateWord(t.plan);
  if (t.destination == run.airport()) {
    if (NamesRunway(RunwayInUse(HostText(data.GetArrivalRwy()), run.view.ArrivalRunwayNames), r)) {
      f.ownRunway = true;
      f.incursion = false;
    } else if (word != "TXIN") {
      f.incursion = true;
    }
    return;
  }
  if (t.origin != run.airport()) return;
  const std::string departure = RunwayInUse(HostText(data.GetDepartureRwy()), run.view.DepartureRunwayNames);
  bool allowed = false;
  if (departure.empty()) {
    allowed = word == "TAXI" || word == "LINEUP" || word == "DEPA";
  } else if (NamesRunway(departure, r)) {
    allowed = word == (run.view.System_RMCA_NoLineUpState ? "TAXI" : "LINEUP") || word == "DEPA";
  } else {
    allowed = word == "TAXI";
  }
  if (!allowed) f.incursion = true;
}

// Whether two targets may close faster than `knots`: a range rate never
// exceeds their relative speed, which is at most |north| + |east| of it (the
// margin covers the rounding of the rate). Most pairs on a runway (a queue, a
// line-up) close far slower, and the rate costs two spherical conversions.
bool MayCloseFaster(const TargetMotion& a, const TargetMotion& b, double knots) {
  const double bound = std::fabs(a.north - b.north) + std::fabs(a.east - b.east);
  return !(bound * (1 + 1e-9) < knots);
}

// The first other occupant of R closing on T faster than a threshold
// decides.
void ScanOccupants(const AlertRun& run, const TargetsByCallsign& targets, const AlertTarget& t,
                   const AirportRunway& r, Findings& f) {
  const double slowest = std::min(run.closure, run.infoClosure);
  for (const std::string& other : r.occupants) {
    if (other == t.callsign) continue;
    const auto u = targets.find(other);
    if (u == targets.end()) continue;
    if (!MayCloseFaster(t.motion, u->second->motion, slowest)) continue;
    const double rate = RangeRate(t.motion, u->second->motion);
    if (rate < -run.closure) {
      f.conflict = true;
      return;
    }
    if (rate < -run.infoClosure) {
      f.information = true;
      return;
    }
  }
}

// The tests of one runway, in order; a conflict ends them.
void CheckRunway(const AlertRun& run, const TargetsByCallsign& targets, const AlertTarget& t, const AirportRunway& r,
                 Findings& f) {
  const std::string& cs = t.callsign;
  bool occupant = false;
  for (const std::string& o : r.occupants) occupant = occupant || o == cs;
  if (occupant) {
    if (!r.arrivalsAlert.empty()) {
      f.conflict = true;
    } else {
      if (!r.arrivalsInfo.empty()) f.information = true;
      if (!f.conflict) ScanOccupants(run, targets, t, r, f);
      // The scan stops at a closing occupant, which sets one of the two.
      if (!f.conflict && !f.information && !f.ownRunway) TestIncursion(run, t, r, f);
    }
  }
  if (!r.occupants.empty()) {
    if (r.arrivalsAlert.contains(cs)) {
      f.conflict = true;
      return;
    }
    if (r.arrivalsInfo.contains(cs)) f.information = true;
  }
  if (f.conflict) return;
  const bool alert1 = r.arrivalsAlertDir1.contains(cs), info1 = r.arrivalsInfoDir1.contains(cs);
  const bool alert2 = r.arrivalsAlertDir2.contains(cs), info2 = r.arrivalsInfoDir2.contains(cs);
  if ((alert1 && (!r.arrivalsAlertDir2.empty() || !r.arrivalsInfoDir2.empty())) ||
      (info1 && !r.arrivalsAlertDir2.empty()) ||
      (alert2 && (!r.arrivalsAlertDir1.empty() || !r.arrivalsInfoDir1.empty())) ||
      (info2 && !r.arrivalsAlertDir1.empty())) {
    f.conflict = true;
    return;
  }
  if (!f.information && ((info1 && !r.arrivalsInfoDir2.empty()) || (info2 && !r.arrivalsInfoDir1.empty()))) {
    f.information = true;
  }
}

bool HoldsOther(const std::unordered_set<std::string>& set, const std::string& cs) {
  return set.size() > 1 || (set.size() == 1 && !set.contains(cs));
}

// The crossing checks; true when they decided the target.
bool CheckCrossings(const AlertRun& run, const AlertTarget& t, Findings& f) {
  const std::string& cs = t.callsign;
  const std::vector<RunwayIntersection>& crossings = run.view.Intersections;
  for (const RunwayIntersection& x : crossings) {
    const bool onA = x.closingOnA.contains(cs);
    const bool onB = x.closingOnB.contains(cs);
    if (!onA && !onB) continue;
    const bool fast = RangeRateToPoint(t.motion, x.position) <= -run.closure;
    if (onA) {
      if (!fast) continue;
      if (!x.arrivalsAlertB.empty()) return f.conflict = true;
      if (!x.arrivalsInfoB.empty()) f.information = true;
    }
    if (onB && fast) {
      if (!x.arrivalsAlertA.empty()) return f.conflict = true;
      if (!x.arrivalsInfoA.empty()) f.information = true;
    }
  }
  for (const RunwayIntersection& x : crossings) {
    if ((x.closingOnA.contains(cs) && HoldsOther(x.closingOnB, cs)) ||
        (x.closingOnB.contains(cs) && HoldsOther(x.closingOnA, cs))) {
      return f.conflict = true;
    }
  }
  for (const RunwayIntersection& x : crossings) {
    if ((x.arrivalsAlertA.contains(cs) && !x.closingOnB.empty()) ||
        (x.arrivalsAlertB.contains(cs) && !x.closingOnA.empty())) {
      return f.conflict = true;
    }
    if ((x.arrivalsInfoA.contains(cs) && !x.closingOnB.empty()) ||
        (x.arrivalsInfoB.contains(cs) && !x.closingOnA.empty())) {
      return f.information = true;
    }
  }
  return false;
}

// A take-off roll towards a crossing that traffic on the other runway uses.
void CheckTakeOffRoll(const AlertRun& run, const AlertTarget& t, Findings& f) {
  if (!t.planValid || GroundStateWord(t.plan) != "DEPA") return;
  const std::string& cs = t.callsign;
  for (std::size_t i = 0; i < run.view.Runways.size(); ++i) {
    const std::vector<std::string>& occupants = run.view.Runways[i].occupants;
    if (std::find(occupants.begin(), occupants.end(), cs) == occupants.end()) continue;
    const int runway = static_cast<int>(i);
    for (const RunwayIntersection& x : run.view.Intersections) {
      if (x.runwayA != runway && x.runwayB != runway) continue;
      if (!(RangeRateToPoint(t.motion, x.position) <= -run.closure)) continue;
      if ((x.runwayA == runway && (!x.arrivalsAlertB.empty() || !x.arrivalsInfoB.empty())) ||
          (x.runwayB == runway && (!x.arrivalsAlertA.empty() || !x.arrivalsInfoA.empty())) ||
          (x.runwayA == runway && HoldsOther(x.closingOnB, cs)) ||
          (x.runwayB == runway && HoldsOther(x.closingOnA, cs))) {
        f.information = true;
        return;
      }
    }
  }
}

// Every callsign of the working sets: a target in none of them gets nothing.
std::unordered_set<std::string_view> CallsignsInWorkingSets(const ViewSettings& view) {
  std::unordered_set<std::string_view> out;
  for (const AirportRunway& r : view.Runways) {
    out.insert(r.occupants.begin(), r.occupants.end());
    for (const auto* set : {&r.arrivalsAlert, &r.arrivalsInfo}) out.insert(set->begin(), set->end());
  }
  for (const RunwayIntersection& x : view.Intersections) {
    for (const auto* set : {&x.closingOnA, &x.closingOnB, &x.arrivalsAlertA, &x.arrivalsAlertB, &x.arrivalsInfoA,
                            &x.arrivalsInfoB}) {
      out.insert(set->begin(), set->end());
    }
  }
  return out;
}

}  // namespace

void RunRunwayMonitor(AlertRun& run, const std::vector<AlertTarget>& targets) {
  const std::unordered_set<std::string_view> involved = CallsignsInWorkingSets(run.view);
  TargetsByCallsign byCallsign;
  for (const AlertTarget& t : targets) {
    if (involved.contains(t.callsign)) byCallsign.emplace(t.callsign, &t);
  }
  for (const AlertTarget& t : targets) {
    if (!involved.contains(t.callsign)) continue;
    Findings f;
    for (const AirportRunway& r : run.view.Runways) CheckRunway(run, byCallsign, t, r, f);
    if (!f.conflict && !CheckCrossings(run, t, f) && !f.information) CheckTakeOffRoll(run, t, f);
    if (!f.conflict && !f.information && !f.incursion) continue;
    const std::string shown = ConflictForm(run.plugin, t);
    if (f.conflict) {
      gShared.AlertMap_RMCA[t.callsign] = shown;
    } else if (f.information) {
      gShared.AlertMap_RMCA_Info[t.callsign] = shown;
    }
    if (f.incursion) gShared.AlertMap_RIM[t.callsign] = shown;
  }
}

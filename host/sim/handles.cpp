// The host's answers to the handle classes of the plug-in interface, read
// from the records of the active simulator's World.
#include <algorithm>
#include <cmath>

#include "host/sim/access.h"
#include "host/sim/simulator.h"

using namespace EuroScopePlugIn;
using hostsim::FlightPlanRecord;
using hostsim::RadarReport;
using hostsim::RadarTargetRecord;
using hostsim::Simulator;

namespace {

// Every string getter in this file returns this pointer when its handle names no record or its
// index is out of range, so callers get an empty string and never a null pointer.
constexpr const char* kEmpty = "";

// Reads one string member of a plan through a pointer-to-member. The returned pointer is the
// string's own buffer, so it holds only while that member of the record is not reassigned.
const char* Text(const FlightPlanRecord* p, std::string FlightPlanRecord::*field) {
  return p ? (p->*field).c_str() : kEmpty;
}

// A field of the plan behind a handle, or the fallback for an invalid handle.
template <class T, class Handle>
T PlanValue(const Handle& h, T FlightPlanRecord::*field, T fallback) {
  // A handle whose plan pointer is null gets the fallback. No `connected` check is made here, so a
  // disconnected plan still answers with its stored values.
  const FlightPlanRecord* p = CPlugInHost::Plan(h);
  return p ? p->*field : fallback;
}

// A field of the report behind a handle, or the fallback for an invalid handle.
template <class T>
T ReportValue(const CRadarTargetPositionData& h, T RadarReport::*field, T fallback) {
  // A null report pointer, as in a default-constructed position handle, yields the fallback.
  const RadarReport* r = CPlugInHost::Report(h);
  return r ? r->*field : fallback;
}

// Null when no simulator is active. Callers treat that as "no record" and return their empty
// answer.
hostsim::World* ActiveWorld() {
  Simulator* sim = Simulator::Active();
  return sim ? &sim->world() : nullptr;
}

// The place of a report in its target's received history. A walk back
// through the history goes on from the report it handed out last, or starts
// at the latest; any other is found by its time (the history is in time
// order), else by a walk back from the latest.
int ReportIndex(const RadarTargetRecord& t, const RadarReport* report) {
  // Fast path for a walk with `GetPreviousPosition`: that method caches the index and pointer it
  // handed out last. The `< received` test keeps the cached index inside the received part of the
  // history.
  if (report == t.lastPreviousReport && t.lastPrevious < t.received) return static_cast<int>(t.lastPrevious);
  // The latest report sits in the last received slot, so a walk that starts from `GetPosition`
  // needs no search.
  if (t.Latest() == report) return static_cast<int>(t.received - 1);
  // Only the first `received` entries of `reports` count as history. Entries past that point are
  // never searched.
  const auto received = t.reports.begin() + static_cast<std::ptrdiff_t>(t.received);
  // Binary search for the first report whose time is not earlier than the wanted one. Several
  // reports may share a timestamp, so the loop below compares addresses across that run.
  auto it = std::lower_bound(t.reports.begin(), received, report->time,
                             [](const RadarReport& r, std::int64_t time) { return r.time < time; });
  for (; it != received && it->time == report->time; ++it)
    if (&*it == report) return static_cast<int>(it - t.reports.begin());
  // Last resort: a linear walk back from the latest report, for a report that the time search did
  // not reach.
  for (std::size_t i = t.received; i-- > 0;)
    if (&t.reports[i] == report) return static_cast<int>(i);
  // The report is not in this target's received history. The caller's `index - 1` is then
  // negative, and it returns an empty handle.
  return -1;
}

// Zero when no simulator is active. `GetReceivedTime` then clamps the negative age to 0.
std::int64_t Now() {
  const Simulator* sim = Simulator::Active();
  return sim ? sim->now() : 0;
}

// The position the flight is at: its radar target's latest report, else the host's track.
const RadarReport* PlanPosition(const FlightPlanRecord& p) {
  // A hidden target is skipped in favour of the host's track. The result is null when the plan has
  // neither, and every prediction getter then returns its empty value.
  if (p.target && p.target->Visible()) return p.target->Latest();
  return p.track ? &*p.track : nullptr;
}

// Predicted positions: one a minute along the great circle to the last route
// point at the current ground speed, while the flight has not reached it.
int PredictionCount(const FlightPlanRecord& p) {
  // A non-negative `predictionPoints` overrides the computed count. Otherwise the count is
  // computed: for example, 120 at ground speed 240 gives 30 minutes, so 31 points (index 0 is the
  // current position). Minutes are capped at 600 and truncated, so there are at most 601 points.
  if (p.predictionPoints >= 0) return p.predictionPoints;
  const RadarReport* r = PlanPosition(p);
  // No position, no route or a non-positive ground speed gives no predictions. This also keeps the
  // division below away from zero.
  if (!r || p.points.empty() || r->groundSpeed <= 0) return 0;
  const double nm = hostsim::GreatCircleDistance(r->position, p.points.back().position);
  const double minutes = nm / r->groundSpeed * 60.0;
  return static_cast<int>(std::min(minutes, 600.0)) + 1;
}

}  // namespace

// ---- CPosition ----

double CPosition::DistanceTo(const CPosition OtherPosition) const {
  return hostsim::GreatCircleDistance(*this, OtherPosition);
}

double CPosition::DirectionTo(const CPosition OtherPosition) const {
  return hostsim::InitialBearingDegrees(*this, OtherPosition);
}

// Longitude comes first in the argument list. Both strings are parsed into locals first, so on any
// failure the position keeps its old coordinates.
bool CPosition::LoadFromStrings(const char* sLongitude, const char* sLatitude) {
  if (!sLongitude || !sLatitude) return false;
  double lat = 0, lon = 0;
  if (!hostsim::ParseSectorCoordinate(sLatitude, true, lat) ||
      !hostsim::ParseSectorCoordinate(sLongitude, false, lon))
    return false;
  m_Latitude = lat;
  m_Longitude = lon;
  return true;
}

// ---- CRadarTargetPositionData ----

CPosition CRadarTargetPositionData::GetPosition() const {
  // An invalid handle gives a default-constructed position.
  return ReportValue(*this, &RadarReport::position, CPosition{});
}

// The age is `now` minus the report's time. It is clamped so that a report stamped after `now`
// reads 0 and a very old one cannot overflow `int`.
int CRadarTargetPositionData::GetReceivedTime() const {
  const auto* r = CPlugInHost::Report(*this);
  if (!r) return 0;
  const std::int64_t age = Now() - r->time;
  return static_cast<int>(std::clamp<std::int64_t>(age, 0, INT32_MAX));
}

int CRadarTargetPositionData::GetRadarFlags() const {
  return ReportValue(*this, &RadarReport::radarFlags, 0);
}

int CRadarTargetPositionData::GetPressureAltitude() const {
  return ReportValue(*this, &RadarReport::pressureAltitude, 0);
}

int CRadarTargetPositionData::GetFlightLevel() const {
  return ReportValue(*this, &RadarReport::flightLevel, 0);
}

int CRadarTargetPositionData::GetReportedGS() const {
  return ReportValue(*this, &RadarReport::groundSpeed, 0);
}

int CRadarTargetPositionData::GetReportedHeadingTrueNorth() const {
  return ReportValue(*this, &RadarReport::heading, 0);
}

// The pointer is the report's own squawk buffer.
const char* CRadarTargetPositionData::GetSquawk() const {
  const auto* r = CPlugInHost::Report(*this);
  return r ? r->squawk.c_str() : kEmpty;
}

bool CRadarTargetPositionData::GetTransponderC() const {
  return ReportValue(*this, &RadarReport::modeC, false);
}

bool CRadarTargetPositionData::GetTransponderI() const {
  return ReportValue(*this, &RadarReport::ident, false);
}

// ---- CRadarTarget ----

bool CRadarTarget::IsValid() const {
  // A target record that is not `Visible` counts as invalid. The other getters below do not check
  // visibility, so they still read its callsign and history.
  const auto* t = CPlugInHost::Target(*this);
  return t && t->Visible();
}

const char* CRadarTarget::GetCallsign() const {
  const auto* t = CPlugInHost::Target(*this);
  return t ? t->callsign.c_str() : kEmpty;
}

const char* CRadarTarget::GetSystemID() const {
  const auto* t = CPlugInHost::Target(*this);
  return t ? t->systemId.c_str() : kEmpty;
}

CRadarTargetPositionData CRadarTarget::GetPosition() const {
  const auto* t = CPlugInHost::Target(*this);
  // A target with no received reports has no position.
  if (!t || t->received == 0) return {};
  // The history dots read the reports before the latest next: asked for now.
  const auto& recent = t->Recent();
  // The loop stops at the first null entry. Index 0 is the latest report, which is returned
  // without a prefetch.
  for (std::size_t k = 1; k < recent.size() && recent[k]; ++k) platform::Prefetch(recent[k]);
  // The owner is set to the target so that `GetPreviousPosition` accepts this handle and can walk
  // back from it.
  return CPlugInHost::ForReport(recent[0], t);
}

CRadarTargetPositionData CRadarTarget::GetPreviousPosition(
    const CRadarTargetPositionData CurrentPosition) const {
  auto* t = CPlugInHost::Target(*this);
  const RadarReport* current = CPlugInHost::Report(CurrentPosition);
  // The position must come from this same target's history. A plan's track report (null owner) or
  // another target's report gives an empty handle.
  if (!t || !current || t->received == 0 || CPlugInHost::ReportOwner(CurrentPosition) != t)
    return {};
  // For example, with 5 reports received and `CurrentPosition` the latest, `ReportIndex` gives 4,
  // so this returns index 3. From index 0 the walk ends.
  const int index = ReportIndex(*t, current) - 1;
  if (index < 0) return {};
  // The index and pointer are cached on the target record so that the next call in the walk hits
  // the fast path in `ReportIndex`. This const method therefore changes shared record state.
  t->lastPrevious = static_cast<std::size_t>(index);
  t->lastPreviousReport = t->At(t->lastPrevious);
  return CPlugInHost::ForReport(t->lastPreviousReport, t);
}

int CRadarTarget::GetVerticalSpeed() const {
  const auto* t = CPlugInHost::Target(*this);
  // A rate needs the two latest received reports.
  if (!t || t->received < 2) return 0;
  const RadarReport& a = t->reports[t->received - 2];
  const RadarReport& b = t->reports[t->received - 1];
  // Equal or reversed timestamps would divide by zero or flip the sign, so they read as level.
  if (b.time <= a.time) return 0;
  // The rate is per 60 time units, truncated toward zero. For example, 10000 to 10500 over 10
  // units gives 500 * 60 / 10 = 3000.
  return static_cast<int>((b.pressureAltitude - a.pressureAltitude) * 60 / (b.time - a.time));
}

CFlightPlan CRadarTarget::GetCorrelatedFlightPlan() const {
  auto* t = CPlugInHost::Target(*this);
  // Only a connected correlated plan is handed out.
  if (!t || !t->plan || !t->plan->connected) return {};
  return CPlugInHost::ForPlan<CFlightPlan>(t->plan);
}

bool CRadarTarget::CorrelateWithFlightPlan(CFlightPlan FlightPlan) {
  auto* t = CPlugInHost::Target(*this);
  Simulator* sim = Simulator::Active();
  if (!t || !t->Visible() || !sim) return false;
  auto* p = CPlugInHost::Plan(FlightPlan);
  // A missing or disconnected plan is passed on as null.
  return sim->HostCorrelate(*t, p && p->connected ? p : nullptr);
}

// ---- CFlightPlanData ----

bool CFlightPlanData::IsReceived() const {
  // The data handles below share the plan pointer and never check `connected`. Character fields
  // fall back to '?', except the communication types, which fall back to 0.
  return PlanValue(*this, &FlightPlanRecord::received, bool{false});
}
const char* CFlightPlanData::GetPlanType() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::planType);
}
const char* CFlightPlanData::GetAircraftInfo() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::aircraftInfo);
}
char CFlightPlanData::GetAircraftWtc() const {
  return PlanValue(*this, &FlightPlanRecord::wtc, char{'?'});
}
char CFlightPlanData::GetAircraftType() const {
  return PlanValue(*this, &FlightPlanRecord::typeLetter, char{'?'});
}
char CFlightPlanData::GetEngineType() const {
  return PlanValue(*this, &FlightPlanRecord::engineType, char{'?'});
}
int CFlightPlanData::GetEngineNumber() const { return PlanValue(*this, &FlightPlanRecord::engineNumber, 0); }
char CFlightPlanData::GetCapibilities() const {
  return PlanValue(*this, &FlightPlanRecord::capabilities, char{'?'});
}
const char* CFlightPlanData::GetAircraftFPType() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::aircraftType);
}
const char* CFlightPlanData::GetOrigin() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::origin);
}
const char* CFlightPlanData::GetDestination() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::destination);
}
const char* CFlightPlanData::GetAlternate() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::alternate);
}
const char* CFlightPlanData::GetRoute() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::route);
}
const char* CFlightPlanData::GetRemarks() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::remarks);
}
const char* CFlightPlanData::GetSidName() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::sid);
}
const char* CFlightPlanData::GetStarName() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::star);
}
const char* CFlightPlanData::GetDepartureRwy() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::departureRunway);
}
const char* CFlightPlanData::GetArrivalRwy() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::arrivalRunway);
}
const char* CFlightPlanData::GetEstimatedDepartureTime() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::eobt);
}
int CFlightPlanData::GetFinalAltitude() const {
  return PlanValue(*this, &FlightPlanRecord::finalAltitude, int{0});
}
char CFlightPlanData::GetCommunicationType() const {
  return PlanValue(*this, &FlightPlanRecord::communicationType, char{0});
}

// ---- CFlightPlanControllerAssignedData ----

const char* CFlightPlanControllerAssignedData::GetSquawk() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::squawk);
}
const char* CFlightPlanControllerAssignedData::GetScratchPadString() const {
  const auto* p = CPlugInHost::Plan(*this);
  // The scratch pad comes from a method of the record, not a plain field.
  return p ? p->ScratchPad().c_str() : kEmpty;
}
bool CFlightPlanControllerAssignedData::SetScratchPadString(const char* sString) {
  auto* p = CPlugInHost::Plan(*this);
  Simulator* sim = Simulator::Active();
  // Reading works on any plan, but writing needs a connected plan and an active simulator. A null
  // text is sent as an empty string.
  if (!p || !p->connected || !sim) return false;
  return sim->HostSetScratchPad(*p, sString ? sString : "");
}
int CFlightPlanControllerAssignedData::GetAssignedHeading() const {
  return PlanValue(*this, &FlightPlanRecord::assignedHeading, int{0});
}
int CFlightPlanControllerAssignedData::GetClearedAltitude() const {
  return PlanValue(*this, &FlightPlanRecord::assignedClearedAltitude, int{0});
}
char CFlightPlanControllerAssignedData::GetCommunicationType() const {
  return PlanValue(*this, &FlightPlanRecord::assignedCommunicationType, char{0});
}
const char* CFlightPlanControllerAssignedData::GetDirectToPointName() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::directTo);
}

// ---- CFlightPlanExtractedRoute ----

int CFlightPlanExtractedRoute::GetPointsNumber() const {
  const auto* p = CPlugInHost::Plan(*this);
  return p ? static_cast<int>(p->points.size()) : 0;
}
const char* CFlightPlanExtractedRoute::GetPointName(int Index) const {
  const auto* p = CPlugInHost::Plan(*this);
  // Indexes outside `[0, size)` give an empty name.
  if (!p || Index < 0 || Index >= static_cast<int>(p->points.size())) return kEmpty;
  return p->points[Index].name.c_str();
}
CPosition CFlightPlanExtractedRoute::GetPointPosition(int Index) const {
  const auto* p = CPlugInHost::Plan(*this);
  if (!p || Index < 0 || Index >= static_cast<int>(p->points.size())) return {};
  return p->points[Index].position;
}
int CFlightPlanExtractedRoute::GetPointsCalculatedIndex() const {
  // Falls back to -1 for an invalid handle.
  return PlanValue(*this, &FlightPlanRecord::calculatedIndex, int{-1});
}

// ---- CFlightPlanPositionPredictions ----

int CFlightPlanPositionPredictions::GetPointsNumber() const {
  const auto* p = CPlugInHost::Plan(*this);
  // Recomputed on each call, so the count follows the latest report.
  return p ? PredictionCount(*p) : 0;
}
CPosition CFlightPlanPositionPredictions::GetPosition(int Index) const {
  const auto* p = CPlugInHost::Plan(*this);
  // `GetPosition` and `GetAltitude` bound the index by the same recomputed count that
  // `GetPointsNumber` returns.
  if (!p || Index < 0 || Index >= PredictionCount(*p)) return {};
  const RadarReport* r = PlanPosition(*p);
  if (!r) return {};
  // Reachable only when `predictionPoints` overrides the count, because with no route points the
  // computed count is 0.
  if (p->points.empty()) return r->position;
  const CPosition end = p->points.back().position;
  const double total = hostsim::GreatCircleDistance(r->position, end);
  // The distance grows by one minute of ground speed per index and is capped at the last route
  // point. For example, at 240 the step is 4, index 5 is 20 along, and any index past the end
  // returns the end point.
  const double along = std::min(total, r->groundSpeed / 60.0 * Index);
  // Each prediction lies on the great circle from the current position toward the last route
  // point, at the initial bearing.
  return hostsim::GreatCircleDestination(r->position,
                                         hostsim::InitialBearingDegrees(r->position, end), along);
}
int CFlightPlanPositionPredictions::GetAltitude(int Index) const {
  const auto* p = CPlugInHost::Plan(*this);
  if (!p || Index < 0 || Index >= PredictionCount(*p)) return 0;
  const RadarReport* r = PlanPosition(*p);
  // Every index returns the current pressure altitude. No climb or descent is predicted.
  return r ? r->pressureAltitude : 0;
}

// ---- CFlightPlan ----

bool CFlightPlan::IsValid() const {
  const auto* p = CPlugInHost::Plan(*this);
  // Validity requires a connected plan. The getters below still read a disconnected plan's stored
  // values.
  return p && p->connected;
}
const char* CFlightPlan::GetCallsign() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::callsign);
}
const char* CFlightPlan::GetPilotName() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::pilotName);
}
int CFlightPlan::GetState() const { return PlanValue(*this, &FlightPlanRecord::state, int{0}); }
int CFlightPlan::GetFPState() const { return PlanValue(*this, &FlightPlanRecord::phase, int{0}); }
const char* CFlightPlan::GetGroundState() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::groundState);
}
CFlightPlanData CFlightPlan::GetFlightPlanData() const {
  // The sub-handles carry the same plan pointer, valid or not.
  return CPlugInHost::ForPlan<CFlightPlanData>(CPlugInHost::Plan(*this));
}
CFlightPlanControllerAssignedData CFlightPlan::GetControllerAssignedData() const {
  return CPlugInHost::ForPlan<CFlightPlanControllerAssignedData>(CPlugInHost::Plan(*this));
}
CFlightPlanExtractedRoute CFlightPlan::GetExtractedRoute() const {
  return CPlugInHost::ForPlan<CFlightPlanExtractedRoute>(CPlugInHost::Plan(*this));
}
CFlightPlanPositionPredictions CFlightPlan::GetPositionPredictions() const {
  return CPlugInHost::ForPlan<CFlightPlanPositionPredictions>(CPlugInHost::Plan(*this));
}
CRadarTargetPositionData CFlightPlan::GetFPTrackPosition() const {
  const auto* p = CPlugInHost::Plan(*this);
  if (!p) return {};
  // A visible target's latest report is owned by the target, so its history can be walked. The
  // host's track is handed out with a null owner, so `GetPreviousPosition` returns empty for it.
  if (p->target && p->target->Visible()) return CPlugInHost::ForTarget(p->target).GetPosition();
  return p->track ? CPlugInHost::ForReport(&*p->track, nullptr) : CRadarTargetPositionData{};
}
CRadarTarget CFlightPlan::GetCorrelatedRadarTarget() const {
  const auto* p = CPlugInHost::Plan(*this);
  if (!p || !p->target || !p->target->Visible()) return {};
  return CPlugInHost::ForTarget(p->target);
}
bool CFlightPlan::GetTrackingControllerIsMe() const {
  const auto* p = CPlugInHost::Plan(*this);
  const Simulator* sim = Simulator::Active();
  // An empty tracking callsign never counts as "me", even if the own callsign is empty too.
  return p && sim && !p->trackingCallsign.empty() &&
         p->trackingCallsign == const_cast<Simulator*>(sim)->world().myself.callsign;
}
const char* CFlightPlan::GetTrackingControllerCallsign() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::trackingCallsign);
}
const char* CFlightPlan::GetTrackingControllerId() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::trackingId);
}
const char* CFlightPlan::GetHandoffTargetControllerId() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::handoffTargetId);
}
const char* CFlightPlan::GetCoordinatedNextController() const {
  return Text(CPlugInHost::Plan(*this), &FlightPlanRecord::nextController);
}
int CFlightPlan::GetClearedAltitude() const {
  return PlanValue(*this, &FlightPlanRecord::clearedAltitude, int{0});
}

namespace {
// The operation name and the optional target are passed as they are to the simulator. The request
// needs a connected plan and an active simulator, and otherwise reports false.
bool Tracking(const CFlightPlan& h, const char* operation, const char* target = nullptr) {
  auto* p = CPlugInHost::Plan(h);
  Simulator* sim = Simulator::Active();
  if (!p || !p->connected || !sim) return false;
  return sim->HostTracking(*p, operation, target);
}
}  // namespace

bool CFlightPlan::StartTracking() { return Tracking(*this, "startTracking"); }
bool CFlightPlan::EndTracking() { return Tracking(*this, "endTracking"); }
// The result of the request is discarded.
void CFlightPlan::AcceptHandoff() { Tracking(*this, "acceptHandoff"); }
bool CFlightPlan::InitiateHandoff(const char* sTargetController) {
  // A null target controller is sent as an empty string.
  return Tracking(*this, "initiateHandoff", sTargetController ? sTargetController : "");
}
void CFlightPlan::Uncorrelate() {
  auto* p = CPlugInHost::Plan(*this);
  Simulator* sim = Simulator::Active();
  // Without a connected plan or an active simulator, nothing happens.
  if (p && p->connected && sim) sim->HostUncorrelate(*p);
}

// ---- CController ----

namespace {
// The handle is checked against the active world. A handle made for a different world gives null,
// so every getter returns its empty value.
const hostsim::ControllerRecord* ControllerOf(const CController& h) {
  hostsim::World* w = ActiveWorld();
  return w ? CPlugInHost::Controller(*w, h) : nullptr;
}
}  // namespace

const char* CController::GetCallsign() const {
  const auto* c = ControllerOf(*this);
  return c ? c->callsign.c_str() : kEmpty;
}
const char* CController::GetPositionId() const {
  const auto* c = ControllerOf(*this);
  return c ? c->positionId.c_str() : kEmpty;
}
bool CController::GetPositionIdentified() const {
  const auto* c = ControllerOf(*this);
  return c && c->identified;
}
int CController::GetFacility() const {
  const auto* c = ControllerOf(*this);
  return c ? c->facility : 0;
}
double CController::GetPrimaryFrequency() const {
  const auto* c = ControllerOf(*this);
  return c ? c->frequency : 0.0;
}
bool CController::IsController() const {
  const auto* c = ControllerOf(*this);
  return c && c->controller;
}

// ---- CSectorElement ----

namespace {
const hostsim::SectorElementRecord* ElementOf(const CSectorElement& h) {
  hostsim::World* w = ActiveWorld();
  return w ? CPlugInHost::Element(*w, h) : nullptr;
}
}  // namespace

const char* CSectorElement::GetName() const {
  const auto* e = ElementOf(*this);
  return e ? e->name.c_str() : kEmpty;
}
const char* CSectorElement::GetAirportName() const {
  const auto* e = ElementOf(*this);
  return e ? e->airport.c_str() : kEmpty;
}
const char* CSectorElement::GetRunwayName(int Index) const {
  const auto* e = ElementOf(*this);
  // Only runway slots 0 and 1 exist.
  if (!e || Index < 0 || Index > 1) return kEmpty;
  return e->runway[Index].c_str();
}
bool CSectorElement::GetPosition(CPosition* pPosition, int Index) {
  const auto* e = ElementOf(*this);
  if (!e || !pPosition || Index < 0) return false;
  std::size_t i = static_cast<std::size_t>(Index);
  // A runway's second threshold answers under index 1 and index 2.
  if (e->type == SECTOR_ELEMENT_RUNWAY && i == 2 && e->positions.size() == 2) i = 1;
  // An index past the stored positions reports false and leaves `*pPosition` unchanged.
  if (i >= e->positions.size()) return false;
  *pPosition = e->positions[i];
  return true;
}
bool CSectorElement::IsElementActive(bool IsDeparture, int Index) {
  const auto* e = ElementOf(*this);
  if (!e || Index < 0 || Index > 1) return false;
  // Active flags exist for slots 0 and 1 only. Any other index reports false.
  return IsDeparture ? e->activeDeparture[Index] : e->activeArrival[Index];
}

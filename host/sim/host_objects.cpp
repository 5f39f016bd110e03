// The host's side of the two base classes the plug-in derives from: their
// services, handed on to the active simulator.
#include <cmath>

#include "host/sim/access.h"
#include "host/sim/simulator.h"

using namespace EuroScopePlugIn;
using hostsim::DisplayRecord;
using hostsim::Simulator;

namespace {

// Null texts become empty strings before they reach the simulator.
const char* Safe(const char* text) { return text ? text : ""; }

// The display behind a display object, when it is open in the active simulator.
DisplayRecord* Open(CRadarScreen& screen, Simulator*& sim) {
  // `sim` is set even when the result is null. A display that is marked closed, or one with no
  // active simulator, gets no services.
  sim = Simulator::Active();
  DisplayRecord* d = CPlugInHost::Display(screen);
  return sim && d && !d->closed ? d : nullptr;
}

// Integer division truncates: for example, 0 to 801 gives a centre x of 400.
POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

std::int32_t ClampPixel(double v) {
  // The negated test also catches NaN, which is sent to the lower bound along with values at or
  // below -1e9.
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  // std::lround's rounding (halves away from zero) without its library call:
  // the fraction v - trunc(v) of a double is exact.
  auto whole = static_cast<std::int64_t>(v);
  const double fraction = v - static_cast<double>(whole);
  // For example, 2.5 gives whole 2 and fraction 0.5, so 3; -2.5 gives -3; 2.4 stays 2.
  if (fraction >= 0.5) ++whole;
  else if (fraction <= -0.5) --whole;
  return static_cast<std::int32_t>(whole);
}

}  // namespace

// ---- CRadarScreen ----

// A display is made by the plug-in object the host is calling.
CRadarScreen::CRadarScreen() {
  // The plug-in pointer is set only when the active simulator has a plug-in loaded. Otherwise the
  // member keeps its default.
  Simulator* sim = Simulator::Active();
  if (sim && sim->plugin()) CPlugInHost::SetPlugIn(*this, sim->plugin()->object);
}

void CRadarScreen::AddScreenObject(int ObjectType, const char* sObjectId, RECT Area, bool Moveable,
                                   const char* sMessage) {
  Simulator* sim = nullptr;
  // Every display service below is dropped silently when the display is not open in the active
  // simulator.
  if (DisplayRecord* d = Open(*this, sim))
    sim->HostAddScreenObject(*d, ObjectType, Safe(sObjectId), Area, Moveable, Safe(sMessage));
}

void CRadarScreen::RefreshMapContent() {
  Simulator* sim = nullptr;
  if (DisplayRecord* d = Open(*this, sim)) sim->HostRefreshMapContent(*d);
}

void CRadarScreen::RequestRefresh() {
  Simulator* sim = nullptr;
  if (DisplayRecord* d = Open(*this, sim)) sim->HostRequestRefresh(*d);
}

void CRadarScreen::StartTagFunction(const char* sCallsign, const char* sItemPlugInName,
                                    int ItemCode, const char* sItemString,
                                    const char* sFunctionPlugInName, int FunctionId, POINT Pt,
                                    RECT Area) {
  Simulator* sim = nullptr;
  if (DisplayRecord* d = Open(*this, sim))
    sim->HostStartTagFunction(*d, Safe(sCallsign), Safe(sItemPlugInName), ItemCode,
                              Safe(sItemString), Safe(sFunctionPlugInName), FunctionId, Pt, Area);
}

// Unlike the services above, this lookup needs neither an active simulator nor an open display. A
// missing variable gives a null pointer, not an empty string.
const char* CRadarScreen::GetDataFromAsr(const char* sVariableName) {
  DisplayRecord* d = CPlugInHost::Display(*this);
  if (!d || !sVariableName) return nullptr;
  const auto it = d->settings.find(sVariableName);
  return it == d->settings.end() ? nullptr : it->second.c_str();
}

POINT CRadarScreen::ConvertCoordFromPositionToPixel(CPosition Position) {
  DisplayRecord* d = CPlugInHost::Display(*this);
  if (!d) return {};
  const hostsim::ViewScales& s = d->Scales();
  const POINT c = CentreOf(d->radarArea);
  // The mapping is linear about the display centre. For example, with centre x 400, longitude
  // offset 0.5 and `perLon` 100, x is 450. Y subtracts because pixel rows grow downward while
  // latitude grows upward.
  return POINT{ClampPixel(c.x + (Position.m_Longitude - d->centre.m_Longitude) * s.perLon),
               ClampPixel(c.y - (Position.m_Latitude - d->centre.m_Latitude) * s.perLat)};
}

CPosition CRadarScreen::ConvertCoordFromPixelToPosition(POINT Pt) {
  DisplayRecord* d = CPlugInHost::Display(*this);
  if (!d) return {};
  const hostsim::ViewScales& s = d->Scales();
  const POINT c = CentreOf(d->radarArea);
  // This is the inverse of the mapping above. Pixels are whole numbers, so a round trip loses any
  // fraction of a pixel.
  return hostsim::MakePosition(d->centre.m_Latitude + (c.y - Pt.y) / s.perLat,
                               d->centre.m_Longitude + (Pt.x - c.x) / s.perLon);
}

RECT CRadarScreen::GetRadarArea() {
  DisplayRecord* d = CPlugInHost::Display(*this);
  return d ? d->radarArea : RECT{};
}

RECT CRadarScreen::GetChatArea() {
  DisplayRecord* d = CPlugInHost::Display(*this);
  return d ? d->chatArea : RECT{};
}

// ---- CPlugIn ----

CPlugIn::CPlugIn(int CompatibilityCode, const char* sPlugInName, const char* sVersionNumber,
                 const char* sAuthorName, const char* sCopyrightMessage) {
  // The plug-in is registered only if a simulator is active when it is constructed.
  if (Simulator* sim = Simulator::Active())
    sim->HostRegister(this, CompatibilityCode, Safe(sPlugInName), Safe(sVersionNumber),
                      Safe(sAuthorName), Safe(sCopyrightMessage));
}

CPlugIn::~CPlugIn() {
  // The simulator is told so it can drop its reference to this object before the object goes away.
  if (Simulator* sim = Simulator::Active()) sim->HostPluginDestroyed(this);
}

void CPlugIn::RegisterTagItemType(const char* sTypeName, int Code) {
  if (Simulator* sim = Simulator::Active()) sim->HostRegisterTagItemType(Safe(sTypeName), Code);
}

void CPlugIn::RegisterTagItemFunction(const char* sFunctionName, int Code) {
  if (Simulator* sim = Simulator::Active())
    sim->HostRegisterTagItemFunction(Safe(sFunctionName), Code);
}

void CPlugIn::RegisterDisplayType(const char* sDisplayTypeName, bool NeedRadarContent,
                                  bool GeoReferenced, bool CanBeSaved, bool CanBeCreated) {
  if (Simulator* sim = Simulator::Active())
    sim->HostRegisterDisplayType(Safe(sDisplayTypeName), NeedRadarContent, GeoReferenced,
                                 CanBeSaved, CanBeCreated);
}

void CPlugIn::DisplayUserMessage(const char* sHandlerName, const char* sSenderName,
                                 const char* sMessage, bool ShowHandler, bool ShowUnread,
                                 bool ShowUnreadEvenIfBusy, bool StartFlashing,
                                 bool NeedConfirmation) {
  if (Simulator* sim = Simulator::Active())
    sim->HostDisplayUserMessage(Safe(sHandlerName), Safe(sSenderName), Safe(sMessage), ShowHandler,
                                ShowUnread, ShowUnreadEvenIfBusy, StartFlashing, NeedConfirmation);
}

void CPlugIn::OpenPopupList(RECT Area, const char* sTitle, int ColumnNumber) {
  if (Simulator* sim = Simulator::Active())
    sim->HostOpenPopupList(Area, Safe(sTitle), ColumnNumber);
}

void CPlugIn::AddPopupListElement(const char* sString1, const char* sString2, int FunctionId,
                                  bool Selected, int Checked, bool Disabled, bool FixedPosition) {
  if (Simulator* sim = Simulator::Active())
    sim->HostAddPopupListElement(Safe(sString1), Safe(sString2), FunctionId, Selected, Checked,
                                 Disabled, FixedPosition);
}

void CPlugIn::OpenPopupEdit(RECT Area, int FunctionId, const char* sInitialValue) {
  if (Simulator* sim = Simulator::Active())
    sim->HostOpenPopupEdit(Area, FunctionId, Safe(sInitialValue));
}

namespace {

template <class Record, class Container, class Pred>
Record* NextOf(Container& items, const Record* current, Pred visible) {
  bool passed = current == nullptr;
  for (auto& item : items) {
    if (passed && visible(item)) return &item;
    if (&item == current) passed = true;
  }
  return nullptr;
}

hostsim::World* ActiveWorld() {
  Simulator* sim = Simulator::Active();
  return sim ? &sim->world() : nullptr;
}

}  // namespace

// The walk starts from a default handle.
CFlightPlan CPlugIn::FlightPlanSelectFirst() const { return FlightPlanSelectNext(CFlightPlan{}); }

CFlightPlan CPlugIn::FlightPlanSelectNext(CFlightPlan CurrentFlightPlan) const {
  hostsim::World* w = ActiveWorld();
  if (!w) return {};
  const auto* current = CPlugInHost::Plan(CurrentFlightPlan);
  return CPlugInHost::ForPlan<CFlightPlan>(w->NextPlan(current));
}

CFlightPlan CPlugIn::FlightPlanSelect(const char* sCallsign) const {
  hostsim::World* w = ActiveWorld();
  if (!w || !sCallsign) return {};
  return CPlugInHost::ForPlan<CFlightPlan>(w->FindPlan(sCallsign));
}

CFlightPlan CPlugIn::FlightPlanSelectASEL() const {
  hostsim::World* w = ActiveWorld();
  // The ASEL plan is handed out only while it is connected.
  if (!w || !w->aselPlan || !w->aselPlan->connected) return {};
  return CPlugInHost::ForPlan<CFlightPlan>(w->aselPlan);
}

CRadarTarget CPlugIn::RadarTargetSelectFirst() const { return RadarTargetSelectNext(CRadarTarget{}); }

CRadarTarget CPlugIn::RadarTargetSelectNext(CRadarTarget CurrentTarget) const {
  hostsim::World* w = ActiveWorld();
  if (!w) return {};
  const auto* current = CPlugInHost::Target(CurrentTarget);
  return CPlugInHost::ForTarget(w->NextTarget(current));
}

CRadarTarget CPlugIn::RadarTargetSelect(const char* sCallsign) const {
  hostsim::World* w = ActiveWorld();
  if (!w || !sCallsign) return {};
  return CPlugInHost::ForTarget(w->FindTarget(sCallsign));
}

CRadarTarget CPlugIn::RadarTargetSelectASEL() const {
  hostsim::World* w = ActiveWorld();
  if (!w || !w->aselTarget || !w->aselTarget->Visible()) return {};
  return CPlugInHost::ForTarget(w->aselTarget);
}

void CPlugIn::SetASELAircraft(const CFlightPlan FlightPlan) {
  Simulator* sim = Simulator::Active();
  auto* p = CPlugInHost::Plan(FlightPlan);
  // The plan's correlated target is passed along and may be null.
  if (sim && p && p->connected) sim->HostSetAsel(p, p->target);
}

void CPlugIn::SetASELAircraft(const CRadarTarget RadarTarget) {
  Simulator* sim = Simulator::Active();
  auto* t = CPlugInHost::Target(RadarTarget);
  // The target's plan is passed along and may be null.
  if (sim && t && t->Visible()) sim->HostSetAsel(t->plan, t);
}

CController CPlugIn::ControllerMyself() const {
  hostsim::World* w = ActiveWorld();
  return w ? CPlugInHost::ForController(*w, &w->myself) : CController{};
}

CController CPlugIn::ControllerSelectFirst() const { return ControllerSelectNext(CController{}); }

CController CPlugIn::ControllerSelectNext(CController CurrentController) const {
  hostsim::World* w = ActiveWorld();
  if (!w) return {};
  const auto* current = CPlugInHost::Controller(*w, CurrentController);
  // `now` is read once, so every controller in the walk is tested against the same time. The
  // current one is found by address even if it has since gone offline, so the walk continues after
  // it.
  const std::int64_t now = w->now;
  return CPlugInHost::ForController(
      *w, NextOf<hostsim::ControllerRecord>(
              w->controllers, current,
              [now](const hostsim::ControllerRecord& c) { return c.OnlineAt(now); }));
}

CController CPlugIn::ControllerSelect(const char* sCallsign) const {
  hostsim::World* w = ActiveWorld();
  if (!w || !sCallsign) return {};
  return CPlugInHost::ForController(*w, w->FindController(sCallsign));
}

CController CPlugIn::ControllerSelectByPositionId(const char* sPositionId) const {
  hostsim::World* w = ActiveWorld();
  if (!w || !sPositionId) return {};
  return CPlugInHost::ForController(*w, w->FindControllerByPositionId(sPositionId));
}

void CPlugIn::SelectActiveSectorfile() {
  if (Simulator* sim = Simulator::Active()) sim->HostSelectActiveSectorfile();
}

CSectorElement CPlugIn::SectorFileElementSelectFirst(int ElementType) const {
  return SectorFileElementSelectNext(CSectorElement{}, ElementType);
}

CSectorElement CPlugIn::SectorFileElementSelectNext(CSectorElement CurrentElement,
                                                    int ElementType) const {
  hostsim::World* w = ActiveWorld();
  if (!w) return {};
  // An invalid element starts the walk; one that is not of this world ends it.
  std::size_t next = 0;
  if (CurrentElement.IsValid()) {
    const hostsim::SectorElementRecord* current = CPlugInHost::Element(*w, CurrentElement);
    if (!current) return {};
    // The walk resumes one past the current element's index and skips elements of other types. For
    // example, with types [1, 2, 1] and type 1, index 0 leads to index 2.
    next = current->index + 1;
  }
  for (std::size_t i = next; i < w->elements.size(); ++i)
    if (w->elements[i].type == ElementType) return CPlugInHost::ForElement(*w, i);
  return {};
}

int CPlugIn::GetTransitionAltitude() {
  hostsim::World* w = ActiveWorld();
  // Zero without an active world.
  return w ? w->transitionAltitude : 0;
}

int CPlugIn::GetConnectionType() const {
  hostsim::World* w = ActiveWorld();
  // Zero without an active world.
  return w ? w->connectionType : 0;
}

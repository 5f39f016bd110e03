// The host's access to the insides of the interface handles: making a handle
// for a record of the World and finding the record behind a handle.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "host/sim/world.h"

namespace EuroScopePlugIn {

struct HostAccess {
  template <class Handle>
  static Handle ForPlan(hostsim::FlightPlanRecord* plan) {
    Handle h;
    h.m_Plan = plan;
    return h;
  }
  template <class Handle>
  static hostsim::FlightPlanRecord* Plan(const Handle& h) {
    return static_cast<hostsim::FlightPlanRecord*>(h.m_Plan);
  }

  static CRadarTarget ForTarget(hostsim::RadarTargetRecord* target) {
    CRadarTarget h;
    h.m_Target = target;
    return h;
  }
  static hostsim::RadarTargetRecord* Target(const CRadarTarget& h) {
    return static_cast<hostsim::RadarTargetRecord*>(h.m_Target);
  }

  // A report of a target's history (owner = the target) or a plan's own track
  // (owner = null, index -1).
  static CRadarTargetPositionData ForReport(const hostsim::RadarReport* report,
                                            const hostsim::RadarTargetRecord* owner, int index) {
    CRadarTargetPositionData h;
    h.m_Report = report;
    h.m_Owner = owner;
    h.m_Index = index;
    return h;
  }
  static const hostsim::RadarReport* Report(const CRadarTargetPositionData& h) {
    return static_cast<const hostsim::RadarReport*>(h.m_Report);
  }
  static const hostsim::RadarTargetRecord* ReportOwner(const CRadarTargetPositionData& h) {
    return static_cast<const hostsim::RadarTargetRecord*>(h.m_Owner);
  }
  static int ReportIndex(const CRadarTargetPositionData& h) { return h.m_Index; }

  static CController ForController(hostsim::ControllerRecord* c) {
    CController h;
    h.m_Controller = c;
    return h;
  }
  static hostsim::ControllerRecord* Controller(const CController& h) {
    return static_cast<hostsim::ControllerRecord*>(h.m_Controller);
  }

  static CSectorElement ForElement(const hostsim::SectorElementRecord* e) {
    CSectorElement h;
    h.m_Element = e;
    return h;
  }
  static const hostsim::SectorElementRecord* Element(const CSectorElement& h) {
    return static_cast<const hostsim::SectorElementRecord*>(h.m_Element);
  }

  static void SetDisplay(CRadarScreen& screen, hostsim::DisplayRecord* display) {
    screen.m_pHostData = display;
  }
  static hostsim::DisplayRecord* Display(const CRadarScreen& screen) {
    return static_cast<hostsim::DisplayRecord*>(screen.m_pHostData);
  }
};

}  // namespace EuroScopePlugIn

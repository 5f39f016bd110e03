// The host's own class behind the interface handles: it makes a handle for a
// record of the World and finds the record behind a handle. The handles
// befriend it, so the header's public surface stays the host's.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "host/sim/world.h"

namespace EuroScopePlugIn {

class CPlugInHost {
 public:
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
  // (owner = null).
  static CRadarTargetPositionData ForReport(const hostsim::RadarReport* report,
                                            const hostsim::RadarTargetRecord* owner) {
    CRadarTargetPositionData h;
    h.m_Report = report;
    h.m_Target = owner;
    return h;
  }
  static const hostsim::RadarReport* Report(const CRadarTargetPositionData& h) {
    return static_cast<const hostsim::RadarReport*>(h.m_Report);
  }
  static const hostsim::RadarTargetRecord* ReportOwner(const CRadarTargetPositionData& h) {
    return static_cast<const hostsim::RadarTargetRecord*>(h.m_Target);
  }

  // Controllers and sector-file elements are named by their records, which
  // the world keeps in place; a controller handle also names its world.
  static CController ForController(const hostsim::World& world,
                                   const hostsim::ControllerRecord* c) {
    CController h;
    if (c) {
      h.m_Controller = c;
      h.m_Owner = &world;
    }
    return h;
  }
  static const hostsim::ControllerRecord* Controller(const hostsim::World& world,
                                                     const CController& h) {
    if (h.m_Owner != &world) return nullptr;
    return static_cast<const hostsim::ControllerRecord*>(h.m_Controller);
  }

  static CSectorElement ForElement(const hostsim::World& world, std::size_t index) {
    CSectorElement h;
    h.m_Element = &world.elements[index];
    h.m_ElementType = world.elements[index].type;
    return h;
  }
  // The element behind a handle, when it is one of this world's.
  static const hostsim::SectorElementRecord* Element(const hostsim::World& world,
                                                     const CSectorElement& h) {
    const auto* e = static_cast<const hostsim::SectorElementRecord*>(h.m_Element);
    if (!e || e->index >= world.elements.size() || &world.elements[e->index] != e) return nullptr;
    return e;
  }

  static void SetDisplay(CRadarScreen& screen, hostsim::DisplayRecord* display) {
    screen.m_pHostData = display;
  }
  static hostsim::DisplayRecord* Display(const CRadarScreen& screen) {
    return static_cast<hostsim::DisplayRecord*>(screen.m_pHostData);
  }
  static void SetPlugIn(CRadarScreen& screen, CPlugIn* plugin) { screen.m_pPlugIn = plugin; }
};

}  // namespace EuroScopePlugIn

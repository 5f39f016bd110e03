// Traffic tests draw the phases of a display at EHAM onto their own
// recording surface and look at the records and at the screen objects the
// host got. The display's centre is the airport, 200 pixels a nautical mile,
// so a target `dx`, `dy` pixels from the centre is placed by At(dx, dy).
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "display_test_support.h"
#include "platform/surface.h"
#include "stands/stands_state.h"

namespace display_test {

class TrafficTest : public DisplayTest {
 protected:
  static constexpr double CentreLat = 52.30;
  static constexpr double CentreLon = 4.75;
  static constexpr int CentreX = 640;
  static constexpr int CentreY = 400;

  void ResetState() override {
    DisplayTest::ResetState();
    ResetStandsState();
    ResetInteractionState();
  }
  void TearDown() override {
    if (dc_) DeleteDC(dc_);
    DisplayTest::TearDown();
  }

  // The pixel (CentreX + dx, CentreY + dy) as a position.
  static EuroScopePlugIn::CPosition Pixel(int dx, int dy) {
    const double perLat = 200.0 * 60.0;
    const double perLon = perLat * std::cos(CentreLat * 0.017453292519943295);
    return At(CentreLat - dy / perLat, CentreLon + dx / perLon);
  }

  // A display of EHAM in ground or tower mode.
  void OpenDisplay(const char* mode = "GroundMode") {
    AddAirport();
    hostsim::DisplayRecord& d = Sim().AddDisplay("Apronis display", {{mode, "EHAM"}});
    d.centre = At(CentreLat, CentreLon);
    Sim().Start();
  }

  // A target with one report at (dx, dy) and, unless `withPlan` is false, a
  // correlated plan.
  hostsim::RadarReport& AddTarget(const std::string& callsign, int dx, int dy, bool withPlan = true) {
    if (withPlan) Sim().AddFlightPlan(callsign).received = true;
    hostsim::RadarTargetRecord& target = Sim().AddRadarTarget(callsign);
    const EuroScopePlugIn::CPosition p = Pixel(dx, dy);
    hostsim::RadarReport& report = Sim().AddReport(target, Sim().started() ? Sim().now() : 0, p.m_Latitude,
                                                   p.m_Longitude);
    report.pressureAltitude = report.flightLevel = 0;
    return report;
  }
  hostsim::FlightPlanRecord& Plan(const std::string& callsign) { return *Sim().world().FindPlan(callsign); }

  // Phases 1 and 2 of display 0 on a fresh recording surface; the screen
  // objects of the host are those of this drawing only.
  const std::vector<platform::DrawRecord>& Draw() {
    return DrawPhases({EuroScopePlugIn::REFRESH_PHASE_BEFORE_TAGS, EuroScopePlugIn::REFRESH_PHASE_AFTER_TAGS});
  }
  const std::vector<platform::DrawRecord>& DrawPhases(std::initializer_list<int> phases) {
    FreshSurface();
    for (int phase : phases) Screen().OnRefresh(dc_, phase);
    return platform::Records(dc_);
  }

  // A fresh 1280 x 800 recording surface; the host forgets the screen
  // objects of earlier drawings.
  HDC FreshSurface() {
    if (dc_) DeleteDC(dc_);
    dc_ = platform::CreateSurfaceDC(1280, 800, platform::Backend::Recording);
    Sim().world().displays[0].objects.clear();
    return dc_;
  }

  // The records of one kind, leaving out those of the top bar, which is
  // drawn over the top 21 pixels after the aircraft.
  std::vector<platform::DrawRecord> Drawn(platform::DrawOp op) const {
    std::vector<platform::DrawRecord> out;
    for (const auto& r : platform::Records(dc_)) {
      if (r.op == op && !OnTopBar(r)) out.push_back(r);
    }
    return out;
  }
  HDC LastDc() const { return dc_; }
  static bool OnTopBar(const platform::DrawRecord& r) {
    constexpr int kBarBottom = 21;
    for (const POINT& p : r.points) {
      if (p.y > kBarBottom) return false;
    }
    return r.rect.bottom <= kBarBottom;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& r : Drawn(platform::DrawOp::Text)) out.push_back(r.text);
    return out;
  }
  const platform::DrawRecord* TextRecord(const std::string& text) const {
    for (const auto& r : platform::Records(dc_)) {
      if (r.op == platform::DrawOp::Text && r.text == text) return &r;
    }
    return nullptr;
  }

  const hostsim::ScreenObject* Object(int type, const std::string& id) {
    for (const auto& o : Sim().world().displays[0].objects) {
      if (o.type == type && o.id == id) return &o;
    }
    return nullptr;
  }
  std::vector<hostsim::ScreenObject> Objects(int type) {
    std::vector<hostsim::ScreenObject> out;
    for (const auto& o : Sim().world().displays[0].objects) {
      if (o.type == type) out.push_back(o);
    }
    return out;
  }

  // The top bar's and the menus' objects (types 15 and 99 but the
  // background) as "type id [left,top,right,bottom]".
  std::vector<std::string> MenuObjectLines() {
    std::vector<std::string> out;
    for (const auto& o : Sim().world().displays[0].objects) {
      if ((o.type != 15 && o.type != 99) || o.id == "rwbg") continue;
      out.push_back(std::to_string(o.type) + " " + std::string(o.id) + " [" + std::to_string(o.area.left) + "," +
                    std::to_string(o.area.top) + "," + std::to_string(o.area.right) + "," +
                    std::to_string(o.area.bottom) + "]");
    }
    return out;
  }

  // The labels' own objects among those of a type (their fields carry a
  // colon and the field code).
  std::vector<hostsim::ScreenObject> Labels(int type) {
    std::vector<hostsim::ScreenObject> out;
    for (const auto& o : Objects(type)) {
      if (o.id.find(':') == std::string::npos) out.push_back(o);
    }
    return out;
  }

 private:
  HDC dc_ = nullptr;
};

}  // namespace display_test

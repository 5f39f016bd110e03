#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/sim/world.h"
#include "shared/geodesy.h"
#include "stands/stands_data.h"
#include "support/stand_records.h"

namespace {

using apronis_test::At;
using EuroScopePlugIn::CPosition;
using Indexes = std::vector<std::uint32_t>;

constexpr double kCell = 1.0 / 512;   // degrees
constexpr double kRadius = 40 / 1852.0;  // NM
// The radius in degrees of latitude by the host's distance.
const double kRadiusDeg = kRadius / hostsim::GreatCircleDistance(At(0, 0), At(1, 0));

Stand Circle(double lat, double lon, double radius = kRadius) {
  Stand s;
  s.icao = "EHAM";
  s.name = "C";
  s.geometry = {At(lat, lon)};
  s.centre = s.geometry.front();
  s.radius = radius;
  return s;
}

Stand Polygon(std::vector<CPosition> vertices) {
  Stand s;
  s.icao = "EHAM";
  s.name = "P";
  s.geometry = std::move(vertices);
  s.centre = s.geometry.front();
  return s;
}

Indexes CandidatesAt(const StandIndex& index, const CPosition& p) {
  Indexes out;
  index.Candidates(p, out);
  return out;
}

// Positions on and just inside the edge of every stand, round the circles
// and near the polygons' corners, also written a turn of the globe away.
std::vector<CPosition> Probes(const std::vector<Stand>& stands) {
  std::vector<CPosition> probes;
  for (const Stand& s : stands) {
    if (s.radius > 0) {
      for (int bearing = 0; bearing < 360; bearing += 5) {
        for (double f : {0.0, 0.5, 0.99, 0.999, 1.0}) {
          probes.push_back(hostsim::GreatCircleDestination(s.geometry.front(), bearing, s.radius * f));
        }
      }
      continue;
    }
    CPosition mid;
    for (const CPosition& v : s.geometry) {
      mid.m_Latitude += v.m_Latitude / static_cast<double>(s.geometry.size());
      mid.m_Longitude += v.m_Longitude / static_cast<double>(s.geometry.size());
    }
    for (const CPosition& v : s.geometry) {
      for (double f : {1e-9, 1e-3, 0.5}) {
        probes.push_back(At(v.m_Latitude + f * (mid.m_Latitude - v.m_Latitude),
                            v.m_Longitude + f * (mid.m_Longitude - v.m_Longitude)));
      }
    }
  }
  const std::size_t n = probes.size();
  for (std::size_t i = 0; i < n; ++i) {
    probes.push_back(At(probes[i].m_Latitude, probes[i].m_Longitude + 360));
    probes.push_back(At(probes[i].m_Latitude, probes[i].m_Longitude - 360));
  }
  return probes;
}

// Every stand that holds a position must be among its candidates, whatever
// side of a cell border, the antimeridian or a pole it lies on.
TEST(StandIndexTest, CandidatesHoldEveryStandContainingThePosition) {
  const double row = 52 + 100 * kCell;    // a cell border of latitude
  const double column = 4 + 300 * kCell;  // a cell border of longitude
  const double columnRadius = kRadiusDeg / std::cos(row * DegToRad);
  Stand headed = Circle(row + 3 * kCell, column);
  headed.heading = 270;
  std::vector<Stand> stands = {
      // Circles reaching just across a border from each side.
      Circle(row + 0.98 * kRadiusDeg, column + 5 * kCell),
      Circle(row - 0.98 * kRadiusDeg, column + 5 * kCell),
      Circle(row + 5 * kCell, column + 0.98 * columnRadius),
      Circle(row + 5 * kCell, column - 0.98 * columnRadius),
      headed,
      // Across the antimeridian, from either side.
      Circle(-33.9, 179.9999),
      Circle(-33.9, -179.9999),
      // So far north that a cell is narrow, and around a pole.
      Circle(88.5, 10),
      Circle(89.9999, -70),
      Circle(-89.9995, 0, 100 / 1852.0),
      // A circle much larger than a cell.
      Circle(40, -3, 300),
      // Polygons on cell borders, a hair's breadth across them and across
      // the antimeridian (written with longitudes past 180).
      Polygon({At(row, column), At(row + kCell, column), At(row + kCell, column + kCell), At(row, column + kCell)}),
      Polygon({At(row + 0.0004, column + 3e-6), At(row - 3e-6, column - 0.0003), At(row + 0.0004, column - 0.0006)}),
      Polygon({At(10, 179.9996), At(10.0004, 180.0003), At(9.9997, 180.0005)}),
  };
  StandIndex index;
  index.Update(stands);
  std::vector<int> held(stands.size(), 0);
  for (const CPosition& p : Probes(stands)) {
    const Indexes candidates = CandidatesAt(index, p);
    ASSERT_TRUE(std::is_sorted(candidates.begin(), candidates.end()));
    ASSERT_EQ(std::adjacent_find(candidates.begin(), candidates.end()), candidates.end());
    for (std::uint32_t i = 0; i < stands.size(); ++i) {
      const int heading = stands[i].heading >= 0 ? static_cast<int>(stands[i].heading) : 0;
      if (!stands[i].ContainsPosition(p, heading)) continue;
      ++held[i];
      EXPECT_TRUE(std::binary_search(candidates.begin(), candidates.end(), i))
          << "stand " << i << " holds " << p.m_Latitude << ", " << p.m_Longitude;
    }
  }
  for (std::size_t i = 0; i < stands.size(); ++i) EXPECT_GT(held[i], 0) << "stand " << i << " held no probe";
}

TEST(StandIndexTest, FarStandsAreLeftOutAndPositionsOffTheGlobeGetAll) {
  const std::vector<Stand> stands = {
      Circle(52.30, 4.76),
      Circle(52.31, 4.77),
      Circle(89.9999, 0),       // round a pole: tested everywhere
      Circle(40, -3, 300),      // too large for the grid
      Stand{},                  // no outline: contains nothing
      Polygon({At(1, -179), At(2, 179), At(1.5, 0)}),  // far too large for the grid
  };
  StandIndex index;
  index.Update(stands);
  EXPECT_EQ(CandidatesAt(index, At(52.30, 4.76)), (Indexes{0, 2, 3, 5}));
  EXPECT_EQ(CandidatesAt(index, At(52.31, 4.77 + 360)), (Indexes{1, 2, 3, 5}));
  EXPECT_EQ(CandidatesAt(index, At(-20, 100)), (Indexes{2, 3, 5}));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const CPosition& off : {At(90.5, 4.76), At(nan, 4.76), At(52.30, nan), At(52.30, HUGE_VAL)}) {
    EXPECT_EQ(CandidatesAt(index, off), (Indexes{0, 1, 2, 3, 4, 5}));
  }
}

// The stands store's records are changed in place (by tests, and by a
// reload that keeps the count): the index follows them.
TEST(StandIndexTest, RebuiltWhenRecordsChangeInPlace) {
  std::vector<Stand> stands = {Circle(52.30, 4.76), Circle(52.30, 4.78), Circle(52.30, 4.80)};
  stands[0].name = "b12";
  stands[1].name = "B12";
  stands[2].name = "b12";  // a copy of the first
  StandIndex index;
  index.Update(stands);
  EXPECT_EQ(std::vector(index.WithStateText("EHAM/b12").begin(), index.WithStateText("EHAM/b12").end()),
            (Indexes{0, 2}));
  EXPECT_EQ(std::vector(index.WithUpperCaseText("EHAM/B12").begin(), index.WithUpperCaseText("EHAM/B12").end()),
            (Indexes{0, 1, 2}));
  EXPECT_TRUE(index.WithStateText("EHRD/B12").empty());
  EXPECT_EQ(index.StateText(1), "EHAM/B12");

  stands[1].geometry[0] = At(52.35, 4.78);
  stands[2].name = "C1";
  index.Update(stands);
  EXPECT_EQ(CandidatesAt(index, At(52.30, 4.78)), Indexes{});
  EXPECT_EQ(CandidatesAt(index, At(52.35, 4.78)), Indexes{1});
  EXPECT_EQ(std::vector(index.WithStateText("EHAM/b12").begin(), index.WithStateText("EHAM/b12").end()), Indexes{0});
  EXPECT_EQ(index.StateText(2), "EHAM/C1");
}

}  // namespace

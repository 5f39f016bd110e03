// Cost of the geometry and coordinate helpers that run per target and per
// map line: great-circle distance, point-in-polygon on a 100-vertex polygon
// and reading a latitude/longitude pair.
//
// Run: build/release/bench/bench_shared_helpers (docs/performance.md).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/sim/world.h"
#include "shared/coordinates.h"
#include "shared/geodesy.h"

namespace {

using EuroScopePlugIn::CPosition;

CPosition Pos(double lat, double lon) { return hostsim::MakePosition(lat, lon); }

void BM_GeoDistance(benchmark::State& state) {
  const bool rhumb = state.range(0) != 0;
  CPosition a = Pos(52.3086, 4.7639);
  const CPosition b = Pos(50.0333, 8.5706);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(GeoDistance(a, b, rhumb));
  }
}
BENCHMARK(BM_GeoDistance)->Arg(0)->Arg(1)->ArgName("rhumb");

void BM_PointInPolygon100(benchmark::State& state) {
  // A star-shaped apron outline: 100 vertices around a centre, radius varying.
  std::vector<CPosition> polygon;
  for (int i = 0; i < 100; ++i) {
    const double angle = i * 2 * 3.141592653589793 / 100;
    const double r = 0.01 * (1.0 + 0.3 * std::sin(7 * angle));
    polygon.push_back(Pos(52.3 + r * std::cos(angle), 4.76 + r * std::sin(angle) * 1.6));
  }
  CPosition p = Pos(52.301, 4.761);
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(PointInPolygon(p, polygon));
  }
}
BENCHMARK(BM_PointInPolygon100);

void BM_ParseLatLon(benchmark::State& state) {
  // Texts as the maps and stands files write them, in turn.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"52.308611", "4.763889"},
      {"N052.18.31.000", "E004.45.50.000"},
      {"521831.5N", "0044550.0E"},
      {"52\xB0" "18'31\"N", "4\xB0" "45'50\"E"},
  };
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& t = texts[i++ % texts.size()];
    benchmark::DoNotOptimize(ParseLatLon(t.first, t.second));
  }
}
BENCHMARK(BM_ParseLatLon);

}  // namespace

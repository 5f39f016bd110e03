// The maps file of the benchmarks that draw a busy airport: about 50,000
// points in maps of about a hundred points each on three layers (aprons,
// taxiways with dashed centre lines, buildings, stands, lights and names).
#pragma once

#include <cmath>
#include <string>

namespace bench_maps {

constexpr int kMapPoints = 50000;

inline std::string Coordinate(double value) { return std::to_string(value); }

inline std::string PointLine(double lat, double lon) { return Coordinate(lat) + " " + Coordinate(lon) + "\n"; }

// An airport of about 4.2 by 2.6 NM around the display's centre, in maps of
// about a hundred points each on three layers.
inline std::string BenchMapsText() {
  std::string text =
      "//VERSION:bench-1\n"
      "COLORDEF:Apron:70:70:70\nCOLORDEF:Edge:200:200:200\nCOLORDEF:Grass:28:52:28\n"
      "COLORDEF:Taxiway:84:84:84\nCOLORDEF:TaxiLine:230:190:0\nCOLORDEF:Light:40:220:90\n"
      "COLORDEF:Building:120:160:255\nCOLORDEF:Name:210:210:210\n"
      "LINESTYLEDEF:Centre:SOLID:-:12,8\n"
      "SYMBOLDEF:Stand\nMOVETO:-4:0\nLINETO:5:0\nMOVETO:0:-4\nLINETO:0:5\n"
      "SYMBOLDEF:Light\nELLIPSE:0:0:1\n"
      "DEFAULT_GLOBAL\n";
  int points = 0;
  for (int map = 0; points < kMapPoints; ++map) {
    const double lat0 = 52.281 + (map % 22) * 0.002;
    const double lon0 = 4.700 + (map / 22 % 22) * 0.0052;
    text += "MAP:Part " + std::to_string(map) + "\nFOLDER:Bench\nLAYER:" + std::to_string(1 + map % 3) +
            "\nACTIVE:1\n";
    // An apron with its edge, or a hatched grass area without one.
    if (map % 5 == 4) {
      text += "COLOR:Grass:Grass\nCOORDTYPE:OTHER:REGION_FILLONLY:/:100\n";
    } else {
      text += "COLOR:Edge:Apron\nCOORDTYPE:OTHER:REGION\n";
    }
    for (int k = 0; k < 8; ++k) {
      const double angle = k * 0.7853981633974483;
      text += PointLine(lat0 + 0.0008 + 0.0006 * std::sin(angle), lon0 + 0.0026 + 0.0016 * std::cos(angle));
    }
    points += 8;
    // A wide taxiway of thirty points.
    text += "COLOR:Taxiway\nSTYLE:SOLID|ROUND|ROUND:5\nCOORDTYPE:OTHER:POLYLINE\n";
    for (int k = 0; k < 30; ++k) {
      text += PointLine(lat0 + 0.0016 + 0.00008 * (k % 2), lon0 + k * 0.00017);
    }
    points += 30;
    // Dashed centre lines.
    text += "COLOR:TaxiLine\nSTYLE:Centre:1\n";
    for (int i = 0; i < 20; ++i) {
      const double lat = lat0 + i * 0.00006;
      text += "LINE:" + Coordinate(lat) + ":" + Coordinate(lon0) + ":" + Coordinate(lat + 0.0003) + ":" +
              Coordinate(lon0 + 0.0004 + i * 0.00002) + "\n";
    }
    points += 40;
    // A building outline.
    text += "COLOR:Building\nSTYLE:SOLID:1\nCOORDTYPE:OTHER:POLYGON\n";
    for (int k = 0; k < 6; ++k) {
      const double angle = k * 1.0471975511965976;
      text += PointLine(lat0 + 0.0004 + 0.0002 * std::sin(angle), lon0 + 0.0040 + 0.0003 * std::cos(angle));
    }
    points += 6;
    // Stands, lights and names.
    text += "COLOR:Edge\n";
    for (int k = 0; k < 8; ++k) {
      text += "SYMBOL:Stand:" + Coordinate(lat0 + 0.0002) + ":" + Coordinate(lon0 + 0.0006 * k) + "\n";
    }
    text += "COLOR:Light:Light\n";
    for (int k = 0; k < 8; ++k) {
      text += "SYMBOL:Light:" + Coordinate(lat0 + 0.0012) + ":" + Coordinate(lon0 + 0.0006 * k + 0.0003) + "\n";
    }
    text += "COLOR:Name\n";
    for (int k = 0; k < 4; ++k) {
      text += "TEXT:" + Coordinate(lat0 + 0.0001) + ":" + Coordinate(lon0 + 0.0012 * k) + ":" +
              static_cast<char>('A' + map % 26) + std::to_string(k + 1) + "\n";
    }
    points += 20;
  }
  return text;
}

}  // namespace bench_maps

// The QNH window's conversions and the wind rose's speeds, components,
// directions and far ends.
#include <gtest/gtest.h>

#include <string>

#include "display/weather_values.h"
#include "shared/geodesy.h"

namespace {

TEST(WeatherValuesTest, QnhColumnsConvertTheReportedValue) {
  struct Case {
    int reported;
    int displayUnits;
    int units;
    std::string shown;  // value and unit label of each column
  };
  const Case cases[] = {
      {1013, 0, 3, "1013 hPa"},
      {1013, 1, 3, "2991 inHg"},
      {2992, 1, 3, "1013 hPa"},
      {2992, 2, 3, "759 mmHg"},
      {1013, 2, 3, "759 mmHg"},
      {2992, 0, 0, "2992 inHg"},
      {1013, 3, 3, "1013 hPa|2991 inHg|759 mmHg"},
      {2992, 3, 1, "2992 inHg|1013 hPa"},
      {1013, 3, 2, "1013 hPa|759 mmHg"},
      {1013, 3, 0, "1013 hPa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const PressureColumns columns = QnhWindowColumns(c.displayUnits, c.units);
    std::string shown;
    for (int i = 0; i < columns.Count; ++i) {
      if (i > 0) shown += "|";
      shown += std::to_string(PressureInColumn(c.reported, columns.Columns[i]));
      shown += PressureUnitLabel(c.reported, columns.Columns[i]);
    }
    EXPECT_EQ(shown, c.shown);
  }
  EXPECT_EQ(PressureDashes(PressureColumn::Mercury), "---");
  EXPECT_EQ(PressureDashes(PressureColumn::Other), "----");
}

TEST(WeatherValuesTest, WindRoseQfeInEveryUnit) {
  // At sea level the QFE is the QNH in the unit asked for.
  EXPECT_EQ(WindRoseQfeText(1013, 1.0, 0), "1013 HPA");
  EXPECT_EQ(WindRoseQfeText(2992, 1.0, 0), "2992 INHG");
  EXPECT_EQ(WindRoseQfeText(2992, 1.0, 1), "1013 HPA");
  EXPECT_EQ(WindRoseQfeText(1013, 1.0, 2), "2991 INHG");
  EXPECT_EQ(WindRoseQfeText(1013, 1.0, 3), "759 MMHG");
  EXPECT_EQ(WindRoseQfeText(2992, 1.0, 3), "759 MMHG");
  // 1000 ft up: 37 hPa less, cut toward zero.
  EXPECT_EQ(WindRoseQfeText(1013, PressureRatio(1000), 1), "976 HPA");
}

TEST(WeatherValuesTest, WindSpeedUnitsAndComponents) {
  EXPECT_EQ(WindSpeedUnit(0, 1), "MPS");
  EXPECT_EQ(WindSpeedUnit(3, 0), "KMH");
  EXPECT_DOUBLE_EQ(WindSpeedFactor(1, 1), 1.9438444924406046);
  EXPECT_DOUBLE_EQ(WindSpeedFactor(0, 2), 1.0);

  struct Case {
    double heading;
    int direction;
    int speed;
    double factor;
    int head;
    int cross;
  };
  const Case cases[] = {
      {270, 300, 20, 1.0, 17, 10},   // from the right, ahead
      {270, 90, 20, 1.0, -20, 0},    // straight behind
      {270, 240, 20, 1.0, 17, -10},  // from the left
      {90, 360, 10, 1.0, 0, -10},    // across from the left
      {270, 270, 10, 1.852, 19, 0},  // in kilometres per hour
  };
  for (const Case& c : cases) {
    const WindComponents w = RunwayWindComponents(c.heading, c.direction, c.speed, c.factor);
    EXPECT_EQ(w.Head, c.head) << c.heading << " " << c.direction;
    EXPECT_EQ(w.Cross, c.cross) << c.heading << " " << c.direction;
  }
}

TEST(WeatherValuesTest, MagneticDirectionsAndFarEnds) {
  EXPECT_EQ(MagneticWindDirection(270, 3.0), 270);
  EXPECT_EQ(MagneticWindDirection(270, -5.0), 280);  // halves away from zero
  EXPECT_EQ(MagneticWindDirection(5, 14.0), 355);
  EXPECT_EQ(MagneticWindDirection(360, 0.0), 0);
  EXPECT_EQ(FarRunwayEnd("27"), "09");
  EXPECT_EQ(FarRunwayEnd("09L"), "27R");
  EXPECT_EQ(FarRunwayEnd("18"), "36");
  EXPECT_EQ(FarRunwayEnd("36C"), "18C");
  EXPECT_EQ(FarRunwayEnd(""), "18");
}

}  // namespace

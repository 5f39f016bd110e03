// Label fields from the radar target and the controllers' clearances:
// CALLSIGN, FLTID, FLTID_E, ASSR, ASSR_E, TSSR, AFL, AFL+VS, VS, CFL, GS,
// AHDG and DEP.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "interaction/labels/label_field_rules.h"
#include "settings/display_data.h"
#include "shared/flightplan_lookups.h"
#include "shared/kinematics.h"
#include "shared/state.h"

namespace {

// Hundreds of feet, rounded, kept within 0 to 999.
int Hundreds(double feet) { return static_cast<int>(std::lround(std::clamp(feet / 100.0, 0.0, 999.0))); }

// An altitude: three digits (two with units digit 2), more when the number
// has them; "A" in front for prefix digits 0 and 1.
std::string AltitudeText(double feet, int units, int prefix) {
  // Zero-padded to the width but never cut short. With units 3, 3500 ft gives 35, shown as "035",
  // and prefix 0 makes it "A035". With units 2 it is "35". 12500 ft stays "125" even with units 2.
  std::string text = fmt::format("{:0{}d}", Hundreds(feet), units == 2 ? 2 : 3);
  if (prefix == 0 || prefix == 1) text.insert(0, "A");
  return text;
}

// A flight level: three digits; "F" in front for prefix digits 1 and 2, else
// a blank with units digit 4.
std::string LevelText(double feet, int units, int prefix) {
  // The level is given in feet, so 35000 gives "350"; prefix 1 or 2 gives "F350", and units 4
  // without an F gives " 350", four columns wide.
  std::string text = fmt::format("{:03d}", Hundreds(feet));
  if (prefix == 1 || prefix == 2) {
    text.insert(0, "F");
  } else if (units == 4 && text.size() < 4) {
    text.insert(0, " ");
  }
  return text;
}

// The thresholds are strict, so exactly ±300 ft/min shows a blank. With descentV set, a descent
// shows "v" instead of "|".
std::string ClimbSign(int feetPerMinute, bool descentV) {
  if (feetPerMinute < -300) return descentV ? "v" : "|";
  if (feetPerMinute > 300) return "^";
  return " ";
}

// Pro mode lets a transponder without altitude, or a target without a
// secondary return, show no level.
bool HasNoAltitude(const LabelItemContext& c) {
  // Outside pro mode every target shows a level.
  if (!gShared.Equip_ProMode) return false;
  // A radar flag value under 2 counts as no secondary return, so no level is shown.
  if (c.Position.GetRadarFlags() < 2) return true;
  EuroScopePlugIn::CPlugIn* host = c.Screen.GetPlugIn();
  // Without a host plug-in the transponder check is skipped and the level is shown.
  return host && IsNonAltitudeTransponder(host->FlightPlanSelect(c.TargetCallsign.c_str()));
}

// The AFL text with the given prefix digit.
std::string CurrentLevelText(const LabelItemContext& c, int units, int prefix) {
  const int pressureAltitude = c.Position.GetPressureAltitude();
  // The 50 ft margin keeps a target at the transition altitude on the altitude side. With
  // transition 5000, pressure altitude 5040 gives "A050" (prefix 0), while 5060 switches to the
  // flight level text.
  if (pressureAltitude < c.Display.TransitionAltitude + 50) return AltitudeText(pressureAltitude, units, prefix);
  return LevelText(c.Position.GetFlightLevel(), units, prefix);
}

// With units 4 the text is padded to four columns, matching LevelText's leading blank.
std::string NoAltitudeText(int units) { return units == 4 ? " AFL" : "AFL"; }

std::string AssignedCode(const LabelItemContext& c) {
  return HostLabelText(c.Plan.GetControllerAssignedData().GetSquawk());
}

// "H" and the assigned heading; empty without one.
std::string AssignedHeadingText(const LabelItemContext& c) {
  const int heading = c.Plan.GetControllerAssignedData().GetAssignedHeading();
  // A heading of 0 means none is assigned; 90 gives "H090".
  return heading != 0 ? fmt::format("H{:03d}", heading) : std::string();
}

}  // namespace

FieldResult CallsignField(const LabelItemContext& c, LabelItemOption) {
  // In pro mode the label falls back step by step: first the correlated plan's callsign, then the
  // reported code, then "----".
  if (!gShared.Equip_ProMode) return FieldText(c.TargetCallsign);
  if (c.PlanValid) return FieldText(HostLabelText(c.Plan.GetCallsign()));
  if (c.Secondary) return FieldText(HostLabelText(c.Position.GetSquawk()));
  return FieldText("----");
}

FieldResult FlightIdField(const LabelItemContext& c, LabelItemOption option) {
  // Blank for an unidentified target; option value 1 also limits the field to pro mode.
  if (!c.Identified || (option.Value == 1 && !gShared.Equip_ProMode)) return {};
  return FieldText(c.TargetCallsign);
}

FieldResult FlightIdMismatchField(const LabelItemContext& c, LabelItemOption) {
  // Shown only when an identified, correlated target's callsign differs from its plan's callsign.
  // A hovered label shows the full callsign, any other label shows "S", both in the warning
  // colour.
  if (!c.Identified || !c.PlanValid || HostText(c.Plan.GetCallsign()) == c.TargetCallsign) return {};
  return FieldText(c.Hovered ? c.TargetCallsign : "S", TextClass::WarningColour);
}

FieldResult AssignedCodeField(const LabelItemContext& c, LabelItemOption option) {
  if (!c.PlanValid) return {};
  // Option value 1 puts "A" in front, so assigned code 4321 shows as "A4321".
  return FieldText(std::string(option.Value == 1 ? "A" : "").append(AssignedCode(c)));
}

FieldResult AssignedCodeMismatchField(const LabelItemContext& c, LabelItemOption option) {
  if (!c.PlanValid) return {};
  const std::string assigned = AssignedCode(c);
  // No assigned code shows nothing, and neither does a pro-mode target that is neither secondary
  // nor identified.
  if (assigned.empty() || (gShared.Equip_ProMode && !c.Secondary && !c.Identified)) return {};
  // A reported code that matches the assigned one is no mismatch.
  if (assigned == HostText(c.Position.GetSquawk())) return {};
  return FieldText(std::string(option.Value == 1 ? "A" : "").append(assigned), TextClass::WarningColour);
}

FieldResult ReportedCodeField(const LabelItemContext& c, LabelItemOption) {
  // The same pro-mode rule as ASSR_E hides the code of a target that is neither secondary nor
  // identified.
  if (gShared.Equip_ProMode && !c.Secondary && !c.Identified) return {};
  return FieldText(HostLabelText(c.Position.GetSquawk()));
}

FieldResult LevelField(const LabelItemContext& c, LabelItemOption option) {
  if (HasNoAltitude(c)) return FieldText(NoAltitudeText(option.Units()));
  // AFL takes its prefix from the tens digit, whereas AFL+VS takes it from the hundreds digit and
  // uses the tens digit for the descent sign.
  return FieldText(CurrentLevelText(c, option.Units(), option.Tens()));
}

FieldResult LevelAndClimbField(const LabelItemContext& c, LabelItemOption option) {
  // The trailing blank keeps the column that the climb sign would take.
  if (HasNoAltitude(c)) return FieldText(NoAltitudeText(option.Units()) + " ");
  return FieldText(CurrentLevelText(c, option.Units(), option.Hundreds()) +
                    ClimbSign(c.Target.GetVerticalSpeed(), option.Tens() == 1));
}

FieldResult ClimbField(const LabelItemContext& c, LabelItemOption option) {
  // A blank keeps the field one column wide.
  if (HasNoAltitude(c)) return FieldText(" ");
  return FieldText(ClimbSign(c.Target.GetVerticalSpeed(), option.Value == 1));
}

FieldResult ClearedLevelField(const LabelItemContext& c, LabelItemOption option) {
  if (!c.PlanValid) return {};
  const int units = option.Units();
  // Cleared for an approach or a visual approach.
  const int assigned = c.Plan.GetControllerAssignedData().GetClearedAltitude();
  // Units 4 pads these to four columns, like LevelText.
  if (assigned == 1) return FieldText(units == 4 ? "  CA" : "CA");
  if (assigned == 2) return FieldText(units == 4 ? "  VA" : "VA");

  const double cleared = c.Plan.GetClearedAltitude();
  // A clearance that rounds to zero hundreds, that is under 50 ft, counts as none.
  if (std::lround(cleared / 100.0) == 0) return {};
  // At or below the transition altitude, the clearance is shown as an altitude.
  const bool asAltitude = cleared <= c.Display.TransitionAltitude;
  // Tens digit 0 hides a clearance the aircraft has reached.
  if (option.Tens() == 0 && !HasNoAltitude(c)) {
    const double current = asAltitude ? c.Position.GetPressureAltitude() : c.Position.GetFlightLevel();
    // The current value is read in the same terms as the clearance. For example, cleared 35000
    // against flight level 34800 is 200 apart, under 300, so the field is hidden.
    if (std::abs(current - cleared) < 300) return {};
  }
  return FieldText(asAltitude ? AltitudeText(cleared, units, option.Hundreds())
                               : LevelText(cleared, units, option.Hundreds()));
}

FieldResult GroundSpeedField(const LabelItemContext& c, LabelItemOption option) {
  // The clamp turns a negative speed into 0 and keeps lround within range.
  const double speed = std::clamp(CalcGS(c.Target), 0.0, 1e6);
  switch (option.Units()) {
    // Tens of knots in two digits: 246 kt gives 25, shown as "25", and anything above 994 kt is
    // capped at "99".
    case 1: return FieldText(fmt::format("{:02d}", std::min<long>(std::lround(speed / 10), 99)));
    // Rounded to 10 knots: 246 kt gives 250, shown as "250".
    case 2: return FieldText(fmt::format("{:03d}", std::min<long>(std::lround(speed / 10) * 10, 999)));
    case 3: {
      // Without reported ground speed, the computed speed is shown with one decimal, capped at
      // 999.9.
      if (!gShared.System_UseReportedGS) return FieldText(fmt::format("{:.1f}", std::min(speed, 999.9)));
      const long whole = std::lround(speed);
      // Under 0.5 kt rounds to 0, shown as "0.0".
      if (whole < 1) return FieldText("0.0");
      // A tenths digit from the position, so the figure does not stand still.
      const double longitude = std::clamp(c.Position.GetPosition().m_Longitude, -360.0, 360.0);
      // The fifth decimal of the longitude, rounded: longitude 8.123456 times 100000 is 812345.6,
      // which rounds to 812346, giving digit 6, so 246 kt shows as "246.6".
      const long digit = std::labs(std::lround(longitude * 100000)) % 10;
      return FieldText(fmt::format("{}.{}", std::min(whole, 999L), digit));
    }
    // Any other units digit gives whole knots in three digits, capped at 999.
    default: return FieldText(fmt::format("{:03d}", std::min<long>(std::lround(speed), 999)));
  }
}

FieldResult AssignedHeadingField(const LabelItemContext& c, LabelItemOption option) {
  if (!c.PlanValid) return {};
  std::string text = AssignedHeadingText(c);
  // Units digit 1 falls back to the direct-to point name when no heading is assigned.
  if (text.empty() && option.Units() == 1) text = HostLabelText(c.Plan.GetControllerAssignedData().GetDirectToPointName());
  return FieldText(std::move(text));
}

FieldResult DepartureClearanceField(const LabelItemContext& c, LabelItemOption) {
  if (!c.PlanValid) return {};
  std::string text = AssignedHeadingText(c);
  // Falls back to the SID name, but only once the flight plan data has been received.
  if (text.empty() && c.PlanData.IsReceived()) text = HostLabelText(c.PlanData.GetSidName());
  return FieldText(std::move(text));
}

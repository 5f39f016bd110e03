// Label fields from the flight plan, the aircraft tables and the plug-in's
// stand and state data: ADEP, ADES, ARWY, DRWY, SID, STAR, ATYP, TYP, WTC,
// WTG, WTG_EU, REF, REG, RMK, COMM, SI, STS and STAND.
#include <string>
#include <string_view>

#include "interaction/labels/label_field_rules.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"
#include "stands/ground_state.h"
#include "stands/stands_state.h"

namespace {

// Plan-data fields need both a valid plan and received flight plan data; the remark,
// communication, sector and state fields check only the plan.
bool HasData(const LabelItemContext& c) { return c.PlanValid && c.PlanData.IsReceived(); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Looks up the filed type in the shared type table and returns null when it is unknown, so callers
// fall back or show no field.
const AircraftType* FindAircraftType(const LabelItemContext& c) {
  const auto it = gShared.AircraftTypeDb.find(HostLabelText(c.PlanData.GetAircraftFPType()));
  return it == gShared.AircraftTypeDb.end() ? nullptr : &it->second;
}

}  // namespace

FieldResult OriginField(const LabelItemContext& c, LabelItemOption) {
  return HasData(c) ? FieldText(HostLabelText(c.PlanData.GetOrigin())) : FieldResult{};
}

FieldResult DestinationField(const LabelItemContext& c, LabelItemOption) {
  return HasData(c) ? FieldText(HostLabelText(c.PlanData.GetDestination())) : FieldResult{};
}

FieldResult RunwayField(const LabelItemContext& c, LabelItemOption option, bool departure) {
  if (!HasData(c)) return {};
  const std::string airport = HostLabelText(departure ? c.PlanData.GetOrigin() : c.PlanData.GetDestination());
  const std::string runway = HostLabelText(departure ? c.PlanData.GetDepartureRwy() : c.PlanData.GetArrivalRwy());
  // The active runway ends of the airport as one text, with a comma when there are several, kept
  // in the pass memo for the label pass.
  const std::string& ends = c.PassMemo().ActiveEnds(c.Screen.GetPlugIn(), airport, departure);
  // The runway monitor flags a planned runway that is not active, whatever the flag.
  if (c.Display.System_RUM > 0 && !runway.empty() && !ends.empty() && !Contains(ends, runway)) {
    FieldResult result = FieldText(runway);
    result.Fill = FillClass::Warning;
    return result;
  }
  const bool several = Contains(ends, ",");
  // The field shows when its flag (2 for arrival, 3 for departure) is set, when the label is
  // hovered, or with option units 1 while the airport has several active ends.
  const bool shown = LabelFieldFlagSet(c, departure ? 3 : 2) || c.Hovered || (option.Units() == 1 && several);
  if (!shown) return {};
  // With no planned runway and at most one active end, the active end text is shown instead; with
  // several ends and none planned, the text is empty.
  if (runway.empty() && !several) return FieldText(ends);
  return FieldText(runway);
}

FieldResult ProcedureField(const LabelItemContext& c, LabelItemOption option, bool departure) {
  if (!HasData(c)) return {};
  std::string name = HostLabelText(departure ? c.PlanData.GetSidName() : c.PlanData.GetStarName());
  if (name.empty()) return {};
  // The name, then from its first digit the number and transition letter.
  std::string suffix;
  // The name is split at its first digit, so "ABCDE1X" becomes "ABCDE" and "1X", and a name
  // without digits keeps an empty suffix.
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsDigit(name[i])) {
      suffix = name.substr(i);
      name.resize(i);
      break;
    }
  }
  // Option tens 1 drops the suffix, and units above 0 cut the name to that many characters: option
  // 13 turns "ABCDE1X" into "ABC".
  if (option.Tens() == 1) suffix.clear();
  const int units = option.Units();
  if (units > 0 && name.size() > static_cast<std::size_t>(units)) name.resize(units);
  return FieldText(name + suffix);
}

FieldResult AircraftTypeField(const LabelItemContext& c, LabelItemOption) {
  if (!HasData(c)) return {};
  const std::string type = HostLabelText(c.PlanData.GetAircraftFPType());
  // An empty type, or one longer than four characters, shows as "ZZZZ".
  return FieldText(type.empty() || type.size() > 4 ? "ZZZZ" : type);
}

FieldResult IataTypeField(const LabelItemContext& c, LabelItemOption) {
  if (!HasData(c)) return {};
  // Cargo comes from "CARGO" in the remarks or, failing that, from an operator entry containing
  // "C" for the callsign's characters before its first digit.
  bool cargo = Contains(HostLabelText(c.PlanData.GetRemarks()), "CARGO");
  const std::string callsign = HostLabelText(c.Plan.GetCallsign());
  if (!cargo && callsign.size() > 3) {
    std::string op = callsign;
    for (std::size_t i = 0; i < callsign.size(); ++i) {
      if (IsDigit(callsign[i])) {
        op.resize(i);
        break;
      }
    }
    // Prefixes shorter than three characters are not looked up, and a callsign with no digit uses
    // the whole callsign.
    if (op.size() >= 3) {
      const auto it = gStands.OperatorInfo.find(op);
      cargo = it != gStands.OperatorInfo.end() && Contains(it->second, "C");
    }
  }
  const AircraftType* type = FindAircraftType(c);
  // An unknown type shows nothing, whether or not the flight is cargo.
  if (!type) return {};
  return FieldText(cargo ? type->IATA_cargo : type->IATA);
}

FieldResult WakeField(const LabelItemContext& c, LabelItemOption option, int scheme) {
  if (!HasData(c)) return {};
  char letter = '?';
  // Scheme 0 takes the host's wake letter; schemes 2 and 1 read the type table's WTG and RECAT_EU
  // letters, and an unknown type leaves '?', which shows nothing.
  if (scheme == 0) {
    letter = c.PlanData.GetAircraftWtc();
  } else if (const AircraftType* type = FindAircraftType(c)) {
    letter = scheme == 2 ? type->WTG : type->RECAT_EU;
  }
  if (letter == '?' || letter == '\0') return {};
  // Option 1 puts a slash before the letter, as in "/M".
  return FieldText(std::string(option.Value == 1 ? "/" : "").append(1, letter));
}

FieldResult ReferenceCodeField(const LabelItemContext& c, LabelItemOption) {
  if (!HasData(c)) return {};
  const AircraftType* type = FindAircraftType(c);
  // The wingspan is checked against thresholds in the table's unit: 35.8 gives "C" and 64 gives
  // "E". A span of 80 or more shows "-" only while hovered.
  if (type && type->wingspan > 0) {
    const double w = type->wingspan;
    if (w < 15) return FieldText("A");
    if (w < 24) return FieldText("B");
    if (w < 36) return FieldText("C");
    if (w < 52) return FieldText("D");
    if (w < 65) return FieldText("E");
    if (w < 80) return FieldText("F");
    return c.Hovered ? FieldText("-") : FieldResult{};
  }
  // Without a wingspan the wake categories tell the size.
  char wake = c.PlanData.GetAircraftWtc();
  // An unknown host wake letter falls back to the configured default.
  if (wake == '?') wake = gSettings.Aircraft_DefaultWTC;
  const char wtg = type ? type->WTG : '?';
  const char recat = type ? type->RECAT_EU : '?';
  // Medium aircraft whose RECAT_EU is F or WTG is F or G get "B", and other medium aircraft get
  // "C". Heavy aircraft with WTG A get "F", with RECAT_EU or WTG C get "D", and otherwise "E".
  switch (wake) {
    case 'L': return FieldText("A");
    case 'M': return FieldText(recat == 'F' || wtg == 'F' || wtg == 'G' ? "B" : "C");
    case 'H':
      if (wtg == 'A') return FieldText("F");
      return FieldText(recat == 'C' || wtg == 'C' ? "D" : "E");
    case 'J': return FieldText("F");
    default: return {};
  }
}

FieldResult RegistrationField(const LabelItemContext& c, LabelItemOption) {
  if (!HasData(c)) return {};
  const std::string remarks = HostLabelText(c.PlanData.GetRemarks());
  // The registration follows "REG/". Leading characters other than capitals and digits are
  // skipped, it ends before the first character that is not a capital, digit or dash, and its
  // first dash is removed, so "REG/D-ABCD" gives "DABCD".
  const std::size_t marker = remarks.find("REG/");
  if (marker == std::string::npos) return {};
  constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::string_view WithDash = "-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string_view r = std::string_view(remarks).substr(marker + 4);
  const std::size_t start = r.find_first_of(Letters);
  r = start == std::string_view::npos ? std::string_view() : r.substr(start);
  r = r.substr(0, r.find_first_not_of(WithDash));
  std::string registration(r);
  if (const std::size_t dash = registration.find('-'); dash != std::string::npos) registration.erase(dash, 1);
  // Empty results, and results longer than seven characters, show nothing.
  if (registration.empty() || registration.size() > 7) return {};
  return FieldText(registration);
}

FieldResult RemarkField(const LabelItemContext& c, LabelItemOption) {
  if (!c.PlanValid) return {};
  // The scratch pad without the manual-alert markers that MALRT and A_FLAG read.
  return FieldText(RemoveManualAlertMarkers(HostLabelText(c.Plan.GetControllerAssignedData().GetScratchPadString())));
}

FieldResult CommunicationField(const LabelItemContext& c, LabelItemOption option) {
  if (!c.PlanValid) return {};
  char type = c.Plan.GetControllerAssignedData().GetCommunicationType();
  // The controller-assigned type wins; the filed type is used only when none is assigned and plan
  // data has arrived.
  if (type == 0 && c.PlanData.IsReceived()) type = c.PlanData.GetCommunicationType();
  const char* prefix = option.Value == 1 ? "/" : "";
  // Only R and T, in either case, produce a letter; any other type shows nothing.
  if (type == 'R' || type == 'r') return FieldText(std::string(prefix) + "r", TextClass::WarningColour);
  if (type == 'T' || type == 't') return FieldText(std::string(prefix) + "t", TextClass::WarningColour);
  return {};
}

FieldResult SectorIndicatorField(const LabelItemContext& c, LabelItemOption option) {
  // Flights with no tracking controller show no indicator.
  if (!c.PlanValid || HostLabelText(c.Plan.GetTrackingControllerCallsign()).empty()) return {};
  const std::string tracking = HostLabelText(c.Plan.GetTrackingControllerId());
  const int units = option.Units();
  const int tens = option.Tens();
  FieldResult result;
  // Option tens picks which transfers blink (1 incoming, 2 outgoing, 3 both), hidden on the blink
  // phase. Units hide the tracking id for assumed flights (1 or 3) or in other states (2 or 3)
  // unless hovered. So option 12 blinks incoming transfers and hides the id of non-assumed
  // flights.
  switch (c.Plan.GetState()) {
    case EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED:
      result.Text = tracking + ">";
      result.BlinkHidden = (tens == 1 || tens == 3) && gShared.BlinkPhase;
      break;
    case EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED:
      result.Text = std::string(">").append(HostLabelText(c.Plan.GetHandoffTargetControllerId()));
      result.BlinkHidden = (tens == 2 || tens == 3) && gShared.BlinkPhase;
      break;
    case EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED:
      if (c.Hovered || (units != 1 && units != 3)) result.Text = tracking;
      break;
    default:
      if (c.Hovered || (units != 2 && units != 3)) result.Text = tracking;
      break;
  }
  return result;
}

FieldResult GroundStateField(const LabelItemContext& c, LabelItemOption option) {
  if (!c.PlanValid) return {};
  const std::string text = GroundStateText(CurrentGroundState(c.Plan));
  // Option 1 passes the text through StandUpperCase.
  return FieldText(option.Value == 1 ? StandUpperCase(text) : text);
}

FieldResult StandField(const LabelItemContext& c, LabelItemOption) {
  if (!HasData(c)) return {};
  const StandAssignment* assignment = gStands.StandAssignments.Find(HostText(c.Plan.GetCallsign()));
  // Only an assignment at the flight's destination shows; a stand assigned at another airport
  // leaves the field empty.
  if (!assignment || assignment->airport != HostText(c.PlanData.GetDestination())) return {};
  // A changed assignment is drawn in the NewStand class.
  return FieldText(assignment->stand, assignment->changed ? TextClass::NewStand : TextClass::Default);
}

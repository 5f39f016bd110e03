// Inside the label items: the field rules, one function per label field,
// called by EvaluateLabelField after the flag gate. Each starts from an
// empty result; the placeholder of a hovered label is added by the caller.
#pragma once

#include <string>
#include <utility>

#include "interaction/labels/label_items.h"

// A field result of a text in a text class, on no fill.
inline FieldResult FieldText(std::string text, TextClass textClass = TextClass::Default) {
  FieldResult result;
  result.Text = std::move(text);
  result.Class = textClass;
  return result;
}

// The item's option number and its decimal digits.
struct LabelItemOption {
  int Value = 0;
  int Units() const { return Value % 10; }
  int Tens() const { return (Value / 10) % 10; }
  int Hundreds() const { return (Value / 100) % 10; }
};

// The display's flag of the field's Label_<FIELD> setting for the label's kind.
bool LabelFieldFlagSet(const LabelItemContext& context, int code);

// Callsign, levels, speeds, headings and codes.
FieldResult CallsignField(const LabelItemContext& c, LabelItemOption option);
FieldResult FlightIdField(const LabelItemContext& c, LabelItemOption option);
FieldResult FlightIdMismatchField(const LabelItemContext& c, LabelItemOption option);
FieldResult AssignedCodeField(const LabelItemContext& c, LabelItemOption option);
FieldResult AssignedCodeMismatchField(const LabelItemContext& c, LabelItemOption option);
FieldResult ReportedCodeField(const LabelItemContext& c, LabelItemOption option);
FieldResult LevelField(const LabelItemContext& c, LabelItemOption option);
FieldResult LevelAndClimbField(const LabelItemContext& c, LabelItemOption option);
FieldResult ClimbField(const LabelItemContext& c, LabelItemOption option);
FieldResult ClearedLevelField(const LabelItemContext& c, LabelItemOption option);
FieldResult GroundSpeedField(const LabelItemContext& c, LabelItemOption option);
FieldResult AssignedHeadingField(const LabelItemContext& c, LabelItemOption option);
FieldResult DepartureClearanceField(const LabelItemContext& c, LabelItemOption option);

// Flight plan, runways, aircraft type, stand and state.
FieldResult OriginField(const LabelItemContext& c, LabelItemOption option);
FieldResult DestinationField(const LabelItemContext& c, LabelItemOption option);
// ARWY and DRWY; they apply their own flag gate.
FieldResult RunwayField(const LabelItemContext& c, LabelItemOption option, bool departure);
// SID and STAR.
FieldResult ProcedureField(const LabelItemContext& c, LabelItemOption option, bool departure);
FieldResult AircraftTypeField(const LabelItemContext& c, LabelItemOption option);
FieldResult IataTypeField(const LabelItemContext& c, LabelItemOption option);
// WTC (scheme 0, the host's letter), WTG (2) and WTG_EU (1).
FieldResult WakeField(const LabelItemContext& c, LabelItemOption option, int scheme);
FieldResult ReferenceCodeField(const LabelItemContext& c, LabelItemOption option);
FieldResult RegistrationField(const LabelItemContext& c, LabelItemOption option);
FieldResult RemarkField(const LabelItemContext& c, LabelItemOption option);
FieldResult CommunicationField(const LabelItemContext& c, LabelItemOption option);
FieldResult SectorIndicatorField(const LabelItemContext& c, LabelItemOption option);
FieldResult GroundStateField(const LabelItemContext& c, LabelItemOption option);
FieldResult StandField(const LabelItemContext& c, LabelItemOption option);

// Alerts; MALRT applies its own flag gate. AlertsListed: whether any
// aircraft has an alert of the lists ALRT looks in.
bool AlertsListed();
FieldResult AlertField(const LabelItemContext& c, LabelItemOption option);
FieldResult ManualAlertField(const LabelItemContext& c, LabelItemOption option);
FieldResult ManualAlertFlagField(const LabelItemContext& c, LabelItemOption option);

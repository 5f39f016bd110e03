/*
 * Registers the setting keys of an airport section. Each key is read as an integer, real, flag,
 * choice or position and copied into its ViewSettings member. The one position key uses a local
 * reader that takes either a single coordinate text or a latitude and longitude pair. That reader
 * refuses any point that IsSettingPositionValid rejects.
 */
#include "settings/airport_keys.h"

#include <string>
#include <vector>

#include "settings/setting_positions.h"
#include "settings/setting_registry.h"
#include "shared/coordinates.h"
#include "shared/text.h"

namespace {

using V = ViewSettings;
using EuroScopePlugIn::CPosition;

// One coordinate text, or a latitude text, ':' and a longitude text (further
// pieces ignored).
bool ReadReferencePoint(const SettingContext& context, CPosition& position) {
  std::vector<std::string> pieces;
  SplitString(context.Entry.Value, pieces, ":", true);
  if (pieces.empty()) return false;
  // One piece goes whole to ParseCoordinate; two or more send the first two pieces to ParseLatLon
  // as latitude and longitude.
  const CPosition read = pieces.size() == 1 ? ParseCoordinate(pieces[0]) : ParseLatLon(pieces[0], pieces[1]);
  if (!IsSettingPositionValid(read)) return false;
  // The target is written only after the check, so a refused value leaves the previous position in
  // place.
  position = read;
  return true;
}

// The three values accepted by the four source-level choice keys (SMR raw, SMR track, Mode A and
// Mode S).
const std::vector<std::string_view> SourceLevels{"0", "1", "2"};

}  // namespace

void AddAirportSettingKeys() {
  // Each registration pairs a key name with its reader and the ViewCopy of the ViewSettings member
  // it fills. The two numbers of IntegerKey and RealKey are the value bounds, such as -1000 and
  // 30000 for the elevation.
  RegisterSettingKey(IntegerKey("Airport_Elevation", -1000, 30000, nullptr, ViewCopy<&V::Airport_Elevation>));
  RegisterSettingKey(RealKey("Airport_Radius", 0.1, 100.0, nullptr, ViewCopy<&V::Airport_Radius>));
  RegisterSettingKey(
      TypedSettingKey<CPosition>("Airport_Refpoint", ReadReferencePoint, nullptr, ViewCopy<&V::Airport_Refpoint>));
  RegisterSettingKey(IntegerKey("Airport_TransAlt", 0, 99999, nullptr, ViewCopy<&V::Airport_TransAlt>));
  RegisterSettingKey(RealKey("Airport_MagVar", -180.0, 180.0, nullptr, ViewCopy<&V::Airport_MagVar>));
  RegisterSettingKey(FlagKey("Airport_LVP", nullptr, ViewCopy<&V::Airport_LVP>));
  RegisterSettingKey(ChoiceKey("Airport_SMR_Raw", SourceLevels, nullptr, ViewCopy<&V::Airport_SMR_Raw>));
  RegisterSettingKey(ChoiceKey("Airport_SMR_Track", SourceLevels, nullptr, ViewCopy<&V::Airport_SMR_Track>));
  RegisterSettingKey(ChoiceKey("Airport_ModeA", SourceLevels, nullptr, ViewCopy<&V::Airport_ModeA>));
  RegisterSettingKey(ChoiceKey("Airport_ModeS", SourceLevels, nullptr, ViewCopy<&V::Airport_ModeS>));
  RegisterSettingKey(
      IntegerKey("Airport_Dep_Transfer_Height", 50, 99999, nullptr, ViewCopy<&V::Airport_Dep_Transfer_Height>));
  RegisterSettingKey(
      RealKey("Airport_Dep_Transfer_Dist", 0.1, 999.9, nullptr, ViewCopy<&V::Airport_Dep_Transfer_Dist>));
}

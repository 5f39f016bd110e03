// Our own declarations of the host radar client's plug-in interface, in the
// form of the host's own header: names, constants, handle layouts and the
// order of the virtual callbacks are the host's, so the plug-in compiles
// against either header. As there, the callbacks' do-nothing defaults and
// the handles' simplest tests are inline; every other member is defined by
// the host (here, the host simulator in host/sim). The plug-in module leaves
// those symbols undefined; they are resolved against the host program when
// it loads the module.
//
// Conventions of the interface:
// - Texts are zero-terminated Windows-1252 byte strings. A `const char*` that
//   the host returns stays valid at least until the plug-in's callback returns.
// - Host objects (`CFlightPlan`, `CRadarTarget`, `CController` …) are small
//   handles returned by value; a handle that refers to nothing reports false
//   from `IsValid`, and every other call on it returns an empty text or 0.
//   The data handles a flight plan gives (`CFlightPlanData` …) have no
//   `IsValid`: they answer empty texts and 0 for an invalid flight plan.
// - Handles are passed by value across the module boundary, so their sizes
//   and members are part of the interface and match the host's exactly, as
//   do the order of the virtual callbacks and the constants' values.
// - Lists are walked with ...SelectFirst and ...SelectNext(previous); the walk
//   ends at the first invalid handle.
// - Every callback runs on the host's user-interface thread, one at a time.
#pragma once

#include "platform/types.h"

namespace EuroScopePlugIn {

class CPlugIn;
class CRadarScreen;
class CFlightPlan;
class CRadarTarget;
// The host's own class that makes the handles and reads them; defined by the
// host, never by a plug-in.
class CPlugInHost;

// ---------------------------------------------------------------------------
// Constants

// Interface version passed to the CPlugIn constructor.
constexpr int COMPATIBILITY_CODE = 16;

// Phases of CRadarScreen::OnRefresh, in the order the host calls them.
constexpr int REFRESH_PHASE_BACK_BITMAP = 0;    // background picture (kept by the host)
constexpr int REFRESH_PHASE_BEFORE_TAGS = 1;    // before the host draws its tags
constexpr int REFRESH_PHASE_AFTER_TAGS = 2;     // after the tags
constexpr int REFRESH_PHASE_AFTER_LISTS = 3;    // after the host's lists, topmost

// Flight-plan state towards the own position (CFlightPlan::GetState).
constexpr int FLIGHT_PLAN_STATE_NON_CONCERNED = 0;
constexpr int FLIGHT_PLAN_STATE_NOTIFIED = 1;
constexpr int FLIGHT_PLAN_STATE_COORDINATED = 2;
constexpr int FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED = 3;     // hand-off to me offered
constexpr int FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED = 4;   // my hand-off offered to another
constexpr int FLIGHT_PLAN_STATE_ASSUMED = 5;                      // tracked by me
constexpr int FLIGHT_PLAN_STATE_REDUNDANT = 7;

// Radar flags of a position report (CRadarTargetPositionData::GetRadarFlags),
// a bit set: 0 means no usable position.
constexpr int RADAR_POSITION_NONE = 0;
constexpr int RADAR_POSITION_PRIMARY = 1;
constexpr int RADAR_POSITION_SECONDARY_C = 2;   // Mode A/C reply, carries a pressure altitude
constexpr int RADAR_POSITION_SECONDARY_S = 4;   // Mode S reply
constexpr int RADAR_POSITION_ALL = 7;

// Sector-file element types (SectorFileElementSelectFirst/Next).
constexpr int SECTOR_ELEMENT_INFO = 0;
constexpr int SECTOR_ELEMENT_VOR = 1;
constexpr int SECTOR_ELEMENT_NDB = 2;
constexpr int SECTOR_ELEMENT_AIRPORT = 3;
constexpr int SECTOR_ELEMENT_RUNWAY = 4;
constexpr int SECTOR_ELEMENT_FIX = 5;
constexpr int SECTOR_ELEMENT_STAR = 6;
constexpr int SECTOR_ELEMENT_SID = 7;
constexpr int SECTOR_ELEMENT_LOW_AIRWAY = 8;
constexpr int SECTOR_ELEMENT_HIGH_AIRWAY = 9;
constexpr int SECTOR_ELEMENT_HIGH_ARTC = 10;
constexpr int SECTOR_ELEMENT_ARTC = 11;
constexpr int SECTOR_ELEMENT_LOW_ARTC = 12;
constexpr int SECTOR_ELEMENT_GEO = 13;
constexpr int SECTOR_ELEMENT_FREE_TEXT = 14;
constexpr int SECTOR_ELEMENT_AIRSPACE = 15;
constexpr int SECTOR_ELEMENT_POSITION = 16;
constexpr int SECTOR_ELEMENT_SIDS_STARS = 17;
constexpr int SECTOR_ELEMENT_RADARS = 18;
constexpr int SECTOR_ELEMENT_REGIONS = 19;

// Check state of a popup-list entry (CPlugIn::AddPopupListElement).
constexpr int POPUP_ELEMENT_UNCHECKED = 0;
constexpr int POPUP_ELEMENT_CHECKED = 1;
constexpr int POPUP_ELEMENT_NO_CHECKBOX = 2;

// Mouse buttons of the screen-object callbacks.
constexpr int BUTTON_LEFT = 1;
constexpr int BUTTON_MIDDLE = 2;
constexpr int BUTTON_RIGHT = 3;

// What changed in OnFlightPlanControllerAssignedDataUpdate.
constexpr int CTR_DATA_TYPE_SQUAWK = 1;
constexpr int CTR_DATA_TYPE_FINAL_ALTITUDE = 2;
constexpr int CTR_DATA_TYPE_TEMPORARY_ALTITUDE = 3;
constexpr int CTR_DATA_TYPE_COMMUNICATION_TYPE = 4;
constexpr int CTR_DATA_TYPE_SCRATCH_PAD_STRING = 5;
constexpr int CTR_DATA_TYPE_GROUND_STATE = 6;
// 7 is the clearance flag and 8 the departure sequence (not compared here).
constexpr int CTR_DATA_TYPE_HEADING = 12;
constexpr int CTR_DATA_TYPE_DIRECT_TO = 13;

// Colour codes an OnGetTagItem answer may set (the host maps them to its own
// colours); TAG_COLOR_RGB_DEFINED takes the colour from the rgb out-parameter.
constexpr int TAG_COLOR_DEFAULT = 0;
constexpr int TAG_COLOR_RGB_DEFINED = 1;
constexpr int TAG_COLOR_NON_CONCERNED = 2;
constexpr int TAG_COLOR_NOTIFIED = 3;
constexpr int TAG_COLOR_ASSUMED = 4;
constexpr int TAG_COLOR_TRANSFER_TO_ME_INITIATED = 5;
constexpr int TAG_COLOR_REDUNDANT = 6;
constexpr int TAG_COLOR_INFORMATION = 7;
constexpr int TAG_COLOR_EMERGENCY = 12;

// Kinds of the host's connection (CPlugIn::GetConnectionType).
constexpr int CONNECTION_TYPE_NO = 0;
constexpr int CONNECTION_TYPE_DIRECT = 1;
constexpr int CONNECTION_TYPE_VIA_PROXY = 2;
constexpr int CONNECTION_TYPE_SIMULATOR_SERVER = 3;
constexpr int CONNECTION_TYPE_PLAYBACK = 4;
constexpr int CONNECTION_TYPE_SIMULATOR_CLIENT = 5;
constexpr int CONNECTION_TYPE_SWEATBOX = 6;

// ---------------------------------------------------------------------------
// Positions

// A position on the earth: latitude and longitude in degrees, north and east
// positive. A latitude of 91 marks a missing position.
class CPosition {
 public:
  double m_Latitude = 0.0;
  double m_Longitude = 0.0;

  CPosition() = default;

  // Great-circle distance to another position, in nautical miles.
  double DistanceTo(const CPosition OtherPosition) const;
  // Initial bearing to another position, in degrees 0..360.
  double DirectionTo(const CPosition OtherPosition) const;
  // Reads a position written in sector-file notation (for example
  // "E004.45.51.000" and "N052.18.30.000"), longitude first. Returns false
  // and leaves the position unchanged when the texts are not a position.
  bool LoadFromStrings(const char* sLongitude, const char* sLatitude);
};

// ---------------------------------------------------------------------------
// Radar targets

// One position report of a radar target (or the track position of a flight
// plan). Reports are chained back in time with CRadarTarget::GetPreviousPosition.
class CRadarTargetPositionData {
 public:
  CRadarTargetPositionData() = default;
  bool IsValid() const { return m_Report != nullptr; }
  CPosition GetPosition() const;
  // Age of the report in whole seconds: 0 for a report received this second.
  int GetReceivedTime() const;
  // Bit set of RADAR_POSITION_...; 0 means no usable position.
  int GetRadarFlags() const;
  // Altitude in feet corrected for the local pressure.
  int GetPressureAltitude() const;
  // Altitude in feet above the standard pressure level.
  int GetFlightLevel() const;
  // Ground speed reported by the aircraft, whole knots.
  int GetReportedGS() const;
  // True heading reported by the aircraft, whole degrees.
  int GetReportedHeadingTrueNorth() const;
  // Mode A code, four octal digits.
  const char* GetSquawk() const;
  // Transponder in mode C.
  bool GetTransponderC() const;
  // Transponder ident (special position indication) pressed.
  bool GetTransponderI() const;

 private:
  friend class CPlugInHost;
  // The report, and the radar target whose history holds it; a flight
  // plan's own track position has no radar target.
  const void* m_Report = nullptr;
  const void* m_Target = nullptr;
};

class CRadarTarget {
 public:
  CRadarTarget() = default;
  bool IsValid() const;
  const char* GetCallsign() const;
  // The host's identifier of the track, also for tracks without a callsign.
  const char* GetSystemID() const;
  // The latest report.
  CRadarTargetPositionData GetPosition() const;
  // The report received before the given one; invalid at the end of the history.
  CRadarTargetPositionData GetPreviousPosition(const CRadarTargetPositionData CurrentPosition) const;
  // Vertical speed in feet per minute, climbing positive.
  int GetVerticalSpeed() const;
  CFlightPlan GetCorrelatedFlightPlan() const;
  // Correlates this track with a flight plan; false when the host refuses.
  bool CorrelateWithFlightPlan(CFlightPlan FlightPlan);

 private:
  friend class CPlugInHost;
  void* m_Target = nullptr;
};

// ---------------------------------------------------------------------------
// Flight plans

// The filed flight-plan data.
class CFlightPlanData {
 public:
  CFlightPlanData() = default;
  // The filed data has been received from the network.
  bool IsReceived() const;
  // Flight rules: "I", "V", …
  const char* GetPlanType() const;
  // The whole aircraft text as filed (for example "B738/M-SDE2E3FGHIJ1RWY/LB1").
  const char* GetAircraftInfo() const;
  // Wake turbulence category letter: 'L', 'M', 'H', 'J'; '?' when unknown.
  char GetAircraftWtc() const;
  // Aircraft type letter: 'L' landplane, 'H' helicopter, 'G' glider, 'T' tilt-rotor …
  char GetAircraftType() const;
  // Engine type letter: 'J' jet, 'T' turboprop, 'P' piston, 'E' electric.
  char GetEngineType() const;
  // Number of engines.
  int GetEngineNumber() const;
  // Equipment capability letter.
  char GetCapibilities() const;
  // ICAO aircraft type designator, for example "B738".
  const char* GetAircraftFPType() const;
  const char* GetOrigin() const;
  const char* GetDestination() const;
  const char* GetAlternate() const;
  const char* GetRoute() const;
  const char* GetRemarks() const;
  const char* GetSidName() const;
  const char* GetStarName() const;
  const char* GetDepartureRwy() const;
  const char* GetArrivalRwy() const;
  // Estimated off-block time as filed, "HHMM".
  const char* GetEstimatedDepartureTime() const;
  // Requested final altitude, feet.
  int GetFinalAltitude() const;
  // Communication type letter: 'V' voice, 'R' receive only, 'T' text only.
  char GetCommunicationType() const;

 private:
  friend class CPlugInHost;
  void* m_Plan = nullptr;
};

// What controllers assigned to the flight.
class CFlightPlanControllerAssignedData {
 public:
  CFlightPlanControllerAssignedData() = default;
  const char* GetSquawk() const;
  const char* GetScratchPadString() const;
  // Sends a new scratch-pad text to every controller that sees the flight;
  // the host reports the change to the plug-ins, the sender's own included,
  // through OnFlightPlanControllerAssignedDataUpdate with
  // CTR_DATA_TYPE_SCRATCH_PAD_STRING.
  bool SetScratchPadString(const char* sString);
  // Assigned heading in degrees; 0 when none.
  int GetAssignedHeading() const;
  // Cleared altitude in feet; 1 means cleared for approach, 2 visual approach.
  int GetClearedAltitude() const;
  // Communication type letter set by a controller; 0 when none.
  char GetCommunicationType() const;
  // Name of the point the flight was cleared direct to; empty when none.
  const char* GetDirectToPointName() const;

 private:
  friend class CPlugInHost;
  void* m_Plan = nullptr;
};

// The route as the host understood it: a list of named points.
class CFlightPlanExtractedRoute {
 public:
  CFlightPlanExtractedRoute() = default;
  int GetPointsNumber() const;
  const char* GetPointName(int Index) const;
  CPosition GetPointPosition(int Index) const;
  // Index of the next point the flight is heading for; -1 when unknown.
  int GetPointsCalculatedIndex() const;

 private:
  friend class CPlugInHost;
  void* m_Plan = nullptr;
};

// Predicted positions of the flight, one per minute from now on.
class CFlightPlanPositionPredictions {
 public:
  CFlightPlanPositionPredictions() = default;
  int GetPointsNumber() const;
  CPosition GetPosition(int Index) const;
  // Predicted altitude in feet.
  int GetAltitude(int Index) const;

 private:
  friend class CPlugInHost;
  void* m_Plan = nullptr;
};

class CFlightPlan {
 public:
  CFlightPlan() = default;
  bool IsValid() const;
  const char* GetCallsign() const;
  const char* GetPilotName() const;
  // FLIGHT_PLAN_STATE_... towards the own position.
  int GetState() const;
  // The state of a simulated flight: 0 not started, 1 simulated, 2
  // terminated (the host names the values in its documentation only).
  int GetFPState() const;
  // The host's ground-state word ("ST-UP", "PUSH", "TAXI", "DEPA" …); empty when none.
  const char* GetGroundState() const;
  CFlightPlanData GetFlightPlanData() const;
  CFlightPlanControllerAssignedData GetControllerAssignedData() const;
  CFlightPlanExtractedRoute GetExtractedRoute() const;
  CFlightPlanPositionPredictions GetPositionPredictions() const;
  // The position of the flight: its correlated radar target's latest report,
  // else the host's own track of the plan.
  CRadarTargetPositionData GetFPTrackPosition() const;
  CRadarTarget GetCorrelatedRadarTarget() const;
  bool GetTrackingControllerIsMe() const;
  // Callsign and position id of the controller tracking the flight; empty when none.
  const char* GetTrackingControllerCallsign() const;
  const char* GetTrackingControllerId() const;
  // Position id of the controller a hand-off is offered to; empty when none.
  const char* GetHandoffTargetControllerId() const;
  // Callsign of the controller the flight goes to next; empty when none.
  const char* GetCoordinatedNextController() const;
  // Altitude the flight is cleared to, feet.
  int GetClearedAltitude() const;

  // Tracking operations of the own position; false when the host refuses.
  bool StartTracking();
  bool EndTracking();
  void AcceptHandoff();
  // Offers the flight to the controller with the given callsign.
  bool InitiateHandoff(const char* sTargetController);
  // Separates the flight plan from its radar target.
  void Uncorrelate();

 private:
  friend class CPlugInHost;
  void* m_Plan = nullptr;
};

// A list of flight plans the host shows (only named in OnRefreshFpListContent).
class CFlightPlanList {
 public:
  CFlightPlanList() = default;
  bool IsValid() const { return m_List != nullptr; }

 private:
  friend class CPlugInHost;
  void* m_List = nullptr;
};

// ---------------------------------------------------------------------------
// Controllers

class CController {
 public:
  CController() = default;
  bool IsValid() const { return m_Controller != nullptr; }
  const char* GetCallsign() const;
  // Position id, for example "TG".
  const char* GetPositionId() const;
  // The host has matched the controller to a position of its sector file.
  bool GetPositionIdentified() const;
  // 0 observer, 1 flight service, 2 delivery, 3 ground, 4 tower, 5 approach, 6 centre.
  int GetFacility() const;
  // Primary frequency in MHz, for example 118.100.
  double GetPrimaryFrequency() const;
  // A controlling connection (not an observer or a pilot).
  bool IsController() const;

 private:
  friend class CPlugInHost;
  // The host's record of the controller (null for none) and the list that
  // holds it.
  const void* m_Controller = nullptr;
  const void* m_Owner = nullptr;
};

// ---------------------------------------------------------------------------
// Sector-file elements

class CSectorElement {
 public:
  CSectorElement() = default;
  bool IsValid() const { return m_Element != nullptr; }
  // SECTOR_ELEMENT_...
  int GetElementType() const { return m_ElementType; }
  const char* GetName() const;
  // Airport of a runway element.
  const char* GetAirportName() const;
  // Designator of runway end Index (0 or 1), for example "18R".
  const char* GetRunwayName(int Index) const;
  // Writes the element's position number Index into *pPosition; false when
  // the element has no such position. A runway gives its first threshold as
  // position 0 and its second threshold as positions 1 and 2.
  bool GetPosition(CPosition* pPosition, int Index);
  // Runway end Index (0 or 1) is active for departures (IsDeparture) or arrivals.
  bool IsElementActive(bool IsDeparture, int Index = 0);

 private:
  friend class CPlugInHost;
  // The host's record of the element (null for none) and its type.
  const void* m_Element = nullptr;
  int m_ElementType = 0;
};

// ---------------------------------------------------------------------------
// Voice

// A ground-to-air voice channel of the host (named in the voice callbacks);
// the class name is the host's own spelling, which the callbacks' linker
// names carry.
class CGrountToAirChannel {
 public:
  CGrountToAirChannel() = default;

 private:
  friend class CPlugInHost;
  int m_Index = -1;
};

// ---------------------------------------------------------------------------
// Displays

// Base class of a display of a type the plug-in registered. The plug-in
// creates the object in CPlugIn::OnRadarScreenCreated; the host calls its
// callbacks until OnAsrContentToBeClosed, the last call it makes, in which
// the display deletes itself. The class has no virtual destructor: the host
// never deletes a display, and its first virtual slot is OnAsrContentLoaded.
class CRadarScreen {
 public:
  CRadarScreen();

  // Callbacks, in the host's order; by default they do nothing.
  virtual void OnAsrContentLoaded(bool Loaded) {}
  virtual void OnAsrContentToBeSaved() {}
  // Draws phase REFRESH_PHASE_... on the device context.
  virtual void OnRefresh(HDC hDC, int Phase) {}
  // The display is closed: the object deletes itself here.
  virtual void OnAsrContentToBeClosed() = 0;
  virtual void OnControllerPositionUpdate(CController Controller) {}
  virtual void OnControllerDisconnect(CController Controller) {}
  virtual void OnRadarTargetPositionUpdate(CRadarTarget RadarTarget) {}
  virtual void OnFlightPlanDisconnect(CFlightPlan FlightPlan) {}
  virtual void OnFlightPlanFlightPlanDataUpdate(CFlightPlan FlightPlan) {}
  virtual void OnFlightPlanControllerAssignedDataUpdate(CFlightPlan FlightPlan, int DataType) {}
  virtual void OnFlightPlanFlightStripPushed(CFlightPlan FlightPlan, const char* sSenderController,
                                             const char* sTargetController) {}
  // A command typed by the user; true when the display handled it.
  virtual bool OnCompileCommand(const char* sCommandLine) { return false; }
  // The mouse rests over a registered screen object.
  virtual void OnOverScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area) {}
  virtual void OnButtonDownScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area,
                                        int Button) {}
  virtual void OnButtonUpScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area,
                                      int Button) {}
  virtual void OnClickScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area,
                                   int Button) {}
  virtual void OnDoubleClickScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area,
                                         int Button) {}
  // A moveable object is dragged; called repeatedly, the last time with Released true.
  virtual void OnMoveScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area,
                                  bool Released) {}
  // A function id owned by the display was chosen (popup entry, popup edit or
  // tag function); sItemString is the entry's text or the edited text.
  virtual void OnFunctionCall(int FunctionId, const char* sItemString, POINT Pt, RECT Area) {}

  // Services of the host.
  // The plug-in object that made the display.
  CPlugIn* GetPlugIn() { return m_pPlugIn; }
  // Registers a clickable area for the current refresh; clicks, hovers and
  // drags on it come back with its type and id.
  void AddScreenObject(int ObjectType, const char* sObjectId, RECT Area, bool Moveable,
                       const char* sMessage);
  // Asks for the background picture (phase 0) to be drawn anew.
  void RefreshMapContent();
  // Asks for a redraw soon.
  void RequestRefresh();
  // Starts a tag function as if chosen from a tag: of the plug-in named
  // sFunctionPlugInName, or of the host itself when that name is null or empty.
  void StartTagFunction(const char* sCallsign, const char* sItemPlugInName, int ItemCode,
                        const char* sItemString, const char* sFunctionPlugInName, int FunctionId,
                        POINT Pt, RECT Area);
  // A display setting stored with the display; null when the item is absent.
  const char* GetDataFromAsr(const char* sVariableName);
  POINT ConvertCoordFromPositionToPixel(CPosition Position);
  CPosition ConvertCoordFromPixelToPosition(POINT Pt);
  // The area of the radar picture and of the chat area, client pixels.
  RECT GetRadarArea();
  RECT GetChatArea();

  CRadarScreen(const CRadarScreen&) = delete;
  CRadarScreen& operator=(const CRadarScreen&) = delete;

 private:
  friend class CPlugInHost;
  // The host's view the display draws, and the plug-in object that made it.
  void* m_pHostData = nullptr;
  CPlugIn* m_pPlugIn = nullptr;
};

// ---------------------------------------------------------------------------
// The plug-in

// Base class of the plug-in object that EuroScopePlugInInit hands to the host.
class CPlugIn {
 public:
  // Registers the plug-in with the host.
  CPlugIn(int CompatibilityCode, const char* sPlugInName, const char* sVersionNumber,
          const char* sAuthorName, const char* sCopyrightMessage);
  virtual ~CPlugIn();

  // Callbacks, in the host's order; by default they do nothing.
  virtual void OnControllerPositionUpdate(CController Controller) {}
  virtual void OnControllerDisconnect(CController Controller) {}
  virtual void OnRadarTargetPositionUpdate(CRadarTarget RadarTarget) {}
  virtual void OnFlightPlanDisconnect(CFlightPlan FlightPlan) {}
  virtual void OnFlightPlanFlightPlanDataUpdate(CFlightPlan FlightPlan) {}
  virtual void OnPlaneInformationUpdate(const char* sCallsign, const char* sLivery,
                                        const char* sPlaneType) {}
  virtual void OnFlightPlanControllerAssignedDataUpdate(CFlightPlan FlightPlan, int DataType) {}
  virtual void OnFlightPlanFlightStripPushed(CFlightPlan FlightPlan, const char* sSenderController,
                                             const char* sTargetController) {}
  // The host opens a display of a registered type; the plug-in returns a new
  // display object, or null to decline.
  virtual CRadarScreen* OnRadarScreenCreated(const char* sDisplayName, bool NeedRadarContent,
                                             bool GeoReferenced, bool CanBeSaved,
                                             bool CanBeCreated) { return nullptr; }
  virtual bool OnCompileCommand(const char* sCommandLine) { return false; }
  virtual void OnCompileFrequencyChat(const char* sSenderCallsign, double Frequency,
                                      const char* sChatMessage) {}
  virtual void OnCompilePrivateChat(const char* sSenderCallsign, const char* sReceiverCallsign,
                                    const char* sChatMessage) {}
  // The host fills a registered tag item: the plug-in writes at most 15
  // characters and a zero into sItemString; it may set *pColorCode
  // (TAG_COLOR_...), *pRGB with TAG_COLOR_RGB_DEFINED, and *pFontSize.
  virtual void OnGetTagItem(CFlightPlan FlightPlan, CRadarTarget RadarTarget, int ItemCode,
                            int TagData, char sItemString[16], int* pColorCode, COLORREF* pRGB,
                            double* pFontSize) {}
  virtual void OnRefreshFpListContent(CFlightPlanList AcList) {}
  virtual void OnNewMetarReceived(const char* sStation, const char* sFullMetar) {}
  // A function id owned by the plug-in object was chosen (popup entry, popup
  // edit or tag function); sItemString is the entry's text or the edited text.
  virtual void OnFunctionCall(int FunctionId, const char* sItemString, POINT Pt, RECT Area) {}
  virtual void OnAirportRunwayActivityChanged() {}
  // Once a second, with a counter of seconds.
  virtual void OnTimer(int Counter) {}
  virtual void OnVoiceTransmitStarted(bool OnPrimary) {}
  virtual void OnVoiceTransmitEnded(bool OnPrimary) {}
  virtual void OnVoiceReceiveStarted(CGrountToAirChannel Channel) {}
  virtual void OnVoiceReceiveEnded(CGrountToAirChannel Channel) {}

  // Registration.
  void RegisterTagItemType(const char* sTypeName, int Code);
  void RegisterTagItemFunction(const char* sFunctionName, int Code);
  void RegisterDisplayType(const char* sDisplayTypeName, bool NeedRadarContent, bool GeoReferenced,
                           bool CanBeSaved, bool CanBeCreated);

  // Shows a text in the host's message area under a handler (a tab) and sender.
  void DisplayUserMessage(const char* sHandlerName, const char* sSenderName, const char* sMessage,
                          bool ShowHandler, bool ShowUnread, bool ShowUnreadEvenIfBusy,
                          bool StartFlashing, bool NeedConfirmation);

  // Popups. A chosen entry or an edited text comes back through
  // OnFunctionCall of the object that owns the function id.
  void OpenPopupList(RECT Area, const char* sTitle, int ColumnNumber);
  void AddPopupListElement(const char* sString1, const char* sString2, int FunctionId,
                           bool Selected = false, int Checked = POPUP_ELEMENT_NO_CHECKBOX,
                           bool Disabled = false, bool FixedPosition = false);
  void OpenPopupEdit(RECT Area, int FunctionId, const char* sInitialValue);

  // Flight plans and radar targets.
  CFlightPlan FlightPlanSelectFirst() const;
  CFlightPlan FlightPlanSelectNext(CFlightPlan CurrentFlightPlan) const;
  CFlightPlan FlightPlanSelect(const char* sCallsign) const;
  // The selected aircraft's flight plan (ASEL).
  CFlightPlan FlightPlanSelectASEL() const;
  CRadarTarget RadarTargetSelectFirst() const;
  CRadarTarget RadarTargetSelectNext(CRadarTarget CurrentTarget) const;
  CRadarTarget RadarTargetSelect(const char* sCallsign) const;
  CRadarTarget RadarTargetSelectASEL() const;
  // Makes the aircraft the selected one (ASEL).
  void SetASELAircraft(const CFlightPlan FlightPlan);
  void SetASELAircraft(const CRadarTarget RadarTarget);

  // Controllers: the own connection and the other controllers online.
  CController ControllerMyself() const;
  CController ControllerSelectFirst() const;
  CController ControllerSelectNext(CController CurrentController) const;
  CController ControllerSelect(const char* sCallsign) const;
  CController ControllerSelectByPositionId(const char* sPositionId) const;

  // Sector file: makes the active sector file the one the element walks read.
  void SelectActiveSectorfile();
  CSectorElement SectorFileElementSelectFirst(int ElementType) const;
  CSectorElement SectorFileElementSelectNext(CSectorElement CurrentElement, int ElementType) const;

  // Transition altitude of the own sector, feet.
  int GetTransitionAltitude();
  // CONNECTION_TYPE_...; CONNECTION_TYPE_NO when not connected.
  int GetConnectionType() const;

  CPlugIn(const CPlugIn&) = delete;
  CPlugIn& operator=(const CPlugIn&) = delete;

 private:
  friend class CPlugInHost;
  void* m_pHostData = nullptr;
};

}  // namespace EuroScopePlugIn

// Exported by the plug-in module and called by the host: at load, the module
// stores its new plug-in object in *ppPlugInInstance; before unload it deletes
// it. C++ functions: the host finds them by their decorated names.
#if defined(_WIN32)
void __declspec(dllexport) EuroScopePlugInInit(EuroScopePlugIn::CPlugIn** ppPlugInInstance);
void __declspec(dllexport) EuroScopePlugInExit();
#else
__attribute__((visibility("default"))) void EuroScopePlugInInit(
    EuroScopePlugIn::CPlugIn** ppPlugInInstance);
__attribute__((visibility("default"))) void EuroScopePlugInExit();
#endif

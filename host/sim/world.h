// The simulated world the host interface answers from: flight plans, radar
// targets with their report history, controllers, sector-file elements and
// displays. Records live in deques, so the handles the plug-in holds keep
// pointing at the same record for the whole run.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "platform/prefetch.h"

namespace hostsim {

using EuroScopePlugIn::CPosition;

CPosition MakePosition(double latitude, double longitude);

// Facilities of CController::GetFacility, by the host's numbering.
enum Facility : int {
  kFacilityObserver = 0,
  kFacilityGround = 3,
  kFacilityTower = 4,
  kFacilityApproach = 5,
};

// A report's transponder code, kept in the report itself: at most 15
// characters, longer texts cut.
class ReportSquawk {
 public:
  static constexpr std::size_t kMaxLength = 15;
  ReportSquawk() : ReportSquawk("2000") {}
  ReportSquawk(std::string_view text) {
    text.copy(text_, kMaxLength);
  }
  ReportSquawk(const char* text) : ReportSquawk(std::string_view(text)) {}
  ReportSquawk(const std::string& text) : ReportSquawk(std::string_view(text)) {}
  const char* c_str() const { return text_; }
  std::string_view view() const { return {text_, std::char_traits<char>::length(text_)}; }
  friend bool operator==(const ReportSquawk& a, std::string_view b) { return a.view() == b; }

 private:
  char text_[kMaxLength + 1] = {};
};

// One position report of a radar target (or the host's own track of a plan).
// A target's reports are read one after the other by every refresh: each
// fills one cache line.
struct alignas(64) RadarReport {
  std::int64_t time = 0;  // simulated second at which the host receives it
  CPosition position;
  int pressureAltitude = 0;
  int flightLevel = 0;
  int groundSpeed = 0;
  int heading = 0;
  int radarFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY | EuroScopePlugIn::RADAR_POSITION_SECONDARY_C;
  bool modeC = true;
  bool ident = false;
  ReportSquawk squawk;
};
static_assert(sizeof(RadarReport) == 64);

struct FlightPlanRecord;

// What the host reads of every target each refresh comes first: its name,
// whether it is shown and its plan in the record's first cache line, the
// addresses of its latest reports right after them.
struct alignas(64) RadarTargetRecord {
  // The reports before the latest that a refresh reads after the position,
  // for the history dots.
  static constexpr std::size_t kRecentReports = 5;

  std::string callsign;
  // The first `received` of `reports` have reached the host so far.
  std::size_t received = 0;
  FlightPlanRecord* plan = nullptr;
  // The received count `recent` was found for (0: none).
  mutable std::uint32_t recentCount = 0;
  bool gone = false;
  // The addresses of the latest received report and the kRecentReports
  // before it, newest first (null beyond the first report), kept for the
  // received count they were found for, so that the position and the walk
  // back through the history do not read the deque's map; adding a report
  // forgets them.
  mutable std::array<const RadarReport*, kRecentReports + 1> recent{};

  std::string systemId;
  // Every report of the run, oldest first (negative times are history
  // present at the start).
  std::deque<RadarReport> reports;
  // The report a walk back through the history handed out last, by place
  // and address: the next step of the walk starts from it instead of
  // searching. Adding a report forgets the address (the deque may move its
  // reports).
  std::size_t lastPrevious = 0;
  const RadarReport* lastPreviousReport = nullptr;
  // The target leaves the host's picture at this second (none: never).
  std::optional<std::int64_t> until;

  bool Visible() const { return received > 0 && !gone; }
  // The latest received report and those before it, as `recent` keeps them.
  const std::array<const RadarReport*, kRecentReports + 1>& Recent() const {
    if (recentCount != received) {
      for (std::size_t k = 0; k < recent.size(); ++k) recent[k] = k < received ? &reports[received - 1 - k] : nullptr;
      recentCount = static_cast<std::uint32_t>(received);
    }
    return recent;
  }
  const RadarReport* Latest() const { return received == 0 ? nullptr : Recent()[0]; }
  // The received report at `index`.
  const RadarReport* At(std::size_t index) const {
    const std::size_t back = received - 1 - index;
    return back < recent.size() ? Recent()[back] : &reports[index];
  }
  void ForgetLatest() { recentCount = 0; }
};
static_assert(offsetof(RadarTargetRecord, gone) < 64);

struct RoutePoint {
  std::string name;
  CPosition position;
};

struct alignas(64) FlightPlanRecord {
  // Read with every look-up by callsign: in the record's first cache line.
  std::string callsign;
  bool connected = true;
  RadarTargetRecord* target = nullptr;

  std::string pilotName;

  // Filed data.
  bool received = true;
  std::string planType = "I";
  std::string aircraftInfo;
  std::string aircraftType;  // ICAO designator, "B738"
  char wtc = 'M';
  char typeLetter = 'L';
  char engineType = 'J';
  int engineNumber = 2;
  char capabilities = 'L';
  std::string origin;
  std::string destination;
  std::string alternate;
  std::string route;
  std::string remarks;
  std::string sid;
  std::string star;
  std::string departureRunway;
  std::string arrivalRunway;
  std::string eobt;
  int finalAltitude = 0;
  char communicationType = 'V';

  // Controller-assigned data.
  std::string squawk;
  // Every scratch-pad text the flight had, the current one last, so that a
  // text the plug-in read before a change stays readable.
  std::deque<std::string> scratchPads{std::string()};
  const std::string& ScratchPad() const { return scratchPads.back(); }
  void SetScratchPad(std::string text) { scratchPads.push_back(std::move(text)); }
  int assignedHeading = 0;
  int assignedClearedAltitude = 0;
  char assignedCommunicationType = 0;
  std::string directTo;

  // The host's view of the flight.
  int state = EuroScopePlugIn::FLIGHT_PLAN_STATE_NON_CONCERNED;
  int phase = 0;  // GetFPState: 0 not started, 1 simulated, 2 terminated
  std::string groundState;
  std::string trackingCallsign;
  std::string trackingId;
  std::string handoffTargetId;
  std::string nextController;
  int clearedAltitude = 0;

  std::vector<RoutePoint> points;
  int calculatedIndex = 0;
  // Number of predicted positions; negative: derived from the flight's
  // position, speed and the last route point.
  int predictionPoints = -1;

  // The host's own track, used when no radar target is correlated.
  std::optional<RadarReport> track;
};

struct ControllerRecord {
  std::string callsign;
  std::string positionId;
  int facility = kFacilityTower;
  double frequency = 199.998;
  bool controller = true;
  bool identified = true;
  std::int64_t from = INT64_MIN;
  std::int64_t until = INT64_MAX;

  bool OnlineAt(std::int64_t t) const { return t >= from && t < until; }
};

struct SectorElementRecord {
  std::size_t index = 0;  // its place in World::elements
  int type = EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT;
  std::string name;
  std::string airport;    // runways: the airport they belong to
  std::string runway[2];  // runways: the two end designators
  std::vector<CPosition> positions;
  bool activeDeparture[2] = {false, false};
  bool activeArrival[2] = {false, false};
};

// A screen object as the host keeps it until a later frame drops it. Its
// texts lie in its display's text store, each followed by a NUL, and stay
// valid until the object is dropped; a copy meant to outlive that keeps
// its own.
struct ScreenObject {
  int type = 0;
  std::string_view id;
  RECT area;
  bool moveable = false;
  std::string_view tooltip;
  bool background = false;  // registered while drawing the background (phase 0)
};

// The texts of a display's screen objects, written one after the other into
// chunks that never move, so that a text's view stays valid until the store
// is cleared. A cleared store keeps its chunks for the next frame: a display
// registers thousands of objects a frame, and their texts are written
// where the last frame's were instead of each into storage of its own.
class TextStore {
 public:
  // A copy of `text`, followed by a NUL.
  std::string_view Add(std::string_view text);
  void Clear() { chunk_ = used_ = 0; }

 private:
  static constexpr std::size_t kChunkSize = 64 * 1024;
  std::vector<std::vector<char>> chunks_;
  std::size_t chunk_ = 0;  // the chunk written now
  std::size_t used_ = 0;   // bytes of it written
};

// Pixels per degree of latitude and of longitude around a display's centre,
// kept for the centre latitude and scale they were computed for.
struct ViewScales {
  double perLat = 0;
  double perLon = 0;
  // Compared by their bits, so the scales are exactly those of this centre
  // and scale.
  std::uint64_t latitudeBits = 0;
  std::uint64_t scaleBits = 0;
  bool computed = false;

  bool For(double latitude, double scale) const {
    return computed && latitudeBits == std::bit_cast<std::uint64_t>(latitude) &&
           scaleBits == std::bit_cast<std::uint64_t>(scale);
  }
};

// One display window of the host. `screen` is the plug-in's display object,
// null before it is created and after it is closed.
struct DisplayRecord {
  // Not copied: its objects' texts are views into its own text stores.
  DisplayRecord() = default;
  DisplayRecord(const DisplayRecord&) = delete;
  DisplayRecord& operator=(const DisplayRecord&) = delete;
  DisplayRecord(DisplayRecord&&) = default;
  DisplayRecord& operator=(DisplayRecord&&) = default;

  int index = 0;
  std::string type;                             // display type name the plug-in registered
  std::string name;                             // the display file's name
  std::map<std::string, std::string> settings;  // display settings stored by the host
  int width = 1280;
  int height = 800;
  CPosition centre;
  double scale = 200.0;  // pixels per nautical mile
  RECT radarArea{0, 0, 1280, 800};
  RECT chatArea{0, 800, 1280, 800};

  EuroScopePlugIn::CRadarScreen* screen = nullptr;
  bool closed = false;
  bool backgroundDirty = true;  // phase 0 is due
  bool refreshRequested = false;
  // The screen objects registered, in order. Their texts live in the
  // display's text stores until DropObjects.
  std::vector<ScreenObject> objects;
  int refreshes = 0;

  // Drops every screen object, or those whose `background` mark is the
  // given one, keeping the others in order.
  void DropObjects();
  void DropObjects(bool background);
  // Adds an object at the end of `objects`, its texts copied into the
  // store of its `background` mark. A label's objects mostly carry the same
  // tooltip one after the other, which is kept once.
  void AddObject(int type, std::string_view id, RECT area, bool moveable,
                 std::string_view tooltip, bool background);
  // Pixels per degree around the centre at the current scale.
  const ViewScales& Scales() {
    if (!scales_.For(centre.m_Latitude, scale)) ComputeScales();
    return scales_;
  }

  // The picture of the last phase 0 (a surface of the drawing layer, owned
  // by the simulator).
  HDC background = nullptr;

 private:
  // The texts of the objects registered outside the background and while
  // drawing it.
  TextStore texts_[2];
  ViewScales scales_;

  void ComputeScales();
};

// Everything the host knows, at the current simulated second.
struct World {
  std::int64_t startEpoch = 1717243200;  // 2024-06-01T12:00:00Z
  std::int64_t now = 0;                  // seconds since the start
  int transitionAltitude = 6000;
  // CPlugIn::GetConnectionType.
  int connectionType = EuroScopePlugIn::CONNECTION_TYPE_DIRECT;

  ControllerRecord myself{"EHAM_TWR", "TWR", kFacilityTower, 118.1, true, true};
  std::deque<ControllerRecord> controllers;
  std::deque<FlightPlanRecord> flightPlans;
  std::deque<RadarTargetRecord> targets;
  std::deque<SectorElementRecord> elements;
  std::deque<DisplayRecord> displays;

  // The selected aircraft (ASEL).
  FlightPlanRecord* aselPlan = nullptr;
  RadarTargetRecord* aselTarget = nullptr;

  // The first connected plan / visible target of that callsign (or system id).
  FlightPlanRecord* FindPlan(std::string_view callsign);
  RadarTargetRecord* FindTarget(std::string_view callsign);
  RadarTargetRecord* FindTargetBySystemId(std::string_view systemId);
  // The first connected plan / visible target after `current` in the order
  // they were added (null current: from the start); null when none follows
  // or `current` is not a record of this world.
  FlightPlanRecord* NextPlan(const FlightPlanRecord* current);
  RadarTargetRecord* NextTarget(const RadarTargetRecord* current);
  // While a refresh works on the target at `i`, asks for what it reads of
  // the next ones, so that it comes from memory during that work.
  void SendForTargetsAfter(std::size_t i);
  ControllerRecord* FindController(const std::string& callsign);
  ControllerRecord* FindControllerByPositionId(const std::string& positionId);
  // Links a plan and a target both ways, undoing earlier links of either.
  void Correlate(FlightPlanRecord& plan, RadarTargetRecord& target);
  void Uncorrelate(FlightPlanRecord& plan);
  // Sets the activity of a runway end, by airport and designator; false when
  // the sector file has no such runway.
  bool SetRunwayActive(const std::string& airport, const std::string& runway, bool departure,
                       bool arrival);

 private:
  // Where the records of one deque are, by name and by address, so that a
  // look-up or a step of a walk does not search the whole deque. Records are
  // only ever appended, and a record's callsign and system id are set before
  // the world is next searched and stay as they are; the index takes in new
  // records on the next search. Names are looked up as they come (a
  // callsign the plug-in hands over is not copied into a string first).
  //
  // The records of each name, in the order they were added, in an
  // open-addressed table: a look-up reads one slot and then the record it
  // names, which the caller reads next anyway. Nearly every name has one
  // record; later ones go into a list of their own.
  template <class Record>
  class NameTable {
   public:
    // `key` gives a record's name.
    using Key = std::string_view (*)(const Record&);
    explicit NameTable(Key key) : key_(key) {}
    void Add(Record& record);
    // The first record of the name that `match` accepts, or null.
    template <class Pred>
    Record* First(std::string_view name, Pred match) const;
    // Asks for the slot a look-up of `name` reads first.
    void SendForSlot(std::string_view name) const {
      if (!slots_.empty()) platform::Prefetch(&slots_[std::hash<std::string_view>{}(name) & (slots_.size() - 1)]);
    }

   private:
    struct Slot {
      std::size_t hash = 0;
      Record* first = nullptr;  // null: the slot is free
      std::size_t more = 0;     // 1 + the place of the name's later records in `more_`, or 0
    };
    const Slot* Find(std::string_view name, std::size_t hash) const;
    void Grow();

    Key key_;
    std::vector<Slot> slots_;
    std::vector<std::vector<Record*>> more_;
    std::size_t size_ = 0;
  };
  template <class Record>
  struct RecordIndex {
    static std::string_view Name(const Record& r) { return r.callsign; }
    static std::string_view Id(const Record& r) {
      if constexpr (requires { r.systemId; }) return r.systemId;
      return {};
    }
    std::size_t indexed = 0;
    const Record* first = nullptr;  // the deque's first record when indexed
    NameTable<Record> byName{&Name};
    NameTable<Record> byId{&Id};
    std::unordered_map<const Record*, std::size_t> slot;
    std::size_t lastNext = 0;  // where the walk's last step ended
  };
  RecordIndex<FlightPlanRecord> planIndex_;
  RecordIndex<RadarTargetRecord> targetIndex_;

  RecordIndex<FlightPlanRecord>& PlanIndex();
  RecordIndex<RadarTargetRecord>& TargetIndex();
};

// Great-circle distance in nautical miles and initial bearing in degrees on
// a sphere of radius 3440.0695309935204 NM.
double GreatCircleDistance(const CPosition& a, const CPosition& b);
double InitialBearingDegrees(const CPosition& from, const CPosition& to);
// The position reached from start along a great circle.
CPosition GreatCircleDestination(const CPosition& start, double bearingDegrees, double distanceNm);

// Reads one coordinate in sector-file notation ("N052.18.30.000",
// "E004.45.51.000"); `latitude` selects N/S or E/W. Also accepts a plain
// decimal number. False when the text is not a coordinate.
bool ParseSectorCoordinate(const std::string& text, bool latitude, double& value);

}  // namespace hostsim

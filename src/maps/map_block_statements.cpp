// Statements that open, describe and close a map block.
#include <algorithm>

#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "maps/maps_reader.h"

namespace {

// Name, folder, layer and flags alone do not make a map worth storing.
bool HasContents(const MapRecord& map) {
  return !map.commands.empty() || !map.closedArrivalRunways.empty() || !map.closedDepartureRunways.empty() ||
         !map.blocks.empty() || !map.limits.empty() || !map.otherMapActions.empty();
}

void ReadMap(MapsStatement& s) {
  // MAP always closes the previous map first, even when its own fields are refused; a record left
  // without a name is dropped at the next close.
  CloseOpenMap(s.store, s.read);
  if (!s.NeedFields(2)) return;
  MapRecord& map = s.Map();
  map.name = s.fields[1];
  if (s.Count() < 3) return;
  const std::string_view flags = s.fields[2];
  map.drawFlagA = flags.find('A') != std::string_view::npos;
  map.drawFlagG = flags.find('G') != std::string_view::npos;
  map.drawFlagT = flags.find('T') != std::string_view::npos;
  map.drawFlag2 = flags.find('2') != std::string_view::npos;
  // The recognised letters are taken even when other characters make the line a problem; blanks
  // are allowed.
  if (flags.find_first_not_of("AGT2 ") != std::string_view::npos) s.Problem(" (Problem: Invalid draw specification)");
}

void ReadFolder(MapsStatement& s) {
  if (!s.NeedMap()) return;
  if (s.Count() < 2) return s.Problem(" (Problem: Folder name can not be empty)");
  if (s.fields[1].find('\\') != std::string_view::npos) {
    return s.Problem(" (Problem: Folder name can not contain the \"\\\" character)");
  }
  s.Map().folder = s.fields[1];
}

void ReadLayer(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(2)) return;
  const auto layer = MapsReadInt(s.fields[1]);
  // Zero and values outside -999..999 are refused.
  if (!layer || *layer == 0 || *layer > 999 || *layer < -999) return s.Problem(" (Problem: Invalid layer number)");
  s.Map().layer = *layer;
}

void ReadDefaultGlobal(MapsStatement& s) { s.read.defaultScreenSpecific = false; }
void ReadDefaultScreenSpecific(MapsStatement& s) { s.read.defaultScreenSpecific = true; }

void ReadScreenSpecific(MapsStatement& s) {
  if (!s.NeedMap()) return;
  // The check sees only lines read so far, so the order of SCREEN-SPECIFIC and the activation
  // lines matters.
  if (s.Map().autoActivation || s.Map().activeManual) {
    return s.Problem(" (Problem: SCREEN-SPECIFIC line not allowed for automatically activating maps)");
  }
  s.Map().screenSpecific = true;
}

void ReadGlobal(MapsStatement& s) {
  if (s.NeedMap()) s.Map().screenSpecific = false;
}

void ReadHidden(MapsStatement& s) {
  if (s.NeedMap()) s.Map().hidden = 1;
}

constexpr MapsStatementRow kRows[] = {
    {"MAP", &ReadMap},
    {"FOLDER", &ReadFolder},
    {"LAYER", &ReadLayer},
    {"DEFAULT_GLOBAL", &ReadDefaultGlobal},
    {"DEFAULT_SCREEN-SPECIFIC", &ReadDefaultScreenSpecific},
    {"SCREEN-SPECIFIC", &ReadScreenSpecific},
    {"GLOBAL", &ReadGlobal},
    {"HIDDEN", &ReadHidden},
};

}  // namespace

std::span<const MapsStatementRow> MapBlockStatementRows() { return kRows; }

void CloseOpenMap(MapStore& store, MapsReadState& read) {
  MapRecord& map = read.openMap;
  // The open map's commands are written into one working list that every
  // map of the load reuses, so it grows only up to the largest map; a stored
  // map keeps an exact copy (one allocation, one copy of its words).
  MapCommandList working = std::move(map.commands);
  // The copy is taken before `working` is cleared, so the stored map keeps its commands while the
  // working list keeps its storage.
  if (!map.name.empty()) map.commands = working;
  working.clear();
  if (map.name.empty()) {
    // Nothing to close: a record without a name is never stored.
  } else if (map.folder.empty()) {
    KeepMapsProblem(store, "Map \"" + map.name + "\" has no FOLDER");
  } else if (!HasContents(map)) {
    // A hidden map without rules gets a message of its own, since it could never be shown.
    const bool hiddenWithoutRules = map.hidden != 0 && !map.hasActivationRules;
    KeepMapsProblem(store, "Map \"" + map.name +
                               (hiddenWithoutRules ? "\" set as hidden but has no activation schedules"
                                                   : "\" has no valid contents"));
  } else {
    // The last group still open ends with its map and is added only here.
    if (!read.openGroup.IsEmpty()) map.groups.push_back(std::move(read.openGroup));
    // A map with activation rules is stored as global even after SCREEN-SPECIFIC.
    if (map.hasActivationRules) map.screenSpecific = false;
    // Each layer number is kept once, in the order first seen.
    if (std::find(store.layers.begin(), store.layers.end(), map.layer) == store.layers.end()) {
      store.layers.push_back(map.layer);
    }
    store.maps.push_back(std::move(map));
  }
  // The fresh record takes back the working list for the next map; the group is reset too, so a
  // dropped map's group does not pass to the next one.
  read.openMap = MapRecord{};
  read.openMap.commands = std::move(working);
  read.openGroup = ActivationGroup{};
}

#include "maps/maps_setting_keys.h"

#include <set>
#include <string>

#include "maps/map_activation.h"
#include "maps/map_store.h"
#include "settings/setting_forms.h"
#include "settings/setting_registry.h"
#include "shared/state.h"

namespace {

// Switches the maps that the raw value names on (`show`) or off. A
// screen-specific map changes the loading display's set, or at start-up the
// set new displays begin with; any other map changes for every display and
// leaves rule control. Each switched map then applies its actions.
SettingResult SwitchMaps(const SettingContext& c, bool show) {
  MapStore& store = gMaps.mapStore;
  const std::vector<MapRecord*> maps = store.SelectMaps(c.Entry.RawValue);
  if (maps.empty()) return SettingResult::Invalid;
  for (MapRecord* map : maps) {
    if (!map->screenSpecific) {
      map->autoActivation = false;
      map->activeByRule = false;
      map->activeManual = show;
      MapActivation::ApplyActions(store, map->otherMapActions, show, false, nullptr);
      continue;
    }
    std::set<std::string>* activeMaps = c.Display                    ? &c.Display->ActiveMaps
                                        : gShared.InitialSettingsLoad ? &gSettings.DefaultActiveMaps
                                                                      : nullptr;
    if (!activeMaps) continue;
    const std::string text = map->folder + "\\" + map->name;
    if (show) {
      activeMaps->insert(text);
    } else {
      activeMaps->erase(text);
    }
    MapActivation::ApplyActions(store, map->otherMapActions, show, true, activeMaps);
  }
  return SettingResult::Stored;
}

SettingKey SetupMapKey(std::string key, bool show) {
  SettingKey row = SpecialSettingKey(std::move(key), SettingScope::Both,
                                     [show](const SettingContext& c) { return SwitchMaps(c, show); });
  row.ReportsRawValue = true;
  return row;
}

// Global only; the reset empties it.
SettingKey MapsUrlKey() {
  SettingKey row = SpecialSettingKey("Maps_URL", SettingScope::GlobalOnly, [](const SettingContext& c) {
    gMaps.mapStore.mapsUrl = ReadSettingAddress(c.Entry.RawValue);
    return SettingResult::Stored;
  });
  row.Reset = [](SettingDefaults&, int) { gMaps.mapStore.mapsUrl.clear(); };
  return row;
}

}  // namespace

void RegisterMapsSettingKeys() {
  RegisterSettingKey(SetupMapKey("Setup_LoadMap", true));
  RegisterSettingKey(SetupMapKey("Setup_HideMap", false));
  RegisterSettingKey(MapsUrlKey());
}

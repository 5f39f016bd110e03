// The settings keys that act on the map store: Setup_LoadMap and
// Setup_HideMap switch maps on or off, Maps_URL names the maps download.
// The plug-in's start-up registers them with the settings registry.
#pragma once

void RegisterMapsSettingKeys();

// The key rows of an airport's section: the airport keys and the runway keys
// (names beginning with "Airport_Runway_"). They exist only per display: a
// display load writes the loading display's ViewSettings block and runway
// records; a global load lists them as invalid items.
#pragma once

// Registers the airport keys (airport_keys.cpp).
void AddAirportSettingKeys();
// Registers the 32 runway keys (runway_keys.cpp).
void AddRunwaySettingKeys();

// Constants of the plug-in that no setting changes.
#pragma once

#include <string_view>

inline constexpr std::string_view PluginName = "Apronis plugin";
inline constexpr std::string_view PluginVersion = "1.6 beta 3";
// Two digits each: major, minor, patch level, beta number.
inline constexpr std::string_view PluginVersionCode = "01060003";

// Scratch-pad markers, each paired with an alert text setting.
inline constexpr std::string_view MissedAppMarker = "MISAP_";
inline constexpr std::string_view InbdEstMarker = "EST_";
inline constexpr std::string_view IrregularMarker = "IRREG_";
inline constexpr std::string_view WeatherMarker = "WX_";

// The eight aircraft usage category letters.
inline constexpr std::string_view UsageLetters = "ABCHIMPT";

// Built-in address of the update check (the setting HTTP_UpdateCheckURL
// replaces it; an empty setting switches the check off).
inline constexpr std::string_view DefaultUpdateCheckURL = "https://apronis.example.org/AXpluginVersion";

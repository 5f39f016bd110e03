// The registry of settings keys: one row per key, saying where the key may
// stand (scope), how its value is checked and stored, its built-in value and
// how a display's copy follows the global value.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct DisplayData;
struct SettingDefaults;

// One kept line of a settings file.
struct SettingEntry {
  std::string Key;       // first blank- or tab-delimited word before the first '='
  std::string Value;     // text after the first '=', leading blanks and tabs removed
  std::string RawValue;  // text after the first '=', unchanged
};

// Which loads a key may stand in.
enum class SettingScope {
  Both,         // a global load writes the global, a display load the display's copy
  GlobalOnly,   // rejected in a display load
  DisplayOnly,  // rejected in a global load
  AnyLoad,      // the key's handler decides what it writes (no scope test)
};

// When a display's copy of a value is taken from the global.
enum class CopyClass {
  None,      // no display copy (global only), or no global (display only)
  Load,      // at the display's creation and at every display load of the main file
  Creation,  // only when the display is created
};

enum class SettingResult {
  Stored,
  Invalid,         // reported as key (value)
  RunwayNotFound,  // reported as key [runway ID not found] (value)
  Skipped,         // passed over without a report
};

// What a key's handler is given for one entry.
struct SettingContext {
  const SettingEntry& Entry;
  // The value split at ',' into its non-empty pieces, blanks kept.
  const std::vector<std::string>& ValueFields;
  DisplayData* Display;  // null in a global load
  bool KeepWindowLayout;
};

struct SettingKey {
  // Empty for a value that no key sets but that the reset and the display
  // copies still handle.
  std::string Key;
  SettingScope Scope = SettingScope::Both;
  CopyClass Copy = CopyClass::None;
  // A rejected entry is reported with its raw value instead of its value.
  bool ReportsRawValue = false;

  // Checks the entry and, when every check passes, stores all of it; a
  // rejected entry stores nothing. Called only in the loads its scope allows.
  std::function<SettingResult(const SettingContext&)> Apply;
  // Writes the built-in value into the global (GUI version 0 or 1).
  std::function<void(SettingDefaults&, int guiVersion)> Reset;
  // Copies the global value into a display's copy.
  std::function<void(DisplayData&)> CopyToDisplay;
};

// Hashes keys so that a table keyed by std::string can be searched with a
// std::string_view.
struct SettingKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct SettingKeyTable {
  std::vector<SettingKey> Keys;
  std::unordered_map<std::string, std::size_t, SettingKeyHash, std::equal_to<>> Index;
  bool BuiltinsAdded = false;
};

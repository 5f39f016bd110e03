/*
 * Reads the main or local settings file from the plug-in directory, cuts each line into key and
 * value views, and hands every kept entry to its registry row's Apply. A global load (no display)
 * reads only the lines before the first section header. A display load reads only sections whose
 * upper-cased name equals the display's airport. Before a main-file load applies its entries, the
 * globals are reset, or in a display load the Load-class globals are copied into the display, so
 * entries override built-ins and a later local load builds on the main file's values. FinishLoad
 * runs after every load, even a refused one.
 */
#include "settings/settings_loader.h"

#include <algorithm>
#include <memory>

#include "settings/setting_forms.h"
#include "settings/setting_registry.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "shared/file_bytes.h"
#include "shared/state.h"
#include "shared/text.h"

namespace {

// Both names are appended to gShared.PluginDirectory.
constexpr std::string_view MainFileName = "AXpluginSettings.txt";
constexpr std::string_view LocalFileName = "AXpluginSettingsLocal.txt";

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Upper-cases the letters a to z only: the bytes are Windows-1252 text.
std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Bytes outside a to z, accented letters included, pass through unchanged: "eddf" becomes
    // "EDDF".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Too short, a comment, or nothing but slashes, blanks and tabs.
bool IsIgnoredLine(std::string_view line) {
  // "ab" is too short, "//x" is a comment and "/ /" is only slashes and blanks. The size check
  // keeps front() safe.
  return line.size() < 3 || line.front() == '/' ||
         line.find_first_not_of("/ \t") == std::string_view::npos;
}

// Only called on lines that passed IsIgnoredLine, which have at least three bytes, so front() and
// back() exist.
bool IsSectionHeader(std::string_view line) { return line.front() == '[' && line.back() == ']'; }

// A kept line as views into the file's bytes, cut as CutSettingLine cuts it;
// it becomes a SettingEntry only when its handler is called.
struct SettingLineCut {
  std::string_view Key;
  std::string_view Value;
  std::string_view RawValue;
};

// The key is the first run of non-blank bytes before '=', and anything after a blank there is
// dropped. "  Track_Heading_Line x = 1" gives the key "Track_Heading_Line", the Value "1" and the
// RawValue " 1".
bool CutSettingLineViews(std::string_view line, SettingLineCut& cut) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view before = line.substr(0, equals);
  // std::min turns npos, from an all-blank part, into the end, which gives an empty key and a
  // rejected line.
  const std::size_t keyStart = std::min(before.size(), before.find_first_not_of(" \t"));
  std::size_t keyEnd = keyStart;
  while (keyEnd < before.size() && !IsBlankOrTab(before[keyEnd])) ++keyEnd;
  const std::string_view key = before.substr(keyStart, keyEnd - keyStart);
  // Catches comments that start after blanks, such as " //Key=1", which IsIgnoredLine lets
  // through.
  if (key.empty() || key.front() == '/') return false;
  const std::string_view raw = line.substr(equals + 1);
  const std::size_t valueStart = std::min(raw.size(), raw.find_first_not_of(" \t"));
  cut.Key = key;
  cut.Value = raw.substr(valueStart);
  cut.RawValue = raw;
  return true;
}

struct ScanResult {
  std::vector<SettingLineCut> Entries;
  // A valid System_GUI_Version of the display's sections in the main file.
  std::optional<int> SectionGuiVersion;
};

void TakeGuiVersion(const SettingLineCut& entry, bool mainFile, bool displayLoad, ScanResult& result) {
  const std::optional<bool> version = ReadSettingFlag(entry.Value);
  // The GUI version is accepted only from the main file. In the local file, or with an unreadable
  // flag, it is reported invalid.
  if (!mainFile || !version) {
    AddSettingsInvalidItem(std::string(entry.Key) + " (" + std::string(entry.Value) + ")");
  } else if (displayLoad) {
    result.SectionGuiVersion = *version ? 1 : 0;
  } else {
    // This is set during the scan, so ResetGlobals, which runs afterwards, already uses the file's
    // version.
    gSettings.System_GUI_Version = *version ? 1 : 0;
  }
}

// Collects the entries of the part of the file that the load reads: the
// global part when `airport` is empty, else the sections named `airport`.
void ScanSettingsLines(const std::vector<std::string_view>& lines, std::string_view airport, bool mainFile,
                       bool displayLoad, ScanResult& result) {
  // The section starts empty, so a display load skips every entry before the first header.
  std::string section;
  for (const std::string_view line : lines) {
    if (IsIgnoredLine(line)) continue;
    if (line.find('=') == std::string_view::npos) {
      if (!IsSectionHeader(line)) {
        AddSettingsUnrecognizedItem(std::string(line));
      } else if (airport.empty()) {
        // In a global load, the first section header ends the scan, and the rest of the file is
        // never read.
        return;
      } else {
        // Both sides are upper-cased, so "[eddf]" matches a display whose airport is "EDDF".
        section = UpperAscii(line.substr(1, line.size() - 2));
      }
      continue;
    }
    if (!airport.empty() && section != airport) continue;
    SettingLineCut entry;
    if (!CutSettingLineViews(line, entry)) continue;
    // AppPath keys are dropped silently, without an unrecognised-item report.
    if (entry.Key == "AppPath" || entry.Key.starts_with("AppPath_")) continue;
    if (entry.Key == "System_GUI_Version") {
      TakeGuiVersion(entry, mainFile, displayLoad, result);
      continue;
    }
    // The views point into the text that Load owns, and that text stays alive until every entry is
    // applied.
    result.Entries.push_back(entry);
  }
}

// Hands one entry to the handler of its key; `fields` is scratch space kept
// from entry to entry.
void ApplyEntry(const SettingEntry& entry, std::vector<std::string>& fields, DisplayData* display,
                bool keepWindowLayout);

bool InScope(const SettingKey& row, bool displayLoad) {
  switch (row.Scope) {
    case SettingScope::GlobalOnly:
      // A row outside the load's scope leaves the result Invalid, so the entry is reported as
      // invalid rather than ignored.
      return !displayLoad;
    case SettingScope::DisplayOnly:
      return displayLoad;
    default:
      return true;
  }
}

void FinishLoad(DisplayData* display, bool mainFile, bool finish) {
  SplitString(gSettings.System_SchengenArea, gSettings.SchengenPrefixes, ",", true);
  SplitString(gSettings.System_SchengenArea_Exclude, gSettings.SchengenExclusions, ",", true);
  // Added only after the local file, and only when the flag is set.
  if (!mainFile && gSettings.System_Use_Code_7601) gSettings.System_NoDupeCodes.insert("7601");
  if (!finish) return;
  // After the local file, so that the copy holds the whole pair's values.
  const std::string& current = gSettings.CurrentViewSettings.AirportIcao;
  // The current view copy is replaced only when the display shows the same airport and that
  // airport is not empty.
  if (!mainFile && display && !current.empty() && current == display->View.AirportIcao) {
    SetCurrentViewSettings(display->View);
  }
  gShared.RefreshRequested = true;
}

}  // namespace

bool CutSettingLine(std::string_view line, SettingEntry& entry) {
  SettingLineCut cut;
  if (!CutSettingLineViews(line, cut)) return false;
  entry.Key = cut.Key;
  entry.Value = cut.Value;
  entry.RawValue = cut.RawValue;
  return true;
}

void SetCurrentViewSettings(const ViewSettings& view) { gSettings.CurrentViewSettings = view; }

void SettingsLoader::Load(DisplayData* display, int file, bool finish, bool keepWindowLayout) {
  const bool mainFile = file == MainFile;
  // The batch begins only with the main file, so the local file's problems join the main file's
  // batch.
  if (mainFile) BeginSettingsProblemBatch();
  const std::string_view name = mainFile ? MainFileName : LocalFileName;
  std::string bytes;
  const DataFileRead read = ReadDataFileBytes(gShared.PluginDirectory + std::string(name), bytes);
  // A refused file still reaches FinishLoad, so the Schengen lists are split again and, with
  // `finish`, a refresh is requested.
  if (DataFileRefused(read)) {
    // A file that exists but cannot be read changes no setting.
    AddSettingsFileProblem(DataFileProblem(name, read));
    FinishLoad(display, mainFile, finish);
    return;
  }
  // Any result other than Read gives no text. The main file reports that below, while a local file
  // without text adds no problem.
  const std::optional<std::string> text =
      read == DataFileRead::Read ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
  std::vector<std::string_view> lines;
  if (text) SplitTextLines(*text, lines);

  if (!display) {
    // The paths are cleared only before the main file, so a local global load does not clear them
    // first.
    if (mainFile) gSettings.ApproachPaths.clear();
    if (text) ReadApproachPaths(lines);
  }

  ScanResult scan;
  if (text) {
    const std::string airport = display ? UpperAscii(display->View.AirportIcao) : std::string();
    ScanSettingsLines(lines, airport, mainFile, display != nullptr, scan);
  } else if (mainFile) {
    AddSettingsFileProblem(DataFileProblem(MainFileName, read));
  }

  // This comes after the scan, so that a section or file GUI version counts, and before the
  // entries, so that they overwrite the reset or copied values.
  if (mainFile) {
    if (display) {
      CopyGlobalsToDisplay(*display, scan.SectionGuiVersion);
    } else {
      ResetGlobals();
    }
  }
  // One entry object whose texts keep their storage from line to line.
  SettingEntry entry;
  std::vector<std::string> fields;
  for (const SettingLineCut& cut : scan.Entries) {
    entry.Key.assign(cut.Key);
    entry.Value.assign(cut.Value);
    entry.RawValue.assign(cut.RawValue);
    ApplyEntry(entry, fields, display, keepWindowLayout);
  }
  FinishLoad(display, mainFile, finish);
}

// No reset, copy or FinishLoad: the entries go straight to their handlers under the given display.
void SettingsLoader::ApplyEntries(const std::vector<SettingEntry>& entries, DisplayData* display,
                                  bool keepWindowLayout) {
  std::vector<std::string> fields;
  for (const SettingEntry& entry : entries) ApplyEntry(entry, fields, display, keepWindowLayout);
}

namespace {

void ApplyEntry(const SettingEntry& entry, std::vector<std::string>& fields, DisplayData* display,
                bool keepWindowLayout) {
  // An exact, case-sensitive lookup; an unknown key is reported as unrecognised.
  const SettingKey* row = FindSettingKey(entry.Key);
  if (!row) {
    AddSettingsUnrecognizedItem(entry.Key);
    return;
  }
  // The fields are refilled for every entry, so a handler sees only the current value's
  // comma-split parts.
  SplitString(entry.Value, fields, ",", true);
  SettingResult result = SettingResult::Invalid;
  if (InScope(*row, display != nullptr)) {
    try {
      result = row->Apply(SettingContext{entry, fields, display, keepWindowLayout});
    } catch (...) {
      // A failure inside a handler rejects that entry alone.
      result = SettingResult::Invalid;
    }
  }
  // The report shows the raw text for rows that read RawValue, and the blank-stripped value
  // otherwise.
  const std::string& shown = row->ReportsRawValue ? entry.RawValue : entry.Value;
  if (result == SettingResult::Invalid) {
    AddSettingsInvalidItem(entry.Key + " (" + shown + ")");
  } else if (result == SettingResult::RunwayNotFound) {
    AddSettingsInvalidItem(entry.Key + " [runway ID not found] (" + shown + ")");
  }
}

}  // namespace

void SettingsLoader::ResetGlobals() {
  const auto defaults = std::make_unique<SettingDefaults>();
  // GUI version read once for all rows; a row that has a version-1 value uses it whenever this is
  // nonzero.
  const int guiVersion = gSettings.System_GUI_Version;
  for (const SettingKey& row : AllSettingKeys()) {
    // Rows with no global have no Reset and keep their values.
    if (row.Reset) row.Reset(*defaults, guiVersion);
  }
}

void SettingsLoader::CopyGlobalsToDisplay(DisplayData& display, std::optional<int> sectionGuiVersion) {
  // A valid System_GUI_Version in the display's sections overrides the global one.
  display.DisplayStyle = sectionGuiVersion.value_or(gSettings.System_GUI_Version);
  for (const SettingKey& row : AllSettingKeys()) {
    // Only Load rows are copied, so Creation rows keep the value the display already holds.
    if (row.Copy == CopyClass::Load && row.CopyToDisplay) row.CopyToDisplay(display);
  }
}

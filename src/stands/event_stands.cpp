// Event stands: stands fixed in advance for the flights of an event, read
// on a worker thread (from the event-stands file, a file it names or an
// address it names), handed over through `loaderState` and applied by the
// timer on the host's thread.
#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

#include "platform/worker.h"
#include "shared/http_download.h"
#include "shared/state.h"
#include "shared/text.h"
#include "stands/data_file.h"
#include "stands/stands_data.h"

namespace {

constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kRunning = 1;
constexpr std::int32_t kDone = 2;

bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// "YYMMDDhhmm" (the first ten characters) in local time, as seconds since
// 1970; -1 when the local-time conversion rejects it.
std::int64_t EventTime(std::string_view text) {
  auto pair = [&](std::size_t i) { return StandsToIntOr0(text.substr(i, 2)); };
  std::tm t{};
  t.tm_year = 2000 + pair(0) - 1900;
  t.tm_mon = pair(2) - 1;
  t.tm_mday = pair(4);
  t.tm_hour = pair(6);
  t.tm_min = pair(8);
  t.tm_sec = 0;
  t.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&t));
}

std::int32_t CounterPlus(std::int32_t c, std::int32_t seconds) {
  std::int64_t sum = static_cast<std::int64_t>(c) + seconds;
  return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

namespace {

// Reads a local event file into `lines`; false, with the problem noted, for a
// file that exists but is refused.
bool ReadEventFile(StandsData* store, const std::string& path, std::string_view shownName,
                   std::vector<std::string>& lines, DataFileRead& read) {
  read = StandsReadLines(path, lines);
  if (!DataFileRefused(read)) return true;
  store->eventFileProblem = DataFileProblem(shownName, read);
  return false;
}

}  // namespace

int EventStandsLoaderThread(StandsData* store, const std::string& dataFolder, std::function<bool()> cancelled) {
  store->eventLocation.clear();
  store->eventFileProblem.clear();
  // A refused file leaves the event lines already read as they are.
  std::vector<std::string> lines;
  DataFileRead read = DataFileRead::Read;
  bool keep = ReadEventFile(store, dataFolder + "AXpluginEventStands.txt", "AXpluginEventStands.txt", lines, read);
  if (keep && !lines.empty()) {
    const std::string first = lines.front();
    if (StartsWith(first, "FILE=")) {
      std::string path = first.substr(5);
      std::string name = !path.empty() && path.front() == '.' ? dataFolder + path : path;
      keep = ReadEventFile(store, name, name, lines, read);
      if (keep && read != DataFileRead::Read) store->eventLocation = name;
    } else if (StartsWith(first, "URL=")) {
      std::string address = first.substr(4);
      DownloadOptions options;
      options.cancelled = std::move(cancelled);
      DownloadResult result = HttpDownload(address, options);
      lines.clear();
      if (result.ok) {
        SplitString(result.body, lines, "\r\n", true);
      } else {
        store->eventLocation = address;
      }
    }
  }
  if (keep) store->eventLines = std::move(lines);
  store->loaderState.store(kDone);
  return 0;
}

void StandsData::StartEventStandsLoad() {
  // Running from here on, so that no second loader starts before this one
  // has handed over.
  loaderState.store(kRunning);
  std::string dataFolder = gShared.PluginDirectory;
  bool started = platform::StartDetachedWorker(reinterpret_cast<const void*>(&EventStandsLoaderThread),
                                               [this, dataFolder](const platform::StopToken& stop) {
                                                 EventStandsLoaderThread(this, dataFolder,
                                                                         [&stop] { return stop.StopRequested(); });
                                               });
  // Without a thread nothing would ever hand over: stay idle instead.
  if (!started) loaderState.store(kIdle);
}

void StandsData::ApplyEventStands() {
  eventEntries.clear();
  eventProblem.clear();
  eventTimesInvalid = false;
  std::vector<std::string_view> fields;
  // Built once per stands load (and after stands changed in place), not per
  // application of the event lines.
  const StandIndex& index = CurrentIndex();
  int lineNumber = 0;
  for (const std::string& line : eventLines) {
    ++lineNumber;
    if (line.size() < 2 || StandsIsBlank(line)) continue;
    SplitStringViews(line, fields, ":", true);
    if (fields.empty() || StandsIsCommentField(fields[0])) continue;
    bool timeLine = fields.size() >= 2 && fields[1].size() >= 10;
    if (timeLine && fields[0] == "START") {
      eventStart = EventTime(fields[1]);
    } else if (timeLine && fields[0] == "END") {
      eventEnd = EventTime(fields[1]);
    } else if (fields.size() == 3) {
      if (index.HasStand(fields[1], fields[2])) {
        eventEntries.emplace_back(fields.begin(), fields.end());
      } else {
        StandsRecordFirstProblem(eventProblem, lineNumber, line,
                                 " (Problem: Stand " + std::string(fields[2]) + " does not exist at " +
                                     std::string(fields[1]) + ")");
      }
    }
  }
  if (!eventLines.empty() && !(eventStart > 0 && eventEnd > 0 && eventStart < eventEnd)) {
    eventEntries.clear();
    eventTimesInvalid = true;
  }
}

std::vector<std::string> StandsData::EventStandsTimerTick(std::int32_t c, std::int32_t reloadIntervalSeconds) {
  std::vector<std::string> messages;
  std::int32_t state = loaderState.load();
  if (state == kIdle && c > nextEventCheck) {
    nextEventCheck = CounterPlus(c, 86400);
    StartEventStandsLoad();
  } else if (state == kDone) {
    ApplyEventStands();
    const std::string file = "File AXpluginEventStands.txt ";
    if (!eventFileProblem.empty()) messages.push_back(eventFileProblem);
    if (!eventLocation.empty()) messages.push_back(file + "contains an invalid event stands data location: " + eventLocation);
    if (eventTimesInvalid) messages.push_back(file + "does not contain valid event start and end times");
    if (!eventProblem.empty()) messages.push_back(file + "contains bad information: " + eventProblem);
    nextEventCheck = CounterPlus(c, reloadIntervalSeconds);
    loaderState.store(kIdle);
  }
  return messages;
}

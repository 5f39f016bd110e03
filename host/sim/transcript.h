// The transcript of a simulator run: one event per host service call, host
// callback or simulator action, in order, each written as one JSON line with
// its keys in a fixed order. Events are also kept in memory for tests, unless
// the run only writes them to its file.
// Events may be added from worker threads of the plug-in (message boxes).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/types.h"

namespace hostsim {

// One value of an event field. Texts are Windows-1252 bytes.
using TranscriptValue =
    std::variant<std::int64_t, double, bool, std::string, std::vector<std::int64_t>>;

struct TranscriptEvent {
  std::int64_t t = 0;  // simulated seconds since the start
  std::string ev;
  std::vector<std::pair<std::string, TranscriptValue>> fields;

  bool Has(std::string_view key) const;
  // The field as a text, integer, double or flag; the empty value when absent
  // or of another kind.
  std::string Text(std::string_view key) const;
  std::int64_t Int(std::string_view key) const;
  double Number(std::string_view key) const;
  bool Flag(std::string_view key) const;
  std::vector<std::int64_t> Ints(std::string_view key) const;

  // The event as one JSON line without the line break.
  std::string Json() const;
};

// Builder for one event: Event(sim-time, "message").Str("text", t).Int(...)
class EventBuilder {
 public:
  EventBuilder(std::int64_t t, std::string ev) { event_.t = t, event_.ev = std::move(ev); }
  EventBuilder& Str(std::string key, std::string_view value);
  EventBuilder& Int(std::string key, std::int64_t value);
  EventBuilder& Num(std::string key, double value);
  EventBuilder& Flag(std::string key, bool value);
  EventBuilder& Ints(std::string key, std::vector<std::int64_t> value);
  EventBuilder& Rect(std::string key, const RECT& r);
  EventBuilder& Point(std::string key, const POINT& p);
  TranscriptEvent Take() { return std::move(event_); }

 private:
  TranscriptEvent event_;
};

class Transcript {
 public:
  Transcript() = default;
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // Writes every event from now on to the file as well; false when it cannot
  // be opened.
  bool OpenFile(const std::string& path);
  void Close();
  // Whether events added from now on are kept in memory (they are until told
  // otherwise). A run that reads its transcript from the file need not keep
  // them: a frame's texts alone can be thousands of events.
  void KeepEvents(bool keep) {
    std::lock_guard lock(mutex_);
    keep_ = keep;
  }

  void Add(TranscriptEvent event);
  void Add(EventBuilder& builder) { Add(builder.Take()); }
  void Add(EventBuilder&& builder) { Add(builder.Take()); }

  // All events; read it between callbacks, not while workers may add events.
  const std::vector<TranscriptEvent>& Events() const { return events_; }
  // The events of one kind, in order.
  std::vector<TranscriptEvent> Events(std::string_view ev) const;
  // Every event as JSON lines, each ending in a line break.
  std::string Text() const;
  // How many events were added, kept or not: in all, or of one kind.
  std::size_t Count() const;
  std::size_t Count(std::string_view ev) const;
  void Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
    counts_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<TranscriptEvent> events_;
  std::map<std::string, std::size_t, std::less<>> counts_;  // by kind
  bool keep_ = true;
  std::FILE* file_ = nullptr;
};

// Appends the text as a JSON string literal: quotes, backslashes and control
// bytes escaped, and every byte of 0x80 or more escaped as \uXXXX of the
// character it stands for in Windows-1252.
void AppendJsonString(std::string& out, std::string_view text);
// Formats a double with six decimals in the C locale, without "-0".
std::string FormatNumber(double value);

}  // namespace hostsim

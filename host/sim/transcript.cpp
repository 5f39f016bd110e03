#include "host/sim/transcript.h"

#include <fmt/format.h>

#include <cmath>

namespace hostsim {

namespace {

// Unicode code points of the Windows-1252 bytes 0x80..0x9F; the five bytes
// the code page leaves undefined keep their own value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returns the first field with this key. The builder appends without checking, so a later
// duplicate key is never seen here.
const TranscriptValue* Find(const TranscriptEvent& e, std::string_view key) {
  for (const auto& [k, v] : e.fields)
    if (k == key) return &v;
  return nullptr;
}

void AppendValue(std::string& out, const TranscriptValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    out += std::to_string(*i);
  } else if (const auto* d = std::get_if<double>(&v)) {
    // Numbers go through FormatNumber, so the same value always prints the same text.
    out += FormatNumber(*d);
  } else if (const auto* b = std::get_if<bool>(&v)) {
    out += *b ? "true" : "false";
  } else if (const auto* s = std::get_if<std::string>(&v)) {
    AppendJsonString(out, *s);
  } else if (const auto* list = std::get_if<std::vector<std::int64_t>>(&v)) {
    out += '[';
    for (std::size_t n = 0; n < list->size(); ++n) {
      if (n) out += ',';
      out += std::to_string((*list)[n]);
    }
    out += ']';
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += ch;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += ch;
    } else {
      // Bytes 0x80..0x9F are looked up in the table. Control bytes and 0xA0..0xFF are written as
      // their own value, the same as Latin-1.
      const unsigned code = (byte >= 0x80 && byte < 0xA0) ? kCp1252High[byte - 0x80] : byte;
      out += fmt::format("\\u{:04x}", code);
    }
  }
  out += '"';
}

// Uses six fixed decimals, for example 1.5 becomes "1.500000". NaN and infinities become null so
// the line stays valid JSON.
std::string FormatNumber(double value) {
  if (!std::isfinite(value)) return "null";
  std::string s = fmt::format("{:.6f}", value);
  // A tiny negative value such as -0.0000001 rounds to "-0.000000". It is written as zero so its
  // sign does not show in the transcript.
  if (s == "-0.000000") s = "0.000000";
  return s;
}

bool TranscriptEvent::Has(std::string_view key) const { return Find(*this, key) != nullptr; }

std::string TranscriptEvent::Text(std::string_view key) const {
  const auto* v = Find(*this, key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string();
}

std::int64_t TranscriptEvent::Int(std::string_view key) const {
  const auto* v = Find(*this, key);
  const auto* i = v ? std::get_if<std::int64_t>(v) : nullptr;
  return i ? *i : 0;
}

double TranscriptEvent::Number(std::string_view key) const {
  const auto* v = Find(*this, key);
  if (!v) return 0.0;
  // Integer fields are accepted too, so a value stored with Int can still be read as a number.
  if (const auto* d = std::get_if<double>(v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
  return 0.0;
}

bool TranscriptEvent::Flag(std::string_view key) const {
  const auto* v = Find(*this, key);
  const auto* b = v ? std::get_if<bool>(v) : nullptr;
  return b && *b;
}

std::vector<std::int64_t> TranscriptEvent::Ints(std::string_view key) const {
  const auto* v = Find(*this, key);
  const auto* list = v ? std::get_if<std::vector<std::int64_t>>(v) : nullptr;
  return list ? *list : std::vector<std::int64_t>{};
}

std::string TranscriptEvent::Json() const {
  // Every line starts with "t" and "ev", followed by the fields in the order they were added.
  std::string out = "{\"t\":" + std::to_string(t) + ",\"ev\":";
  AppendJsonString(out, ev);
  for (const auto& [key, value] : fields) {
    out += ',';
    AppendJsonString(out, key);
    out += ':';
    AppendValue(out, value);
  }
  out += '}';
  return out;
}

EventBuilder& EventBuilder::Str(std::string key, std::string_view value) {
  event_.fields.emplace_back(std::move(key), std::string(value));
  return *this;
}

EventBuilder& EventBuilder::Int(std::string key, std::int64_t value) {
  event_.fields.emplace_back(std::move(key), value);
  return *this;
}

EventBuilder& EventBuilder::Num(std::string key, double value) {
  event_.fields.emplace_back(std::move(key), value);
  return *this;
}

EventBuilder& EventBuilder::Flag(std::string key, bool value) {
  event_.fields.emplace_back(std::move(key), value);
  return *this;
}

EventBuilder& EventBuilder::Ints(std::string key, std::vector<std::int64_t> value) {
  event_.fields.emplace_back(std::move(key), std::move(value));
  return *this;
}

EventBuilder& EventBuilder::Rect(std::string key, const RECT& r) {
  // The order is left, top, right, bottom.
  return Ints(std::move(key), {r.left, r.top, r.right, r.bottom});
}

EventBuilder& EventBuilder::Point(std::string key, const POINT& p) {
  return Ints(std::move(key), {p.x, p.y});
}

Transcript::~Transcript() { Close(); }

bool Transcript::OpenFile(const std::string& path) {
  // Opening a new file closes the one before it.
  Close();
  std::lock_guard lock(mutex_);
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  // Stored events are written first, so the new file also holds what was recorded before it was
  // opened, as far as keep_ kept it.
  for (const auto& e : events_) {
    const std::string line = e.Json() + '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
  }
  return true;
}

void Transcript::Close() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void Transcript::Add(TranscriptEvent event) {
  std::lock_guard lock(mutex_);
  // The line is written before the event is counted or stored, so the file holds it even when
  // keep_ is off.
  if (file_) {
    const std::string line = event.Json() + '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
  }
  // Counting happens for every event whether or not it is stored. This lets the Count overloads
  // report events that Events and Text cannot return.
  const auto counted = counts_.find(event.ev);
  if (counted != counts_.end()) ++counted->second;
  else counts_.emplace(event.ev, 1);
  if (keep_) events_.push_back(std::move(event));
}

std::size_t Transcript::Count() const {
  std::lock_guard lock(mutex_);
  std::size_t all = 0;
  for (const auto& [ev, n] : counts_) all += n;
  return all;
}

std::size_t Transcript::Count(std::string_view ev) const {
  std::lock_guard lock(mutex_);
  const auto counted = counts_.find(ev);
  return counted == counts_.end() ? 0 : counted->second;
}

// Returns copies, so the result stays valid while other threads add events.
std::vector<TranscriptEvent> Transcript::Events(std::string_view ev) const {
  std::lock_guard lock(mutex_);
  std::vector<TranscriptEvent> out;
  for (const auto& e : events_)
    if (e.ev == ev) out.push_back(e);
  return out;
}

std::string Transcript::Text() const {
  std::lock_guard lock(mutex_);
  std::string out;
  for (const auto& e : events_) out += e.Json() + '\n';
  return out;
}

}  // namespace hostsim

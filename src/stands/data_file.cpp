#include "stands/data_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace {

bool IsLeadingSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips leading blanks and an optional sign; returns the rest, or nothing
// when no digit (or a point followed by a digit) starts it.
std::optional<std::string_view> NumberBody(std::string_view text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && IsLeadingSpace(text[i])) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::string_view body = text.substr(i);
  if (body.empty()) return std::nullopt;
  if (IsDigit(body[0]) || (body[0] == '.' && body.size() > 1 && IsDigit(body[1]))) return body;
  return std::nullopt;
}

}  // namespace

bool StandsReadLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  // A folder opens here but reads nothing; it is no data file.
  std::error_code error;
  if (std::filesystem::is_directory(native, error)) return false;
  std::ifstream in(native, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return true;
}

std::optional<double> StandsToDouble(std::string_view text) {
  bool negative = false;
  auto body = NumberBody(text, negative);
  if (!body) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(body->data(), body->data() + body->size(), value, std::chars_format::fixed);
  if (ec != std::errc{}) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int32_t> StandsToInt(std::string_view text) {
  bool negative = false;
  auto body = NumberBody(text, negative);
  if (!body || !IsDigit((*body)[0])) return std::nullopt;
  // Read the magnitude wider, so that -2147483648 fits.
  std::int64_t magnitude = 0;
  auto [end, ec] = std::from_chars(body->data(), body->data() + body->size(), magnitude);
  if (ec != std::errc{}) return std::nullopt;
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

double StandsToDoubleOr0(std::string_view text) { return StandsToDouble(text).value_or(0.0); }

std::int32_t StandsToIntOr0(std::string_view text) { return StandsToInt(text).value_or(0); }

bool StandsIsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

void StandsRecordFirstProblem(std::string& problem, int lineNumber, std::string_view line, std::string_view text) {
  if (!problem.empty()) return;
  problem = "Line " + std::to_string(lineNumber) + " : ";
  problem.append(line);
  problem.append(text);
}
